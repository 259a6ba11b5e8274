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
    settings_.title = tr("Select a picture for puzzle");
    // The dialog opens on every kind that is read; the file dialog matches extensions in either case.
    // The words of a filter are translated, never its patterns.
    settings_.filters = {
        {tr("All pictures"), "*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.webp;*.heic;*.heif;*.avif"},
        //: %1: the file names the filter shows, as "*.jpg"
        {tr("JPEG Image File (%1)").arg("*.jpg"), "*.jpg"},
        {tr("JPEG Image File (%1)").arg("*.jpeg"), "*.jpeg"},
        //: %1: the file names the filter shows, as "*.bmp"
        {tr("Bitmaps (%1)").arg("*.bmp"), "*.bmp"},
        //: %1: the file names the filter shows, as "*.GIF"
        {tr("GIF Images (%1)").arg("*.GIF"), "*.gif"},
        {tr("All"), "*.jpg;*.jpeg;*.bmp;*.gif"},
        //: %1: the file names the filter shows, as "*.png"
        {tr("PNG Images (%1)").arg("*.png"), "*.png"},
        //: %1: the file names the filter shows, as "*.webp"
        {tr("WebP Images (%1)").arg("*.webp"), "*.webp"},
        //: %1: the file names the filter shows, as "*.heic *.heif"
        {tr("HEIC Images (%1)").arg("*.heic *.heif"), "*.heic;*.heif"},
        //: %1: the file names the filter shows, as "*.avif"
        {tr("AVIF Images (%1)").arg("*.avif"), "*.avif"},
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
        //: %1: the file names the filter shows, as "*.JPG"
        {tr("JPEG File(%1)").arg("*.JPG"), "*.JPG"},
        //: %1: the file names the filter shows, as "*.GIF"
        {tr("GIF File(%1)").arg("*.GIF"), "*.GIF"},
        //: %1: the file names the filter shows, as "*.BMP"
        {tr("Bitmap File(%1)").arg("*.BMP"), "*.BMP"},
        //: %1: the file names the filter shows, as "*.PNG"
        {tr("PNG File(%1)").arg("*.PNG"), "*.PNG"},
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
    if (!RunWhileBusy([&picture, &name] { return WritePictureFile(picture, name); }))
        return;
    //: %1: the file's name; the sentence stands on the next line.
    desktop.ShowMessage(parent, SavePictureDialog::tr("%1\r\nWas saved successfully").arg(fileName));
}

bool SavePictureThroughDialog(Desktop& desktop, SavePictureDialog& dialog, QWidget* parent, const Picture& picture)
{
    if (!dialog.Execute(parent))
        return false;
    SavePictureToFile(desktop, parent, picture, dialog.FileName());
    return true;
}
