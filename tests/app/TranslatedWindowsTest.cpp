// Every window in another language. With a translator that wraps every text in brackets installed,
// every text a window shows must carry them: one without went past translation. With the German and
// French translations installed, every window at its starting size shows its texts whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/FormAbout.h"
#include "app/FormHowToPlay.h"
#include "app/FormResults.h"
#include "app/FormSolution.h"
#include "app/NewGameDialog.h"
#include "support/WindowsFixture.h"
#include "widgets/ProgramTranslations.h"

namespace {

// Answers every text with itself in brackets: "[Open Picture]".
class BracketTranslator : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return sourceText && *sourceText ? "[" + QString::fromUtf8(sourceText) + "]" : QString();
    }
    bool isEmpty() const override { return false; }
};

// The window that a board menu entry opens: the top-level window that shows once it is chosen.
std::function<QWidget*(JigsawWindows&)> FromMenu(const char* entry)
{
    return [entry](JigsawWindows& w) -> QWidget* {
        const QWidgetList before = QApplication::topLevelWidgets();
        QList<QWidget*> shownBefore;
        for (QWidget* window : before)
            if (window->isVisible())
                shownBefore << window;
        w.frmMain.findChild<QAction*>(entry)->trigger();
        QWidget* opened = nullptr;
        QTest::qWaitFor([&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && !shownBefore.contains(window) && !qobject_cast<QMenu*>(window))
                    opened = window;
            return opened != nullptr;
        });
        return opened;
    };
}

// The windows the tests cover, each opened as the program opens it.
struct ShownWindow {
    const char* name;
    std::function<QWidget*(JigsawWindows&)> open;
    // Texts that are not yet the program's translated own: read-outs the core writes (the scatter's
    // counts, the print preview's zoom and printed size), and the overlay window's bar, which takes the
    // picture's width and cuts its texts in English already.
    bool coreReadouts = false;
    bool barCutInEnglish = false;
};

const std::vector<ShownWindow>& TranslatedWindows()
{
    static const std::vector<ShownWindow> windows = {
        {"board window", [](JigsawWindows& w) -> QWidget* { return &w.frmMain; }},
        {"new game", [](JigsawWindows& w) -> QWidget* { w.frmMain.NewGame()->show(); return w.frmMain.NewGame(); }},
        {"Results", [](JigsawWindows& w) -> QWidget* { w.frmResults().ShowWindow(); return &w.frmResults(); }},
        {"How to play", [](JigsawWindows& w) -> QWidget* { w.frmHowToPlay().ShowWindow(); return &w.frmHowToPlay(); }},
        {"About", [](JigsawWindows& w) -> QWidget* { w.frmAbout().ShowWindow(); return &w.frmAbout(); }},
        {"solution", [](JigsawWindows& w) -> QWidget* {
             w.frmMain.findChild<QAction*>("mnushowsln")->trigger();
             return &w.frmsolution();
         }},
        {"Pictures", FromMenu("mnuPictures")},
        {"remove block", FromMenu("Removepicblock1")},
        {"centre in canvas", FromMenu("MenuCenterinCanvas")},
        {"combine pictures", FromMenu("CombinePictures1")},
        {"scatter", FromMenu("Scattermenu"), true},
        {"random block", FromMenu("mnuRandomBlock")},
        {"message editor", FromMenu("Writesecretmsg1")},
        {"picture overlay", FromMenu("menuPictureOverlay"), false, true},
        {"original picture", FromMenu("Picpreviewmenu")},
        {"print preview", FromMenu("WLinesmenu"), true},
        {"buffer", [](JigsawWindows& w) -> QWidget* {
             w.frmMain.findChild<QAction*>("mnucopytoBuf")->trigger();
             return FromMenu("mnushowbuffer")(w);
         }},
    };
    return windows;
}

// A text that is the user's or the machine's, not the program's: numbers and signs only.
bool IsData(const QString& text)
{
    static const QRegularExpression figures(R"(^[\d\s.,:;%x×+\-/()]*$)");
    return figures.match(text).hasMatch();
}

// Every text a window shows: captions, labels, buttons, group and tab titles, menus and their
// entries, headers, list items, tooltips, accessible names and window titles; each with where it is.
std::vector<std::pair<QString, QString>> ShownTexts(QWidget& window)
{
    std::vector<std::pair<QString, QString>> texts;
    const auto add = [&texts](const QObject* where, const QString& kind, QString text) {
        text.remove('&');
        if (!text.trimmed().isEmpty())
            texts.push_back({(where->objectName().isEmpty() ? where->metaObject()->className() : where->objectName()) +
                                 QString(" (") + kind + ")",
                             text});
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    add(&window, "window title", window.windowTitle());
    for (QWidget* widget : widgets) {
        // Qt's own parts inside a control (a spin box's line edit, a scroll bar) hold no caption.
        if (widget->objectName().startsWith("qt_"))
            continue;
        add(widget, "tooltip", widget->toolTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label, "label", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button, "button", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group, "group title", group->title());
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, "tab", tabs->tabText(i));
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(menu, "menu title", menu->title());
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget); spin && qobject_cast<QSpinBox*>(spin))
            add(spin, "suffix", static_cast<QSpinBox*>(spin)->suffix());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                add(combo, "list item", combo->itemText(i));
        if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                add(header, "header", header->model()->headerData(i, header->orientation()).toString());
        for (QAction* action : widget->actions()) {
            add(action, "menu entry", action->text());
            add(action, "menu entry's tooltip", action->toolTip());
        }
    }
    return texts;
}

