/*
 * Keeps the settings in one QSettings file, as text, and checks each value as it comes back. The
 * constructor fills the values through Read, where a Reader turns one key at a time into a typed
 * value or its default and remembers whether anything was refused. If so, the file is removed and
 * written again by Save. Read and Save must agree on keys and spelling: a text that Read refuses
 * would mark the file damaged at the next start.
 */
#include "GameSettings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

namespace {

// The largest number font, in pixels or points.
constexpr double LargestFontSize = 500;

// Kind() looks a stored name up in this list, so a kind left out here would be saved by Save and
// then refused as damage by Read.
constexpr GameLevelKind Kinds[] = {GameLevelKind::Easy, GameLevelKind::Medium, GameLevelKind::Hard,
                                   GameLevelKind::Recall, GameLevelKind::Custom};

// Reads one value at a time: a key that is not there gives its default quietly, a value of the wrong
// type or out of its bounds gives its default and marks the file damaged.
class Reader {
public:
    explicit Reader(QSettings& file) : file_(file) {}

    // Once set it stays set; GameSettings::Read takes it over after the last key.
    bool damaged = false;

    std::optional<QString> Text(const char* key)
    {
        if (!file_.contains(key))
            return std::nullopt;
        // In an ini file a value with unquoted commas comes back as a string list, whose
        // toString() would be empty; the type check refuses it instead.
        const QVariant value = file_.value(key);
        if (value.typeId() != QMetaType::QString)
            return Fault();
        return value.toString();
    }

    int Number(const char* key, int fallback, int least, int most)
    {
        return NumberIfThere(key, least, most).value_or(fallback);
    }

    std::optional<int> NumberIfThere(const char* key, int least, int most)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return std::nullopt;
        bool ok = false;
        const int number = text->trimmed().toInt(&ok);
        // Both bounds are allowed values. With bounds 1 and 10, "10" is taken, while "0", "11" and
        // "ten" are refused.
        if (!ok || number < least || number > most)
            return Fault();
        return number;
    }

    double Fraction(const char* key, double fallback, double least, double most)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return fallback;
        bool ok = false;
        const double number = text->trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(number) || number < least || number > most)
            return Fault(fallback);
        return number;
    }

    bool Flag(const char* key, bool fallback)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return fallback;
        if (text->compare("true", Qt::CaseInsensitive) == 0)
            return true;
        if (text->compare("false", Qt::CaseInsensitive) == 0)
            return false;
        return Fault(fallback);
    }

    QColor Colour(const char* key, const QColor& fallback)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return fallback;
        const QColor colour = QColor::fromString(*text);
        // QColor also understands names such as "red"; only the '#' form, which ColourText writes,
        // is taken.
        if (!text->startsWith('#') || !colour.isValid())
            return Fault(fallback);
        return colour;
    }

    // A font as QFont writes itself, of a size a number can be drawn in.
    QFont Font(const char* key, const QFont& fallback)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return fallback;
        QFont font;
        if (!font.fromString(*text) || font.family().isEmpty())
            return Fault(fallback);
        // A QFont holds its size in pixels or in points, and the unit not in use reads as -1.
        const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
        // Written as a negation so that a size that is not a number is refused too.
        if (!(size > 0 && size <= LargestFontSize))
            return Fault(fallback);
        return font;
    }

    std::optional<GameLevelKind> Kind(const char* key)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return std::nullopt;
        for (const GameLevelKind kind : Kinds)
            if (*text == GameLevelKindName(kind))
                return kind;
        return Fault();
    }

private:
    // For the readers that return an optional: the caller sees the same nullopt as for a missing
    // key, and only the damaged mark tells the two apart.
    std::nullopt_t Fault()
    {
        damaged = true;
        return std::nullopt;
    }

    // For the readers that return a plain value, which hand back their default.
    template <class Value>
    Value Fault(Value fallback)
    {
        damaged = true;
        return fallback;
    }

    QSettings& file_;
};

// The two words Flag() accepts.
QString FlagText(bool flag)
{
    return flag ? "true" : "false";
}

// Gives "#rrggbb", with the '#' that Colour() asks for; any transparency is lost.
QString ColourText(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

// The one file, without the fallbacks QSettings reads for an organisation and the whole system.
QString SettingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QString("/%1/%1.conf").arg(SettingsName);
}

}  // namespace

GameSettings::GameSettings(const SettingsValues& defaults)
    : file_(std::make_unique<QSettings>(SettingsFileName(), QSettings::NativeFormat))
{
    Read(defaults);
    if (!damaged_)
        return;
    // Written anew: what could be read, and the defaults for the rest.
    file_.reset();
    // The old QSettings is destroyed first, since it writes pending changes as it goes and objects
    // on the same file share their contents in memory. Removing the file also drops keys that Save
    // does not write.
    QFile::remove(SettingsFileName());
    file_ = std::make_unique<QSettings>(SettingsFileName(), QSettings::NativeFormat);
    Save();
}

GameSettings::~GameSettings() = default;

QString GameSettings::FileName() const
{
    return file_->fileName();
}

