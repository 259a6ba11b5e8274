#pragma once
// What the board's view shows over the board without taking it over: the short highlight of a win over
// the whole view and, once it is over, the result banner with "Next level" and "Again" (in a training
// session "Next game" instead until its last game), which Escape or a click beside its buttons puts
// away; and while the game is paused, a plain cover that hides the picture and goes on at any key or
// click. The look's countdown is the strip's ("Memorise: 7"), so that
// nothing covers the picture while it is to be remembered. Neither takes the mouse from the board but
// the banner itself.

#include <QFrame>
#include <functional>
#include <optional>

#include "game/GameSession.h"
#include "records/GameRecorder.h"

class QLabel;
class QPushButton;
class QTimer;

// What a training session says of the game won: its step and what changed ("Step 7: 4 x 4, look 6 s —
// one step up"), at the session's end where the player now stands, and whether the session goes on.
struct TrainingNote {
    QString text;
    bool goesOn = false;
};

class ResultBanner : public QFrame {
    Q_OBJECT
public:
    explicit ResultBanner(QWidget* parent);
    void Show(const GameBanner& banner, const std::optional<TrainingDays>& training = std::nullopt,
              const std::optional<TrainingNote>& note = std::nullopt);

    QLabel* Text;
    QPushButton* NextLevel;
    QPushButton* Again;
    QPushButton* NextGame;  // shown while a training session goes on

signals:
    void PutAway();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The banner's text: "Solved" leads, then the level, the moves against the fewest, the time, the peeks
// and the best of this run for the level; then, from the record of games when there is one, the days
// trained in a row and today's games ("3 days in a row, 4 games today").
// A training game's note follows the level's line.
QString BannerText(const GameBanner& banner, const std::optional<TrainingDays>& training = std::nullopt,
                   const std::optional<TrainingNote>& note = std::nullopt);

// "Paused" over the whole board, with how to go on; any key or click on it goes on.
class PauseCover : public QFrame {
    Q_OBJECT
public:
    explicit PauseCover(QWidget* parent);

signals:
    void GoOn();

protected:
    bool event(QEvent* event) override;
};

// One result: its score, the moves against the fewest, the time and the peeks.
QString ResultLine(const GameResult& result);

class BoardOverlays : public QObject {
    Q_OBJECT
public:
    // Laid over `view` (the board's viewport), following its size.
    explicit BoardOverlays(QWidget* view);

    // What the game asks to be shown over the board now: the highlight once it has just been won, then
    // the banner while it is won, until it is put away.
    void ShowGame(GameSession& game);
    // The win's highlight over the whole view, for a moment.
    void Flash();
    void ShowBanner(const GameBanner& banner);
    void HideBanner();
    // The days trained and today's games for the banner, asked each time it is shown; unset or
    // nothing: the banner leaves them out.
    std::function<std::optional<TrainingDays>()> Training;
    // The training session's note on the game won, asked each time the banner is shown; unset or
    // nothing outside training.
    std::function<std::optional<TrainingNote>()> Session;
    // The cover of a paused game, over the whole view; it takes the keys while shown.
    void ShowPause();
    void HidePause();
    bool PauseShown() const { return !Cover->isHidden(); }
    // Escape or a click beside the banner's buttons: the banner goes until the next win; the board
    // stays as it is.
    void PutBannerAway();

    QWidget* Highlight;
    ResultBanner* Banner;
    PauseCover* Cover;
    // Called with what the banner says, its buttons too, each time it is shown: for a screen reader.
    std::function<void(const QString&)> Told;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void HighlightEnded();

    QWidget* view_;
    QTimer* highlightTimer_;
    std::optional<GameBanner> banner_;  // what the banner shows while the game is won
    bool bannerPutAway_ = false;
};
