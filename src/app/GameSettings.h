#pragma once
// What the program keeps between runs: the new game's level, the numbers' look, the grid lines, the
// view's scale, the board window's size and place as the player left them, the last folder of the
// open and save dialogs, and the photo album's folders and whether new games take its photos. They live
// in the config folder ($XDG_CONFIG_HOME/jigsaw/jigsaw.conf, in INI syntax, through QSettings), are
// read once when the board window is made and written as they change.
// A config folder that cannot be written loses the changes of this run, nothing more.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "game/GameLevel.h"

class QSettings;

// The organisation and application name that place the settings file.
inline const char* const SettingsName = "jigsaw";

struct SettingsValues {
    // The new-game dialog: the level last accepted and its custom values.
    GameLevelKind levelKind = GameLevelKind::Easy;
    GameLevel customLevel = GameLevel::Preset(GameLevelKind::Custom);
    // The numbers: their font and colour, and the colour of the box under them (none: no box).
    QFont numberFont;
    QColor numberColor;
    std::optional<QColor> numberBackground;
    // The grid: its lines' colour and whether "Lines" is ticked.
    QColor gridLineColor;
    bool gridLines = true;
    // The view: fitted to the window, or at a scale; nothing until the player chose one.
    struct View {
        bool fit = false;
        double scale = 1.0;
    };
    std::optional<View> view;
    // The board window as the player last sized and placed it (client area): nothing until the player
    // changed it.
    std::optional<QSize> windowSize;
    std::optional<QPoint> windowPosition;
    // The folder of the file last chosen in each dialog; empty until one was chosen.
    QString openPictureFolder;
    QString savePictureFolder;
    // The photo album: its folders (the XDG Pictures folder until the player chose others) and whether
    // every new game takes the album's next photo.
    QStringList albumFolders = {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
    bool albumTakesNext = false;
};

class GameSettings {
public:
    // The view's scales that a kept value may take, and the window sizes.
    static constexpr double SmallestScale = 1.0 / 16;
    static constexpr double LargestScale = 4.0;
    static constexpr int LargestWindowSide = 100000;

    // Reads the settings file over `defaults`. A file that cannot be parsed, or a value of the wrong
    // type or out of its range, gives the defaults for what could not be read; the file is then
    // written anew from what was read and Damaged() is true.
    explicit GameSettings(const SettingsValues& defaults);
    ~GameSettings();

    SettingsValues values;
    bool Damaged() const { return damaged_; }
    QString FileName() const;
    // Writes every value to the file (QSettings writes it out from the event loop and at the end).
    void Save();
    // Changes values and saves them.
    template <class Change>
    void Keep(Change&& change)
    {
        change(values);
        Save();
    }

private:
    void Read(const SettingsValues& defaults);

    std::unique_ptr<QSettings> file_;
    bool damaged_ = false;
};
