/*
 * Shows a win and a pause on top of the board's view without touching the board itself. ShowGame
 * asks the game for its state: a fresh win starts the highlight and its timer, and when that runs
 * out HighlightEnded brings up the banner from the stored banner_. bannerPutAway_ keeps a
 * dismissed banner away until the next win or until the game is no longer won. Place lays out
 * highlight, banner and cover together, and runs again whenever the view is resized. The pause
 * cover works apart from this sequence.
 */
#include "BoardOverlays.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "GameStripView.h"

QString ResultLine(const GameResult& result)
{
    // Each chained arg fills the lowest-numbered marker still left, so the calls must stay in the
    // order %1 to %5.
    return QCoreApplication::translate("BoardOverlays", "Score %1: %2 (fewest %3), %4, %5")
        .arg(result.Score())
        .arg(MovesText(result.moves))
        .arg(result.fewest)
        .arg(QString::fromStdString(FormatGameTime(result.milliseconds)))
        .arg(PeeksText(result.peeks));
}

QString BannerText(const GameBanner& banner, const std::optional<TrainingDays>& training,
                   const std::optional<TrainingNote>& note)
{
    QString text = QCoreApplication::translate("BoardOverlays", "Solved: %1").arg(LevelShown(banner.result.level.Name())) + "\n";
    // The note's text brings no line break of its own here, so one is added to keep the result on
    // a separate line.
    if (note)
        text += note->text + "\n";
    text += ResultLine(banner.result) + "\n";
    text += banner.newBest ? QCoreApplication::translate("BoardOverlays", "The best of this run for this level")
                           : QCoreApplication::translate("BoardOverlays", "Best of this run: %1").arg(ResultLine(banner.best));
    // The inner translations choose the plural form from the count passed as the last argument;
    // the outer one only joins the two phrases, so a language can reorder them.
    if (training)
        text += "\n" + QCoreApplication::translate("BoardOverlays", "%1, %2")
                           .arg(QCoreApplication::translate("BoardOverlays", "%n day(s) in a row", nullptr,
                                                            training->daysInARow),
                                QCoreApplication::translate("BoardOverlays", "%n game(s) today", nullptr,
                                                            training->gamesToday));
    return text;
}

