/*
 * Builds a window round one read-only text box; each ShowListing joins its lines into one text,
 * puts it in place of the old one and brings the window forward.
 */
#include "FormSolution.h"
#include "widgets/WindowSetUp.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

// CustomizeWindowHint drops the usual title bar buttons, so just the ones named here are asked
// for: there is no maximise button.
Tfrmsolution::Tfrmsolution(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmsolution");
    setWindowTitle(tr("Puzzle solution"));
    // An open solution window does not keep the application running once its other windows are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setAccessibleName(tr("Solution"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(177);
    layout->addWidget(Memo1);
    layout->addStretch(1);

    SetOuterSizeOnceFramed(*this, {390, 269});
    CentreOnScreen(*this);
}

void Tfrmsolution::ShowListing(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    Memo1->setPlainText(text.join('\n'));
    show();
    raise();
    activateWindow();
}
