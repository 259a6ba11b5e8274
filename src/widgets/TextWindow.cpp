#include "TextWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "SpokenNews.h"
#include "WindowSetUp.h"

TextWindow::TextWindow(const char* name, const QString& title, const QString& textName, const QString& text,
                       QSize outer)
    : QWidget(nullptr, Qt::Window)
{
    Text = new QPlainTextEdit(this);
    Text->setObjectName("Text");
    Text->setAccessibleName(textName);
    Text->setReadOnly(true);
    // Read-only, the text still takes the focus, so that it can be scrolled and read from the keyboard.
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text->setPlainText(text);
    CloseButton = new QPushButton(QCoreApplication::translate("TextWindow", "Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text, 1);
    layout->addLayout(buttons);
    SetUpWindow(*this, name, title, outer);
    news_ = new SpokenNews(this);
}

void TextWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
    Text->setFocus();
}

// The read-only text leaves Escape and Enter to its window.
void TextWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// Once the window is active, after the focus has been told: the whole text, read as the window opens.
void TextWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || told_)
        return;
    told_ = true;
    QTimer::singleShot(0, this, [this] { news_->Say(windowTitle() + ". " + Text->toPlainText()); });
}

void TextWindow::hideEvent(QHideEvent* event)
{
    told_ = false;
    QWidget::hideEvent(event);
}
