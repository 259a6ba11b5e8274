/*
 * Serves the program's desktop requests through Qt: modal dialogs, the clipboard, screen capture,
 * the tray and printing. The choosers and the prompt return an empty optional when the user
 * cancels.
 */
#pragma once

#include <memory>

#include "Desktop.h"
#include "Printer.h"

// The desktop as Qt offers it on Linux.
class QtDesktop : public Desktop {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& question) override;
    std::optional<QString> InputPrompt(QWidget* parent, const QString& caption, const QString& prompt,
                                       const QString& value) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) override;
    // The state sets the starting folder, file and filter, and is rewritten only when the user
    // accepts; a filter not found becomes index 0.
    std::optional<QString> ChooseOpenFile(QWidget* parent, const FileDialogSettings& settings,
                                          FileDialogState& state) override;
    std::optional<QString> ChooseSaveFile(QWidget* parent, const FileDialogSettings& settings,
                                          FileDialogState& state) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& caption, const QString& start) override;
    QImage ClipboardImage() override;
    ScreenCapture GrabPrimaryScreen() override;
    // The icon keeps the bare menu pointer, so the menu must outlive it.
    std::unique_ptr<TrayIcon> CreateTrayIcon(QMenu* menu) override;
    std::optional<MemoryStatus> ReadMemoryStatus() override;
    // Made at the first use: looking for printers asks the print service.
    Printer& ThePrinter() override;

protected:
    void PutClipboardImage(const QImage& image) override;

private:
    // Empty until ThePrinter fills it, then kept, so the references it hands out last as long as
    // this object.
    std::unique_ptr<Printer> printer_;
};
