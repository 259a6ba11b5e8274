#include "PictureDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "PictureFiles.h"
#include "widgets/BusyPointer.h"

namespace {

QString StartingFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists())
        return pictures;
    return QDir::homePath();
}

}  // namespace

void PictureFileDialog::StartIn(const QString& folder)
{
    if (!folder.isEmpty() && QDir(folder).exists())
        state_.folder = folder;
}

bool PictureFileDialog::Chosen(const std::optional<QString>& file)
{
    if (!file)
        return false;
    state_.folder = QFileInfo(*file).absolutePath();
    if (FolderChosen)
        FolderChosen(state_.folder);
    return true;
}

OpenPictureDialog::OpenPictureDialog(Desktop& desktop) : PictureFileDialog(desktop)
{
    settings_.title = "Select a picture for puzzle";
    // The dialog opens on every kind that is read; the file dialog matches extensions in either case.
    settings_.filters = {
        {"All pictures", "*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.webp;*.heic;*.heif;*.avif"},
        {"JPEG Image File (*.jpg)", "*.jpg"},
        {"JPEG Image File (*.jpeg)", "*.jpeg"},
        {"Bitmaps (*.bmp)", "*.bmp"},
        {"GIF Images (*.GIF)", "*.gif"},
        {"All", "*.jpg;*.jpeg;*.bmp;*.gif"},
        {"PNG Images (*.png)", "*.png"},
        {"WebP Images (*.webp)", "*.webp"},
        {"HEIC Images (*.heic *.heif)", "*.heic;*.heif"},
        {"AVIF Images (*.avif)", "*.avif"},
    };
    settings_.defaultSuffix = "JPG";
    settings_.mustExist = true;
    settings_.picturePreview = true;
    state_.folder = StartingFolder();
}

bool OpenPictureDialog::Execute(QWidget* parent)
{
    return Chosen(desktop_.ChooseOpenFile(parent, settings_, state_));
}

SavePictureDialog::SavePictureDialog(Desktop& desktop) : PictureFileDialog(desktop)
{
    settings_.filters = {
        {"JPEG File(*.JPG)", "*.JPG"},
        {"GIF File(*.GIF)", "*.GIF"},
        {"Bitmap File(*.BMP)", "*.BMP"},
        {"PNG File(*.PNG)", "*.PNG"},
    };
    settings_.defaultSuffix = "JPG";
    settings_.confirmOverwrite = true;
    settings_.picturePreview = true;
}

bool SavePictureDialog::Execute(QWidget* parent)
{
    return Chosen(desktop_.ChooseSaveFile(parent, settings_, state_));
}

void SavePictureToFile(Desktop& desktop, QWidget* parent, const Picture& picture, const QString& fileName)
{
    const std::string name = QFile::encodeName(fileName).toStdString();
    // Encoding a large picture takes a while: the windows keep painting under a busy pointer.
    if (RunWhileBusy([&picture, &name] { return WritePictureFile(picture, name); }))
        desktop.ShowMessage(parent, fileName + "\r\nWas saved successfully");
}

bool SavePictureThroughDialog(Desktop& desktop, SavePictureDialog& dialog, QWidget* parent, const Picture& picture)
{
    if (!dialog.Execute(parent))
        return false;
    SavePictureToFile(desktop, parent, picture, dialog.FileName());
    return true;
}
