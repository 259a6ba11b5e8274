/*
 * Shows the recorded games in a window with three tabs: a sortable table of games, the best
 * results per level, and a progress chart with its figures. Reload fills it from the store and the
 * running session. The level box must be filled first, because the games are fetched for its
 * choice, and the chart in turn falls back on the newest game fetched. The two table models hold
 * copies of the records, so nothing changes on the screen until the next reload. The store is
 * asked for at each use and may be null, which is shown as having no games. Export writes the
 * games in the table's current order, and a spoken summary is read from the filled widgets when
 * the window becomes active.
 */
#include "FormResults.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>

#include "BoardOverlays.h"
#include "GameStripView.h"
#include "desktop/Command.h"
#include "records/GameTable.h"
#include "widgets/SpokenNews.h"
#include "widgets/WindowSetUp.h"

namespace {

// Looks the text up under the window's own context, which the models share. The literals passed in
// are marked with QT_TRANSLATE_NOOP under that same context. A different name here would leave
// them in the source language.
QString Translate(const char* text)
{
    return QCoreApplication::translate("TfrmResults", text);
}

// Groups the digits as the user's locale does: 12345 becomes "12,345" in US English.
QString Number(std::int64_t value)
{
    return QLocale().toString(qlonglong(value));
}

QString GameTime(std::int64_t milliseconds)
{
    return QString::fromStdString(FormatGameTime(milliseconds));
}

// Expects an ISO day such as "2024-03-05". Other text gives an invalid QDate, which the chart code
// checks for before it uses today's day.
QDate Day(const std::string& day)
{
    return QDate::fromString(QString::fromStdString(day), Qt::ISODate);
}

// Reads endedAt as seconds since 1970 and shows it in local time. The constructor also calls this
// with an empty record, to measure the column's width.
QString EndedText(const GameRecord& game)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(game.endedAt), QLocale::ShortFormat);
}

}  // namespace

// The recorded games, in the order of the column sorted by (SortedRows); only the rows on the screen
// are ever formatted.
class RecordedGamesModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Keeps the column and direction the player last sorted by, so a reload or another level does
    // not undo the sorting.
    void SetGames(std::vector<GameRecord> games)
    {
        beginResetModel();
        games_ = std::move(games);
        // Must be rebuilt in the same reset as games_: the old indexes could point past the end of
        // a shorter list.
        rows_ = SortedRows(games_, column_, ascending_);
        endResetModel();
    }
    // The games as the table shows them, in its order.
    std::vector<GameRecord> ShownGames() const
    {
        std::vector<GameRecord> shown;
        shown.reserve(rows_.size());
        // With rows_ holding 2, 0, 1 the result is games_[2], games_[0], games_[1].
        for (std::size_t row : rows_)
            shown.push_back(games_[row]);
        return shown;
    }
    // In the store's order, not the table's. ChartLevel relies on this when it takes the first
    // game as the newest.
    const std::vector<GameRecord>& Games() const { return games_; }

    // A table has no child rows, so a valid parent must answer 0, here and in columnCount.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : GameColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(rows_.size()))
            return {};
        const auto column = GameColumn(index.column());
        // Words are aligned left; figures, times and the end date are aligned right so that their
        // digits line up.
        if (role == Qt::TextAlignmentRole)
            return column == GameColumn::Level || column == GameColumn::Picture || column == GameColumn::Outcome
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        // The view's row goes through rows_ first. Indexing games_ with it directly would show the
        // wrong game as soon as the order differs from the store's.
        const GameRecord& game = games_[rows_[std::size_t(index.row())]];
        switch (column) {
        case GameColumn::Ended: return EndedText(game);
        case GameColumn::Level: return LevelShown(game.levelName);
        case GameColumn::Picture: return QString::fromStdString(game.picture);
        case GameColumn::Moves: return Number(game.moves);
        case GameColumn::Fewest: return Number(game.fewest);
        case GameColumn::Time: return GameTime(game.milliseconds);
        case GameColumn::Peeks: return Number(game.peeks);
        // An outcome other than Won is shown as "Left".
        case GameColumn::Outcome: return game.outcome == GameOutcome::Won ? Translate(QT_TRANSLATE_NOOP("TfrmResults", "Won")) : Translate(QT_TRANSLATE_NOOP("TfrmResults", "Left"));
        case GameColumn::Score: {
            // A game without a score leaves the cell blank rather than showing a 0.
            const std::optional<int> score = ScoreOf(game);
            return score ? Number(*score) : QString();
        }
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // Indexed by section, so the titles must stand in the order of GameColumn's values. A new
        // column needs its title at the matching place, or the later headings shift.
        static const char* const titles[GameColumnCount] = {
            QT_TRANSLATE_NOOP("TfrmResults", "Ended"), QT_TRANSLATE_NOOP("TfrmResults", "Level"),
            QT_TRANSLATE_NOOP("TfrmResults", "Picture"), QT_TRANSLATE_NOOP("TfrmResults", "Moves"),
            QT_TRANSLATE_NOOP("TfrmResults", "Fewest"), QT_TRANSLATE_NOOP("TfrmResults", "Time"),
            QT_TRANSLATE_NOOP("TfrmResults", "Peeks"), QT_TRANSLATE_NOOP("TfrmResults", "Outcome"),
            QT_TRANSLATE_NOOP("TfrmResults", "Score")};
        return section >= 0 && section < GameColumnCount ? Translate(titles[section]) : QVariant();
    }

    // Called by the view when a heading is clicked, and once when sorting is switched on. It
    // reorders rows_ and leaves games_ alone, so Games() still begins with the same record. Being
    // a model reset, it also clears the table's selection.
    void sort(int column, Qt::SortOrder order) override
    {
        // Qt passes -1 when no column is to be sorted by; the present order then stays.
        if (column < 0 || column >= GameColumnCount)
            return;
        beginResetModel();
        column_ = GameColumn(column);
        ascending_ = order == Qt::AscendingOrder;
        rows_ = SortedRows(games_, column_, ascending_);
        endResetModel();
    }

