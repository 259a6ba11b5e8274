#pragma once
// The desktop stand-in of the window tests: every dialog is answered from a queue that the test fills
// beforehand, and every message is recorded. A dialog that finds its queue empty fails the test.

#include <QList>
#include <deque>

#include "desktop/Desktop.h"
#include "support/ScriptedPrinter.h"

// A tray that the test may declare missing; the test opens the icon's menu itself.
class ScriptedTrayIcon : public TrayIcon {
public:
    explicit ScriptedTrayIcon(const bool& available) : available_(available) {}
    bool Add() override { return added_ = added_ || available_; }
    void Remove() override { added_ = false; }
    bool IsAdded() const override { return added_; }

private:
    const bool& available_;
    bool added_ = false;
};

class ScriptedDesktop : public Desktop {
public:
    // Answers, taken in order. std::nullopt stands for a cancelled dialog.
    std::deque<bool> confirmations;
    std::deque<std::optional<QString>> prompts;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<std::optional<QString>> openFiles;
    std::deque<std::optional<QString>> saveFiles;
    std::deque<std::optional<QString>> folders;

    // What the program said and asked.
    QStringList messages;
    QStringList questions;
    QList<FileDialogSettings> fileDialogsShown;
    QList<FontChoice> fontsOffered;  // what each font dialog opened on

    // The screen's picture; a null picture: the desktop gives none and says screenFailure.
    QImage screen;
    QString screenFailure = "The screen was not captured: the scripted desktop has no screen, so nothing has changed.";
    bool trayAvailable = true;
    std::optional<MemoryStatus> memory = MemoryStatus{63, 2147483648ull};

    void ShowMessage(QWidget* parent, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& question) override;
    std::optional<QString> InputPrompt(QWidget* parent, const QString& caption, const QString& prompt,
                                       const QString& value) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) override;
    std::optional<QString> ChooseOpenFile(QWidget* parent, const FileDialogSettings& settings,
                                          FileDialogState& state) override;
    std::optional<QString> ChooseSaveFile(QWidget* parent, const FileDialogSettings& settings,
                                          FileDialogState& state) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& caption, const QString& start) override;
    // The clipboard is the platform's own (in-process on the offscreen platform).
    QImage ClipboardImage() override;
    ScreenCapture GrabPrimaryScreen() override { return {screen, screen.isNull() ? screenFailure : QString()}; }
    std::unique_ptr<TrayIcon> CreateTrayIcon(QMenu*) override { return std::make_unique<ScriptedTrayIcon>(trayAvailable); }
    std::optional<MemoryStatus> ReadMemoryStatus() override { return memory; }

    // The printer the test sets up and looks at.
    ScriptedPrinter printer;
    Printer& ThePrinter() override { return printer; }

protected:
    void PutClipboardImage(const QImage& image) override;
};
