#pragma once
// The open-picture and save-picture dialogs that every window shares, and the save that tells the
// user. Each dialog keeps the last chosen file name and filter between uses, whichever window used
// it last.

#include <QString>

#include "desktop/Desktop.h"
#include "picture/Picture.h"

class OpenPictureDialog {
public:
    // Starts in the user's pictures folder, or the home folder when there is none.
    explicit OpenPictureDialog(Desktop& desktop);
    // Runs the dialog; on acceptance FileName holds the chosen file.
    bool Execute(QWidget* parent);
    QString FileName() const { return state_.fileName; }
    // A name given without the dialog, as a picture named on the command line.
    void SetFileName(const QString& name) { state_.fileName = name; }
    const FileDialogSettings& Settings() const { return settings_; }
    const FileDialogState& State() const { return state_; }

private:
    Desktop& desktop_;
    FileDialogSettings settings_;
    FileDialogState state_;
};

class SavePictureDialog {
public:
    explicit SavePictureDialog(Desktop& desktop);
    bool Execute(QWidget* parent);
    QString FileName() const { return state_.fileName; }
    const FileDialogSettings& Settings() const { return settings_; }
    const FileDialogState& State() const { return state_; }

private:
    Desktop& desktop_;
    FileDialogSettings settings_;
    FileDialogState state_;
};

// Writes the picture in the format of the name's kind (WritePictureFile) and, when a file was
// written, tells the user: the name, a line break, "Was saved successfully". A name of no picture
// kind writes nothing and says nothing. A failed write raises PictureFileError, for the command to
// show; no success message is shown then.
void SavePictureToFile(Desktop& desktop, QWidget* parent, const Picture& picture, const QString& fileName);

// Runs the shared save dialog and saves the picture under the chosen name as SavePictureToFile
// does; false when the dialog was cancelled. A failed write raises PictureFileError.
bool SavePictureThroughDialog(Desktop& desktop, SavePictureDialog& dialog, QWidget* parent, const Picture& picture);