private:
    std::vector<GameRecord> games_;    // newest first, as the store gives them
    std::vector<std::size_t> rows_;    // the table's rows: indexes into games_
    // This and ascending_ start as the sort indicator set in the constructor does: latest end
    // first.
    GameColumn column_ = GameColumn::Ended;
    bool ascending_ = false;
};

// The chart's figures: a row for each day with games, oldest first.
class ProgressFiguresModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Expects the days already filtered and in order; the rows are shown as they come.
    void SetDays(std::vector<ProgressDay> days)
    {
        beginResetModel();
        days_ = std::move(days);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(days_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(days_.size()))
            return {};
        if (role == Qt::TextAlignmentRole)
            return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const ProgressDay& day = days_[std::size_t(index.row())];
        switch (index.column()) {
        case 0: return QLocale().toString(Day(day.day), QLocale::ShortFormat);
        case 1: return Number(day.games);
        case 2: return Number(day.won);
        // A day without a win has no median to show, so this column and the next say so instead of
        // giving a misleading 0.
        case 3: return day.won > 0 ? GameTime(day.medianMilliseconds) : Translate(QT_TRANSLATE_NOOP("TfrmResults", "no win"));
        case 4:
            // The shortest form that keeps the value: 2.5 is shown as "2.5" and 3.0 as "3".
            return day.won > 0 ? QLocale().toString(day.medianExtraMoves, 'g', QLocale::FloatingPointShortest)
                               : Translate(QT_TRANSLATE_NOOP("TfrmResults", "no win"));
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // The order must match the cases in data(), and the count the 5 used in columnCount and in
        // the check below.
        static const char* const titles[] = {
            QT_TRANSLATE_NOOP("TfrmResults", "Day"), QT_TRANSLATE_NOOP("TfrmResults", "Games"),
            QT_TRANSLATE_NOOP("TfrmResults", "Won"), QT_TRANSLATE_NOOP("TfrmResults", "Median time"),
            QT_TRANSLATE_NOOP("TfrmResults", "Median moves beyond the fewest")};
        return section >= 0 && section < 5 ? Translate(titles[section]) : QVariant();
    }

private:
    std::vector<ProgressDay> days_;
};

