#pragma once
// Every window of the program on the scripted desktop, and a way to act inside a modal window.

#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/GridPicture.h"
#include "app/Windows.h"
#include "support/ScriptedDesktop.h"

class WindowsFixture : public ::testing::Test {
protected:
    WindowsFixture() { windows.frmMain.show(); }

    // Runs `action` once the editor shows modally. If the editor is still modal a few seconds later the
    // test fails and the editor is left, so that a faulty test cannot hang.
    void WhileEditorIsModal(std::function<void()> action)
    {
        TfrmpicturePreview& editor = windows.frmpicturePreview();
        QTimer::singleShot(0, &editor, [&editor, action] {
            EXPECT_TRUE(editor.IsShowingModally());
            action();
        });
        QTimer::singleShot(5000, &editor, [&editor] {
            if (editor.IsShowingModally()) {
                ADD_FAILURE() << "the editor was left open";
                editor.Exit1Click();
            }
        });
    }

    QPoint CellCentre(int column, int row) const { return frmMain.gridPicture->CellRect(column, row).center(); }

    // A press of the right button on the board at a point of its viewport, which picks the cell there
    // and opens the cell popup. The popup is only recorded, not run: the test chooses an entry itself.
    void OpenCellPopup(QPoint at)
    {
        frmMain.PopupAt = [this](QMenu* menu, const QPoint&) { popupsOpened << menu; };
        QWidget* view = frmMain.gridPicture->viewport();
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
    }

    // A left-button drag from one cell onto another, which swaps their blocks.
    void DragCell(QPoint from, QPoint to)
    {
        QWidget* view = frmMain.gridPicture->viewport();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    }

    ScriptedDesktop desktop;
    JigsawWindows windows{desktop};
    QList<QMenu*> popupsOpened;
    TfrmMain& frmMain = windows.frmMain;
    TfrmpicturePreview& editor = windows.frmpicturePreview();
};
