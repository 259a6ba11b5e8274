#pragma once
// What the board's view shows over the board without taking it over: the look's countdown
// ("Memorise: 7"), the short highlight of a win over the whole view, and the result banner with
// "Next level" and "Again". None of them takes the mouse from the board but the banner's buttons.

#include <QFrame>

#include "GameSession.h"

class QLabel;
class QPushButton;
class QTimer;

class ResultBanner : public QFrame {
    Q_OBJECT
public:
    explicit ResultBanner(QWidget* parent);
    void Show(const GameBanner& banner);

    QLabel* Text;
    QPushButton* NextLevel;
    QPushButton* Again;
};

// The banner's text: "Solved" leads, then the level, the moves against the fewest, the time, the peeks
// and the best of this run for the level.
QString BannerText(const GameBanner& banner);

// "Results": every game won in this run, then the best per level.
QString ResultsText(const GameSession& game);

class BoardOverlays : public QObject {
    Q_OBJECT
public:
    // Laid over `view` (the board's viewport), following its size.
    explicit BoardOverlays(QWidget* view);

    // What the game asks to be shown over the board now: the countdown while it looks, the highlight
    // once it has just been won, the banner while it is won.
    void ShowGame(GameSession& game);
    // The look's countdown in the middle of the view; 0 or less takes it away.
    void ShowCountdown(int seconds);
    // The win's highlight over the whole view, for a moment.
    void Flash();
    void ShowBanner(const GameBanner& banner);
    void HideBanner();

    QLabel* Countdown;
    QWidget* Highlight;
    ResultBanner* Banner;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget* view_;
    QTimer* highlightTimer_;
};