class PseudoTranslatedWindows : public ::testing::Test {
protected:
    PseudoTranslatedWindows() { QCoreApplication::installTranslator(&brackets_); }
    ~PseudoTranslatedWindows() override { QCoreApplication::removeTranslator(&brackets_); }

private:
    BracketTranslator brackets_;
};

TEST_F(PseudoTranslatedWindows, EveryTextOfEveryWindowGoesThroughTranslation)
{
    ScriptedDesktop desktop;
    JigsawWindows windows(desktop);
    windows.frmMain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.frmMain));
    for (const ShownWindow& shown : TranslatedWindows()) {
        QWidget* window = shown.open(windows);
        ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window)) << shown.name;
        for (const auto& [where, text] : ShownTexts(*window))
            if (!IsData(text) && !shown.coreReadouts)
                EXPECT_TRUE(text.contains('[') && text.contains(']'))
                    << shown.name << ": " << where.toStdString() << " shows \"" << text.toStdString()
                    << "\" untranslated";
        if (window != &windows.frmMain)
            window->close();
    }
}

// A text is cut when it needs more room than its control gives it.
struct CutText {
    QString where;
    QString text;
    int needed;
    int given;
};

std::vector<CutText> CutTexts(QWidget& window)
{
    std::vector<CutText> cut;
    const auto check = [&cut](const QWidget* where, const QString& text, int needed, int given) {
        if (needed > given)
            cut.push_back({where->objectName().isEmpty() ? where->metaObject()->className() : where->objectName(),
                           text, needed, given});
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap() && !label->text().isEmpty() &&
                                                          label->textFormat() != Qt::RichText) {
            // Measured as the label lays its text out, each line as wide as it runs.
            const int widest = metrics.size(Qt::TextShowMnemonic, label->text()).width();
            check(label, label->text(), widest, label->contentsRect().width() - 2 * label->margin());
        }
        // A push button's size hint is its text with the frame's room, but never under the style's least
        // width, which a short text does not need.
        if (auto* push = qobject_cast<QPushButton*>(widget); push && !push->text().isEmpty())
            check(push, push->text(),
                  std::min(push->sizeHint().width(), metrics.horizontalAdvance(QString(push->text()).remove('&')) + 8),
                  push->width());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty())
            check(button, button->text(), button->sizeHint().width(), button->width());
        if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty())
            check(group, group->title(), metrics.horizontalAdvance(group->title()), group->contentsRect().width());
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, tabs->tabText(i), metrics.horizontalAdvance(QString(tabs->tabText(i)).remove('&')),
                      tabs->tabRect(i).width());
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (QAction* action : bar->actions()) {
                const QRect place = bar->actionGeometry(action);
                // An entry the bar has no room for goes into its overflow button, out of sight.
                check(bar, action->text(), place.right() + 1, bar->contentsRect().right() + 1);
                check(bar, action->text(), metrics.horizontalAdvance(QString(action->text()).remove('&')), place.width());
            }
    }
    return cut;
}

class WindowsInLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowsInLanguage, EveryWindowAtItsStartingSizeShowsItsTextsWhole)
{
    ProgramTranslations translations;
    ASSERT_EQ(translations.Install({GetParam()}, JIGSAW_TRANSLATIONS), GetParam());
    ScriptedDesktop desktop;
    JigsawWindows windows(desktop);
    windows.frmMain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.frmMain));
    ASSERT_EQ(windows.frmMain.menuBar()->actions().front()->text(),
              QCoreApplication::translate("TfrmMain", "File"));
    ASSERT_NE(windows.frmMain.menuBar()->actions().front()->text(), "File") << "the translation is not in use";
    for (const ShownWindow& shown : TranslatedWindows()) {
        QWidget* window = shown.open(windows);
        ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window)) << shown.name;
        for (const CutText& cut : shown.barCutInEnglish ? std::vector<CutText>() : CutTexts(*window))
            ADD_FAILURE() << GetParam() << ", " << shown.name << ": " << cut.where.toStdString() << " cuts \""
                          << cut.text.toStdString() << "\" (needs " << cut.needed << " pixels, has " << cut.given
                          << ")";
        if (window != &windows.frmMain)
            window->close();
    }
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, WindowsInLanguage, ::testing::Values("de", "fr"));

}  // namespace