void GameSettings::Read(const SettingsValues& defaults)
{
    // Starting from the defaults means that each early return or skipped key below leaves a usable
    // value.
    values = defaults;
    // QSettings reads the file at the first question asked of it, and only then knows whether it could.
    file_->allKeys();
    // Nothing can be read from a file that does not parse, so all values stay at their defaults
    // and the constructor writes them out.
    if (file_->status() == QSettings::FormatError) {
        damaged_ = true;
        return;
    }
    Reader read(*file_);
    values.levelKind = read.Kind("level/kind").value_or(defaults.levelKind);
    const GameLevel& custom = defaults.customLevel;
    values.customLevel = GameLevel::Custom(read.Number("level/rows", custom.rows, 1, GameLevel::LargestSize),
                                           read.Number("level/columns", custom.columns, 1, GameLevel::LargestSize),
                                           read.Flag("level/turns", custom.turns),
                                           read.Number("level/lookSeconds", custom.lookSeconds, 0,
                                                       GameLevel::LongestLookSeconds),
                                           read.Flag("level/faceDown", custom.faceDown));
    values.numberFont = read.Font("numbers/font", defaults.numberFont);
    values.numberColor = read.Colour("numbers/colour", defaults.numberColor);
    // Three cases: "none" means no background, a missing key keeps the default, and anything else
    // must be a colour.
    if (const std::optional<QString> box = read.Text("numbers/background"); box && *box == "none") {
        values.numberBackground.reset();
    } else if (box) {
        // The invalid colour given as fallback shows that the read failed; the default, which may
        // itself be no background, is then used.
        const QColor colour = read.Colour("numbers/background", QColor());
        values.numberBackground = colour.isValid() ? std::optional(colour) : defaults.numberBackground;
    }
    values.gridLineColor = read.Colour("grid/lineColour", defaults.gridLineColor);
    values.gridLines = read.Flag("grid/lines", defaults.gridLines);
    // With one of the two keys there, the other takes its usual value without counting as damage;
    // with neither, the default view stays, which may be none.
    if (file_->contains("view/fit") || file_->contains("view/scale")) {
        const SettingsValues::View usual = defaults.view.value_or(SettingsValues::View{});
        values.view = SettingsValues::View{read.Flag("view/fit", usual.fit),
                                           read.Fraction("view/scale", usual.scale, SmallestScale, LargestScale)};
    }
    // Width and height count only as a pair: a width of 800 without a height leaves the default
    // size. The position below works the same way.
    const std::optional<int> width = read.NumberIfThere("window/width", 1, LargestWindowSide);
    const std::optional<int> height = read.NumberIfThere("window/height", 1, LargestWindowSide);
    if (width && height)
        values.windowSize = QSize(*width, *height);
    // Negative positions are allowed, as a screen left of or above the main one has them.
    const std::optional<int> x = read.NumberIfThere("window/x", -LargestWindowSide, LargestWindowSide);
    const std::optional<int> y = read.NumberIfThere("window/y", -LargestWindowSide, LargestWindowSide);
    if (x && y)
        values.windowPosition = QPoint(*x, *y);
    values.openPictureFolder = read.Text("folders/openPicture").value_or(defaults.openPictureFolder);
    values.savePictureFolder = read.Text("folders/savePicture").value_or(defaults.savePictureFolder);
    // A key that is there but empty gives an empty list, not the defaults, so a player who removed
    // every folder does not get them back.
    if (const std::optional<QString> folders = read.Text("album/folders"))
        values.albumFolders = folders->split('\n', Qt::SkipEmptyParts);
    else
        values.albumFolders = defaults.albumFolders;
    values.albumTakesNext = read.Flag("album/takeNext", defaults.albumTakesNext);
    // Taken last, so that a refusal of any key above counts.
    damaged_ = read.damaged;
}

// Every value is written as text: QSettings hands a value back as it was given while the file stays
// open in this process, and as text once it was read from the file.
void GameSettings::Save()
{
    // setValue changes the values in memory; QSettings writes the file later, from the event loop
    // or when it is destroyed.
    QSettings& file = *file_;
    file.setValue("level/kind", GameLevelKindName(values.levelKind));
    file.setValue("level/rows", QString::number(values.customLevel.rows));
    file.setValue("level/columns", QString::number(values.customLevel.columns));
    file.setValue("level/turns", FlagText(values.customLevel.turns));
    file.setValue("level/lookSeconds", QString::number(values.customLevel.lookSeconds));
    file.setValue("level/faceDown", FlagText(values.customLevel.faceDown));
    file.setValue("numbers/font", values.numberFont.toString());
    file.setValue("numbers/colour", ColourText(values.numberColor));
    // "none" cannot be mistaken for a colour, as those begin with '#'.
    file.setValue("numbers/background", values.numberBackground ? ColourText(*values.numberBackground) : "none");
    file.setValue("grid/lineColour", ColourText(values.gridLineColor));
    file.setValue("grid/lines", FlagText(values.gridLines));
    if (values.view) {
        file.setValue("view/fit", FlagText(values.view->fit));
        // 17 significant digits bring a double back exactly; the default of 6 would turn
        // 0.12345678 into 0.123457.
        file.setValue("view/scale", QString::number(values.view->scale, 'g', 17));
    }
    if (values.windowSize) {
        file.setValue("window/width", QString::number(values.windowSize->width()));
        file.setValue("window/height", QString::number(values.windowSize->height()));
    }
    if (values.windowPosition) {
        file.setValue("window/x", QString::number(values.windowPosition->x()));
        file.setValue("window/y", QString::number(values.windowPosition->y()));
    }
    if (!values.openPictureFolder.isEmpty())
        file.setValue("folders/openPicture", values.openPictureFolder);
    if (!values.savePictureFolder.isEmpty())
        file.setValue("folders/savePicture", values.savePictureFolder);
    // One text with a line per folder, which Read splits at the line breaks; written even when the
    // list is empty.
    file.setValue("album/folders", values.albumFolders.join('\n'));
    file.setValue("album/takeNext", FlagText(values.albumTakesNext));
}