namespace {

// Each length is both the number in the box's text and the item's data, which is passed on to the
// store. The first one is chosen when the window is made.
constexpr int PeriodDays[] = {30, 90, 365};

// The parent owns the table, but setModel does not take over the model, so the caller must give
// the model an owner of its own.
QTableView* NewTable(QWidget* parent, const char* name, const QString& accessibleName, QAbstractItemModel* model)
{
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Rows of one height, so that a long table is laid out without measuring its rows.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// The moment a day's point stands at: the day's noon, local time.
qreal DayX(const std::string& day)
{
    // In milliseconds since 1970, the x value of the points in both charts. startOfDay gives the
    // first moment the day really has, even where a clock change skips midnight.
    return qreal(Day(day).startOfDay().addSecs(12 * 3600).toMSecsSinceEpoch());
}

}  // namespace

TfrmResults::TfrmResults(Desktop& desktop, const GameSession& session, StoreSource store,
                         std::unique_ptr<ProgressChart> chart, QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), session_(session), store_(std::move(store)), chart_(std::move(chart))
{
    // Asked anew at each drawing of the chart, so a window left open past midnight moves on to the
    // new day at the next one.
    Today = [] { return LocalDay(std::int64_t(std::time(nullptr))); };
    auto* layout = new QVBoxLayout(this);

    lblMessage = new QLabel(tr("No games recorded yet."), this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setWordWrap(true);
    layout->addWidget(lblMessage);

    auto* top = new QHBoxLayout;
    auto* levelLabel = new QLabel(tr("&Level:"), this);
    cbLevel = new QComboBox(this);
    cbLevel->setObjectName("cbLevel");
    cbLevel->setAccessibleName(tr("Level"));
    cbLevel->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    levelLabel->setBuddy(cbLevel);
    btnExport = new QPushButton(tr("&Export…"), this);
    btnExport->setObjectName("btnExport");
    top->addWidget(levelLabel);
    top->addWidget(cbLevel);
    top->addStretch(1);
    top->addWidget(btnExport);
    layout->addLayout(top);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName("Tabs");
    layout->addWidget(Tabs, 1);

    games_ = new RecordedGamesModel(this);
    GamesGrid = NewTable(Tabs, "GamesGrid", tr("Recorded games"), games_);
    // Set before sorting is switched on, because setSortingEnabled sorts at once by the column the
    // indicator shows.
    GamesGrid->horizontalHeader()->setSortIndicator(int(GameColumn::Ended), Qt::DescendingOrder);
    GamesGrid->setSortingEnabled(true);
    const QFontMetrics metrics = GamesGrid->fontMetrics();
    // The first three columns are sized by sample texts, since measuring the real ones would mean
    // formatting the whole list.
    GamesGrid->setColumnWidth(int(GameColumn::Ended), metrics.horizontalAdvance(EndedText({})) + 24);
    GamesGrid->setColumnWidth(int(GameColumn::Level), metrics.horizontalAdvance(LevelShown("Medium 10 x 10")) + 12);
    GamesGrid->setColumnWidth(int(GameColumn::Picture), metrics.horizontalAdvance("a picture's name.jpg") + 12);
    GamesGrid->horizontalHeader()->setStretchLastSection(true);
    // These columns are sized by their translated headings, so a longer language widens them.
    for (GameColumn column : {GameColumn::Moves, GameColumn::Fewest, GameColumn::Time, GameColumn::Peeks,
                              GameColumn::Outcome, GameColumn::Score})
        GamesGrid->setColumnWidth(int(column), metrics.horizontalAdvance(games_->headerData(int(column), Qt::Horizontal,
                                                                                            Qt::DisplayRole).toString()) + 30);
    Tabs->addTab(GamesGrid, tr("&Games"));

    BestGrid = new QTableWidget(0, 3, Tabs);
    BestGrid->setObjectName("BestGrid");
    BestGrid->setAccessibleName(tr("Best per level"));
    BestGrid->setHorizontalHeaderLabels({tr("Level"), tr("Best of all time"), tr("Best of this run")});
    BestGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BestGrid->verticalHeader()->hide();
    BestGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabs->addTab(BestGrid, tr("&Best"));

    auto* progress = new QWidget(Tabs);
    auto* progressLayout = new QVBoxLayout(progress);
    auto* periodRow = new QHBoxLayout;
    auto* periodLabel = new QLabel(tr("&Period:"), progress);
    cbPeriod = new QComboBox(progress);
    cbPeriod->setObjectName("cbPeriod");
    cbPeriod->setAccessibleName(tr("Period"));
    // The length goes in as item data, so reading the choice does not depend on the translated
    // text.
    for (int days : PeriodDays)
        cbPeriod->addItem(tr("The last %1 days").arg(days), days);
    periodLabel->setBuddy(cbPeriod);
    periodRow->addWidget(periodLabel);
    periodRow->addWidget(cbPeriod);
    auto* showsLabel = new QLabel(tr("&Chart:"), progress);
    cbChartShows = new QComboBox(progress);
    cbChartShows->setObjectName("cbChartShows");
    cbChartShows->setAccessibleName(tr("Chart"));
    // ShowProgress tells the two entries apart by index: 0 is the level's progress, 1 is the
    // training step. Adding or moving an entry means changing it there too.
    cbChartShows->addItem(tr("The level's progress"));
    cbChartShows->addItem(tr("Training step"));
    showsLabel->setBuddy(cbChartShows);
    periodRow->addSpacing(12);
    periodRow->addWidget(showsLabel);
    periodRow->addWidget(cbChartShows);
    periodRow->addStretch(1);
    progressLayout->addLayout(periodRow);

    auto* split = new QSplitter(Qt::Vertical, progress);
    split->addWidget(chart_->View());
    // Owned by the window, like the games model; the table only points to it.
    figures_ = new ProgressFiguresModel(this);
    ProgressGrid = NewTable(split, "ProgressGrid", tr("Progress figures"), figures_);
    ProgressGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    split->addWidget(ProgressGrid);
    // Extra height is shared 3 to 1 between the chart and its figures; the sizes below are the
    // starting heights.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({380, 130});
    progressLayout->addWidget(split, 1);
    Tabs->addTab(progress, tr("&Progress"));

    // activated is sent when the player chooses an entry, not when code changes the box.
    // ShowLevels can therefore empty and refill the level box without setting off a reload for
    // each step.
    connect(cbLevel, &QComboBox::activated, this, [this] { RunCommand(desktop_, this, [this] { cbLevelChange(); }); });
    connect(cbPeriod, &QComboBox::activated, this, [this] { RunCommand(desktop_, this, [this] { cbPeriodChange(); }); });
    connect(cbChartShows, &QComboBox::activated, this, [this] { RunCommand(desktop_, this, [this] { ShowProgress(); }); });
    connect(btnExport, &QPushButton::clicked, this, [this] { RunCommand(desktop_, this, [this] { btnExportClick(); }); });

    exportSettings_.title = tr("Export the games");
    exportSettings_.filters = {{tr("CSV files (*.csv)"), "*.csv"}, {tr("All files (*)"), "*"}};
    exportSettings_.defaultSuffix = "csv";
    exportSettings_.confirmOverwrite = true;
    exportState_.fileName = "games.csv";

    news_ = new SpokenNews(this);
    SetUpWindow(*this, "frmResults", tr("Results"), {860, 620});
}

TfrmResults::~TfrmResults() = default;

// Reloads before showing, so the summary spoken on activation reads the new contents and not those
// of the last showing.
void TfrmResults::ShowWindow()
{
    Reload();
    show();
    raise();
    activateWindow();
}

// Put together from what the widgets hold, so it is right only after Reload. Empty cells in the
// best table are passed over: a level with no result in this run gets just its all-time sentence.
QString TfrmResults::Summary() const
{
    const int games = int(games_->Games().size());
    if (games == 0)
        return windowTitle() + ". " + lblMessage->text();
    QStringList said{windowTitle() + ". " + tr("%n game(s) recorded.", nullptr, games)};
    for (int row = 0; row < BestGrid->rowCount(); ++row) {
        const QString level = BestGrid->item(row, 0)->text();
        const QString allTime = BestGrid->item(row, 1)->text();
        const QString thisRun = BestGrid->item(row, 2)->text();
        if (!allTime.isEmpty())
            said << tr("Best of all time for %1: %2.").arg(level, allTime);
        if (!thisRun.isEmpty())
            said << tr("Best of this run for %1: %2.").arg(level, thisRun);
    }
    return said.join(' ');
}

// Once the window is active, after the focus has been told: what it holds, read as it opens.
void TfrmResults::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // told_ limits the summary to once per showing: coming back from another window does not
    // repeat it, while hiding the window clears the flag.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || told_)
        return;
    told_ = true;
    // A zero timer waits until the events already pending are handled. With the window as its
    // context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { news_->Say(Summary()); });
}

void TfrmResults::hideEvent(QHideEvent* event)
{
    told_ = false;
    QWidget::hideEvent(event);
}

// The order matters: ShowGames reads the level box that ShowLevels fills, and ShowProgress may
// take its level from the games that ShowGames fetched.
void TfrmResults::Reload()
{
    ShowLevels();
    ShowGames();
    ShowBest();
    ShowProgress();
}

// "All levels", then each level with recorded games; the level chosen before stays chosen.
void TfrmResults::ShowLevels()
{
    // Must be read before clear(), which drops the choice. On the first filling it is empty, which
    // matches "All levels".
    const QString chosen = cbLevel->currentData().toString();
    GameStore* store = store_();
    const std::vector<std::string> levels = store ? store->LevelNames() : std::vector<std::string>();
    cbLevel->clear();
    cbLevel->addItem(tr("All levels"), QString());
    for (const std::string& level : levels)
        cbLevel->addItem(LevelShown(level), QString::fromStdString(level));
    // findData gives -1 when the chosen level is no longer listed, and max turns that into 0, "All
    // levels".
    cbLevel->setCurrentIndex(std::max(0, cbLevel->findData(chosen)));
    lblMessage->setVisible(levels.empty());
}

void TfrmResults::ShowGames()
{
    const QString level = cbLevel->currentData().toString();
    std::vector<GameRecord> games;
    // An empty level asks for the games of all levels. Without a store the list stays empty, which
    // also disables the export button.
    if (GameStore* store = store_())
        games = store->Games(level.isEmpty() ? std::nullopt : std::optional<std::string>(level.toStdString()));
    games_->SetGames(std::move(games));
    btnExport->setEnabled(!games_->Games().empty());
}

// Joins two sources: the stored records and the results of the running session. A level found in
// just one of them still gets its row, with the other cell empty.
void TfrmResults::ShowBest()
{
    GameStore* store = store_();
    const std::vector<GameRecord> allTime = store ? store->BestPerLevel() : std::vector<GameRecord>();
    const std::vector<GameResult> thisRun = session_.BestPerLevel();
    std::vector<std::string> levels;
    for (const GameRecord& best : allTime)
        levels.push_back(best.levelName);
    // Adds the run's levels not yet listed: with A and B in the store and B and C in this run, the
    // rows are A, B, C.
    for (const GameResult& best : thisRun)
        if (std::find(levels.begin(), levels.end(), best.level.Name()) == levels.end())
            levels.push_back(best.level.Name());

    BestGrid->setRowCount(int(levels.size()));
    for (int row = 0; row < int(levels.size()); ++row) {
        const std::string& level = levels[std::size_t(row)];
        QString allTimeText, thisRunText;
        for (const GameRecord& best : allTime)
            if (best.levelName == level)
                allTimeText = tr("%1, on %2").arg(ResultLine(ResultOf(best)),
                                                  QLocale().toString(Day(best.day), QLocale::ShortFormat));
        for (const GameResult& best : thisRun)
            if (best.level.Name() == level)
                thisRunText = ResultLine(best);
        const QString texts[] = {LevelShown(level), allTimeText, thisRunText};
        // setItem hands the new item to the table, which deletes the one it replaces, so refilling
        // does not pile up items.
        for (int column = 0; column < 3; ++column)
            BestGrid->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
}

// The level the chart follows: the chosen one, or with "All levels" the level of the newest game.
std::string TfrmResults::ChartLevel() const
{
    const QString level = cbLevel->currentData().toString();
    if (!level.isEmpty())
        return level.toStdString();
    // Takes the store's first game, not the table's top row, so sorting the table does not change
    // the chart's level. With no games the result is empty, and ShowProgress then asks the store
    // for nothing.
    return games_->Games().empty() ? std::string() : games_->Games().front().levelName;
}

void TfrmResults::ShowProgress()
{
    const bool training = cbChartShows->currentIndex() == 1;
    // The figures belong to the level's progress and are hidden for the training chart. Switching
    // back runs this method again, which refills them.
    ProgressGrid->setVisible(!training);
    if (training) {
        ShowTrainingSteps();
        return;
    }
    const std::string level = ChartLevel();
    const int days = cbPeriod->currentData().toInt();
    const std::string today = Today();
    std::vector<ProgressDay> progress;
    GameStore* store = store_();
    if (store && !level.empty())
        progress = store->Progress(level, days, today);

    ProgressPlot plot;
    // Days without games are left out of both the chart's points and the table, so the table has
    // no rows of zeros.
    std::vector<ProgressDay> played;
    for (const ProgressDay& day : progress) {
        if (day.games == 0)
            continue;
        played.push_back(day);
        const qreal x = DayX(day.day);
        plot.games << QPointF(x, day.games);
        // One maximum serves both the games and the extra moves: 4 games with a median of 6.5
        // extra moves give 6.5.
        plot.mostCount = std::max(plot.mostCount, double(day.games));
        // The medians come from won games, so a day of lost ones adds a point for its games but
        // none for time or moves.
        if (day.won > 0) {
            // The chart takes seconds: 90500 milliseconds become 90.5.
            plot.times << QPointF(x, day.medianMilliseconds / 1000.0);
            plot.moves << QPointF(x, day.medianExtraMoves);
            plot.longestTime = std::max(plot.longestTime, day.medianMilliseconds / 1000.0);
            plot.mostCount = std::max(plot.mostCount, day.medianExtraMoves);
        }
    }
    figures_->SetDays(std::move(played));

    // Falls back on the system's date when Today gives text that is not an ISO day, so the chart
    // still has a valid last day.
    plot.lastDay = Day(today).isValid() ? Day(today) : QDate::currentDate();
    plot.days = days;
    plot.title = level.empty() ? tr("No games recorded yet.")
                               : tr("%1: the last %2 days").arg(LevelShown(level)).arg(days);
    chart_->Show(plot);
}

// The highest step of the training ladder played each day, from the store.
void TfrmResults::ShowTrainingSteps()
{
    const int days = cbPeriod->currentData().toInt();
    const std::string today = Today();
    GameStore* store = store_();
    ProgressPlot plot;
    plot.training = true;
    // The level box has no part in this chart; the period does. Days whose highest step is 0 get
    // no point.
    if (store)
        for (const TrainingDay& day : store->TrainingSteps(days, today))
            if (day.highestStep > 0) {
                plot.steps << QPointF(DayX(day.day), day.highestStep);
                plot.mostCount = std::max(plot.mostCount, double(day.highestStep));
            }
    plot.lastDay = Day(today).isValid() ? Day(today) : QDate::currentDate();
    plot.days = days;
    // Judged by the points, not by the store's answer, so a list of days with no step played also
    // gets the "none yet" title.
    plot.title = plot.steps.isEmpty() ? tr("No training games recorded yet.")
                                      : tr("Training: the highest step of each day, the last %1 days").arg(days);
    chart_->Show(plot);
}

// The games come first because, with "All levels", the chart takes its level from that list. The
// best table covers all levels and needs no refill.
void TfrmResults::cbLevelChange()
{
    ShowGames();
    ShowProgress();
}

void TfrmResults::cbPeriodChange()
{
    ShowProgress();
}

// The games shown, in the table's order, as CSV through the shared save dialog.
void TfrmResults::btnExportClick()
{
    const std::optional<QString> name = desktop_.ChooseSaveFile(this, exportSettings_, exportState_);
    // Without a chosen name nothing is written and no message appears.
    if (!name)
        return;
    const std::string csv = GamesAsCsv(games_->ShownGames());
    // QSaveFile writes to a temporary file and puts it in place of the old one on commit(), so a
    // failure on the way leaves an existing file untouched.
    QSaveFile file(*name);
    // Stops at the first step that fails. Comparing the sizes catches both a write error (-1) and
    // a short write.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size()) ||
        !file.commit()) {
        desktop_.ShowMessage(this, tr("The games could not be exported to \"%1\": %2. A file of that name is "
                                      "left as it was.").arg(*name, file.errorString()));
        return;
    }
    desktop_.ShowMessage(this, tr("%n game(s) exported to \"%1\".", nullptr, int(games_->Games().size())).arg(*name));
}

void TfrmResults::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window only without modifiers. The key arrives here when the focused
    // control has not used it itself, as an open list of a box does to close.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
