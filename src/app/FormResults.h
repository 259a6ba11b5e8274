#pragma once
// "Results" (Game menu): every recorded game in a table, newest first, sortable by each column and
// filtered by level; the best per level of all time and of this run; the chosen level's progress day
// by day (the median time, the median moves beyond the fewest and the games of each day) as a chart
// and as a table of its figures; "Export…" writes the games shown as CSV. The figures come from the
// store and the run's game; the window only shows them.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProgressChart.h"
#include "desktop/Desktop.h"
#include "game/GameSession.h"
#include "records/GameStore.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;
class RecordedGamesModel;
class ProgressFiguresModel;
class SpokenNews;

class TfrmResults : public QWidget {
    Q_OBJECT
public:
    // The store the games are read from, asked each time the window shows: none while there is none
    // (it could not be opened); the window then says that no games are recorded.
    using StoreSource = std::function<GameStore*()>;
    // The chart is shown among the window's controls and kept with it.
    TfrmResults(Desktop& desktop, const GameSession& session, StoreSource store, std::unique_ptr<ProgressChart> chart,
                QWidget* parent = nullptr);
    ~TfrmResults() override;

    // Reads the store again and shows the window, bringing it to the front when it is already shown.
    void ShowWindow();

    // The local day now ("2026-12-18"), the last day of the chart.
    std::function<std::string()> Today;

    QLabel* lblMessage;       // "No games recorded yet.", hidden while there are games
    QComboBox* cbLevel;       // "All levels", then each level with recorded games
    QPushButton* btnExport;
    QTabWidget* Tabs;
    QTableView* GamesGrid;
    QTableWidget* BestGrid;   // per level: the best of all time and the best of this run
    QComboBox* cbPeriod;      // the last 30, 90 or 365 days
    QComboBox* cbChartShows;  // the level's progress, or the highest training step of each day
    QTableView* ProgressGrid; // the chart's figures, a row for each day with games

    void cbLevelChange();
    void cbPeriodChange();
    void btnExportClick();

    // What a screen reader is told as the window opens: the games recorded and the best of each level.
    QString Summary() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Reload();
    void ShowLevels();
    void ShowGames();
    void ShowBest();
    void ShowProgress();
    void ShowTrainingSteps();
    std::string ChartLevel() const;

    Desktop& desktop_;
    const GameSession& session_;
    StoreSource store_;
    RecordedGamesModel* games_;
    ProgressFiguresModel* figures_;
    std::unique_ptr<ProgressChart> chart_;
    FileDialogSettings exportSettings_;
    FileDialogState exportState_;
    SpokenNews* news_;
    bool told_ = false;  // the summary was told since the window opened
};
