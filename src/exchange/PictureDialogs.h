#pragma once
// The open-picture and save-picture dialogs that every window shares, and the save that tells the
// user. Each dialog keeps the last chosen file name and filter between uses, whichever window used
// it last, and the folder of the last chosen file, which the board window keeps between runs.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

#include "desktop/Desktop.h"
#include "picture/Picture.h"

// What the open and the save dialog share: the desktop's dialog, what it shows and what it keeps.
class PictureFileDialog {
public:
    QString FileName() const { return state_.fileName; }
    const FileDialogSettings& Settings() const { return settings_; }
    const FileDialogState& State() const { return state_; }
    // Where the dialog opens while no file was chosen in this run (a folder kept from an earlier run);
    // a folder that is not there now is passed over.
    void StartIn(const QString& folder);
    // Told the folder of every file chosen in the dialog; a cancelled dialog tells nothing.
    std::function<void(const QString& folder)> FolderChosen;

protected:
    explicit PictureFileDialog(Desktop& desktop) : desktop_(desktop) {}
    // The answer of the desktop's dialog: on a chosen file the dialog keeps its folder.
    bool Chosen(const std::optional<QString>& file);

    Desktop& desktop_;
    FileDialogSettings settings_;
    FileDialogState state_;
};

class OpenPictureDialog : public PictureFileDialog {
    Q_DECLARE_TR_FUNCTIONS(OpenPictureDialog)

public:
    // Starts in the user's pictures folder, or the home folder when there is none.
    explicit OpenPictureDialog(Desktop& desktop);
    // Runs the dialog; on acceptance FileName holds the chosen file.
    bool Execute(QWidget* parent);
    // A name given without the dialog, as a picture named on the command line.
    void SetFileName(const QString& name) { state_.fileName = name; }
};

class SavePictureDialog : public PictureFileDialog {
    Q_DECLARE_TR_FUNCTIONS(SavePictureDialog)

public:
    explicit SavePictureDialog(Desktop& desktop);
    bool Execute(QWidget* parent);
};

// Writes the picture in the format of the name's kind (WritePictureFile) and, when a file was
// written, tells the user: the name, a line break, "Was saved successfully". A name of no picture
// kind writes nothing and says nothing. A failed write raises PictureFileError, for the command to
// show; no success message is shown then.
void SavePictureToFile(Desktop& desktop, QWidget* parent, const Picture& picture, const QString& fileName);

// Runs the shared save dialog and saves the picture under the chosen name as SavePictureToFile
// does; false when the dialog was cancelled. A failed write raises PictureFileError.
bool SavePictureThroughDialog(Desktop& desktop, SavePictureDialog& dialog, QWidget* parent, const Picture& picture);
