/*
 * Answers the dialogs of the window tests from queues, one for each kind, so that a test runs with
 * nobody at the screen. Where a request is recorded, this comes before its answer is taken, so the
 * record also holds a dialog that finds its queue empty. The clipboard calls alone go on to
 * QtDesktop.
 */
#include "ScriptedDesktop.h"

#include <gtest/gtest.h>

#include "desktop/QtDesktop.h"

namespace {

template <typename T>
T Next(std::deque<T>& queue, const char* what)
{
    // Value-initialised: an unscripted dialog gets false or std::nullopt, just like a refused or
    // cancelled one. ADD_FAILURE does not stop the test, so the program still needs an answer it
    // can go on with.
    T answer{};
    if (queue.empty()) {
        ADD_FAILURE() << "The program opened " << what << " that the test did not script.";
    } else {
        answer = std::move(queue.front());
        queue.pop_front();
    }
    return answer;
}

}  // namespace

void ScriptedDesktop::ShowMessage(QWidget*, const QString& text)
{
    messages << text;
}

bool ScriptedDesktop::Confirm(QWidget*, const QString& question)
{
    questions << question;
    return Next(confirmations, "a question");
}

std::optional<QString> ScriptedDesktop::InputPrompt(QWidget*, const QString&, const QString& prompt, const QString&)
{
    questions << prompt;
    return Next(prompts, "an input prompt");
}

std::optional<QColor> ScriptedDesktop::ChooseColor(QWidget*, const QColor&)
{
    return Next(colors, "a colour dialog");
}

std::optional<FontChoice> ScriptedDesktop::ChooseFont(QWidget*, const FontChoice& initial)
{
    fontsOffered << initial;
    return Next(fonts, "a font dialog");
}

std::optional<QString> ScriptedDesktop::ChooseOpenFile(QWidget*, const FileDialogSettings& settings,
                                                       FileDialogState& state)
{
    fileDialogsShown << settings;
    std::optional<QString> answer = Next(openFiles, "an open dialog");
    // A cancelled dialog leaves the caller's state.fileName as it was; only a chosen path replaces
    // it.
    if (answer)
        state.fileName = *answer;
    return answer;
}

std::optional<QString> ScriptedDesktop::ChooseFolder(QWidget*, const QString&, const QString&)
{
    return Next(folders, "a folder dialog");
}

std::optional<QString> ScriptedDesktop::ChooseSaveFile(QWidget*, const FileDialogSettings& settings,
                                                       FileDialogState& state)
{
    fileDialogsShown << settings;
    std::optional<QString> answer = Next(saveFiles, "a save dialog");
    if (answer)
        state.fileName = *answer;
    return answer;
}

QImage ScriptedDesktop::ClipboardImage()
{
    return QtDesktop().ClipboardImage();
}

void ScriptedDesktop::PutClipboardImage(const QImage& image)
{
    QtDesktop().SetClipboardImage(image);
}
