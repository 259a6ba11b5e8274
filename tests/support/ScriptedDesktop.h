#pragma once
// The desktop stand-in of the window tests: every dialog is answered from a queue that the test fills
// beforehand, and every message is recorded. A dialog that finds its queue empty fails the test.

#include <QList>
#include <deque>

#include "desktop/Desktop.h"

class ScriptedDesktop : public Desktop {
public:
    // Answers, taken in order. std::nullopt stands for a cancelled dialog.
    std::deque<bool> confirmations;
    std::deque<std::optional<QString>> prompts;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<std::optional<QString>> openFiles;
    std::deque<std::optional<QString>> saveFiles;

    // What the program said and asked.
    QStringList messages;
    QStringList questions;
    QList<FileDialogSettings> fileDialogsShown;

    QImage clipboard;
    QImage screen;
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
    QImage ClipboardImage() override { return clipboard; }
    void SetClipboardImage(const QImage& image) override { clipboard = image; }
    QImage GrabPrimaryScreen() override { return screen; }
    std::optional<MemoryStatus> ReadMemoryStatus() override { return memory; }
};