ResultBanner::ResultBanner(QWidget* parent) : QFrame(parent)
{
    setObjectName("ResultBanner");
    setAccessibleName(QCoreApplication::translate("BoardOverlays", "Result"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    // The selector names the class, so the border and background stay off the label and the
    // buttons inside.
    setStyleSheet("ResultBanner { background-color: rgba(255, 255, 240, 235); border: 2px solid rgb(0, 128, 0); }");
    auto* layout = new QVBoxLayout(this);
    Text = new QLabel(this);
    Text->setObjectName("ResultText");
    QFont font = Text->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    Text->setFont(font);
    layout->addWidget(Text);
    auto* buttons = new QHBoxLayout;
    NextLevel = new QPushButton(QCoreApplication::translate("BoardOverlays", "Next level"), this);
    NextLevel->setObjectName("BannerNextLevel");
    Again = new QPushButton(QCoreApplication::translate("BoardOverlays", "Again"), this);
    Again->setObjectName("BannerAgain");
    NextGame = new QPushButton(tr("Next game"), this);
    NextGame->setObjectName("BannerNextGame");
    NextGame->hide();
    // The board keeps the keys: the buttons are for the mouse.
    buttons->addStretch(1);
    // The three are never meant to be seen together: Show offers either NextGame alone or
    // NextLevel with Again. Without focus, a click on one leaves the keyboard with whatever had
    // it.
    for (QPushButton* button : {NextGame, NextLevel, Again}) {
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // An explicit hide keeps the banner from appearing along with its parent, and makes isHidden()
    // true, which BoardOverlays uses to tell whether it is up.
    hide();
}

// A click on the banner beside its buttons puts it away; the buttons take their own clicks.
void ResultBanner::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    emit PutAway();
}

void ResultBanner::Show(const GameBanner& banner, const std::optional<TrainingDays>& training,
                        const std::optional<TrainingNote>& note)
{
    Text->setText(BannerText(banner, training, note));
    // Without a note, or at the session's last game, this is false and the ordinary pair of
    // buttons is offered.
    const bool goesOn = note && note->goesOn;
    NextGame->setVisible(goesOn);
    NextLevel->setVisible(!goesOn);
    Again->setVisible(!goesOn);
    // A screen reader reads the banner as one line.
    Text->setAccessibleName(Text->text().replace('\n', ". "));
    // The size is taken after the text and the choice of buttons are settled, since both change
    // it. Raising puts the banner above the view's other children.
    adjustSize();
    show();
    raise();
}

// The view is the parent of this object and of the three widgets, so Qt deletes them with it and
// nothing here needs a destructor.
BoardOverlays::BoardOverlays(QWidget* view) : QObject(view), view_(view)
{
    Highlight = new QWidget(view);
    Highlight->setObjectName("WinHighlight");
    // Clicks go through to the board while the highlight is up.
    Highlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    Highlight->setAttribute(Qt::WA_StyledBackground);
    Highlight->setStyleSheet("background-color: rgba(255, 255, 160, 150); border: 6px solid rgb(0, 160, 0);");
    Highlight->hide();
    highlightTimer_ = new QTimer(this);
    // One shot per win; starting it again while it runs begins the 900 ms anew.
    highlightTimer_->setSingleShot(true);
    highlightTimer_->setInterval(900);
    connect(highlightTimer_, &QTimer::timeout, this, &BoardOverlays::HighlightEnded);

    Banner = new ResultBanner(view);
    Cover = new PauseCover(view);
    // This connection is made before other code can reach Cover, and Qt calls slots in the order
    // they were connected, so later listeners to GoOn already find PauseShown() false.
    connect(Cover, &PauseCover::GoOn, this, &BoardOverlays::HidePause);
    connect(Banner, &ResultBanner::PutAway, this, &BoardOverlays::PutBannerAway);
    // The view is watched for its resizes, its parent for Escape; eventFilter tells them apart by
    // comparing with view_.
    view->installEventFilter(this);
    // Escape reaches the board, which keeps the keys while the game is played.
    if (QWidget* board = view->parentWidget())
        board->installEventFilter(this);
}

void BoardOverlays::ShowGame(GameSession& game)
{
    // A new win cancels an earlier dismissal. Flash also starts the timer, and that is what holds
    // the banner back further down in this call.
    if (game.TakeJustWon()) {
        bannerPutAway_ = false;
        Flash();
    }
    banner_ = game.Banner();
    // When the game is no longer won, the emptied banner_ also stops a highlight still running
    // from ending in a banner.
    if (!banner_) {
        bannerPutAway_ = false;
        HideBanner();
    } else if (Banner->isHidden() && !highlightTimer_->isActive() && !bannerPutAway_) {
        // Reached for a won game with no highlight running and a banner neither shown nor
        // dismissed; straight after a win HighlightEnded does this instead.
        ShowBanner(*banner_);
    }
}

// The banner follows the highlight, once the win has been seen on the board.
void BoardOverlays::HighlightEnded()
{
    Highlight->hide();
    // Checked again because the state may have changed during the 900 ms: the game may have moved
    // on, or the banner may already be up.
    if (banner_ && Banner->isHidden() && !bannerPutAway_)
        ShowBanner(*banner_);
}

void BoardOverlays::PutBannerAway()
{
    // With no banner up there is nothing to dismiss, and bannerPutAway_ stays false, so a call
    // during the highlight does not suppress the banner to come.
    if (Banner->isHidden())
        return;
    // HideBanner alone would not last: the next ShowGame would bring the banner back while the
    // game is still won.
    bannerPutAway_ = true;
    HideBanner();
}

void BoardOverlays::Flash()
{
    Place();
    Highlight->show();
    Highlight->raise();
    highlightTimer_->start();
}

void BoardOverlays::ShowBanner(const GameBanner& banner)
{
    // Calling an empty std::function throws, so an unset source is replaced by nothing.
    Banner->Show(banner, Training ? Training() : std::nullopt, Session ? Session() : std::nullopt);
    // Placing comes after Show because the size hint depends on the new text and buttons.
    Place();
    if (!Told)
        return;
    // The announcement names the buttons Show has just chosen. The two- and three-argument forms
    // of arg replace all markers in one pass, so a percent sign in the banner's text is not taken
    // for a marker.
    if (Banner->NextGame->isVisible())
        Told(QCoreApplication::translate("BoardOverlays", "%1. Button: %2")
                 .arg(Banner->Text->accessibleName(), Banner->NextGame->text()));
    else
        Told(QCoreApplication::translate("BoardOverlays", "%1. Buttons: %2, %3")
                 .arg(Banner->Text->accessibleName(), Banner->NextLevel->text(), Banner->Again->text()));
}

void BoardOverlays::HideBanner()
{
    Banner->hide();
}

void BoardOverlays::ShowPause()
{
    Place();
    Cover->show();
    Cover->raise();
    // With the focus on the cover, the next key press reaches PauseCover::event instead of the
    // board.
    Cover->setFocus();
}

void BoardOverlays::HidePause()
{
    Cover->hide();
}

PauseCover::PauseCover(QWidget* parent) : QFrame(parent)
{
    setObjectName("PauseCover");
    setAccessibleName(tr("Paused"));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("PauseCover { background-color: rgb(96, 96, 96); }");
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // Equal stretches here and after the labels keep the two lines in the middle at any height.
    layout->addStretch(1);
    auto* paused = new QLabel(tr("Paused"), this);
    paused->setObjectName("PausedText");
    QFont large = paused->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    paused->setFont(large);
    auto* hint = new QLabel(tr("Press any key or click to go on"), this);
    hint->setObjectName("PausedHint");
    for (QLabel* label : {paused, hint}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet("color: white;");
        layout->addWidget(label);
    }
    layout->addStretch(1);
    hide();
}

// Every key goes on, those of the menus' shortcuts too, and so does any click on the cover.
bool PauseCover::event(QEvent* event)
{
    switch (event->type()) {
    // Accepting the override makes Qt deliver the key as an ordinary KeyPress rather than run a
    // shortcut. GoOn waits for that press, so one key does not emit it twice.
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // The key or click that ends the pause is used up here and does not act on the board as
        // well.
        event->accept();
        emit GoOn();
        return true;
    default: return QFrame::event(event);
    }
}

bool BoardOverlays::eventFilter(QObject* watched, QEvent* event)
{
    // The view already has its new size when this event arrives. The event is passed on, so the
    // view still handles it.
    if (watched == view_ && event->type() == QEvent::Resize)
        Place();
    if (watched != view_ && event->type() == QEvent::KeyPress && !Banner->isHidden() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        PutBannerAway();
        // Escape is swallowed only when it has dismissed a banner; otherwise the board receives it
        // as usual.
        return true;
    }
    return false;
}

// The highlight over everything, the banner at the bottom.
void BoardOverlays::Place()
{
    const QRect view = view_->rect();
    Highlight->setGeometry(view);
    Cover->setGeometry(view);
    // A banner larger than the view is cut to the view's size. In a 400 x 300 view, a 260 x 120
    // banner goes to x = (400 - 260) / 2 = 70 and y = 300 - 120 - 8 = 172; in a view too low for
    // the 8-pixel gap, y stops at 0.
    const QSize banner = Banner->sizeHint().boundedTo(view.size());
    Banner->setGeometry((view.width() - banner.width()) / 2, std::max(0, view.height() - banner.height() - 8),
                        banner.width(), banner.height());
}
