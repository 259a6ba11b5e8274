// The Results window over a store in memory: the recorded games newest first, sorted by a column, a
// level's games; the best per level; a level's progress day by day in the chart and in the table of its
// figures; the games exported as CSV; a store without games.
#include <gtest/gtest.h>

#include <tuple>

#include <QAccessible>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "BoardFixture.h"
#include "app/BoardOverlays.h"
#include "app/FormResults.h"
#include "app/QtProgressChart.h"
#include "records/GameTable.h"
#include "support/ScriptedDesktop.h"
#include "support/SpokenRecorder.h"
#include "support/WindowsFixture.h"

namespace {

// The full board window with the windows it opens, for the test that goes through the menu. The
// other tests here build the Results window directly.
class ResultsMenu : public WindowsFixture {};

// The noon of the day `daysAgo` days before today, and that day.
GameRecord EndedDaysAgo(int daysAgo, int minute)
{
    GameRecord game;
    // Noon is far from both ends of the day, so the local day cannot slip to a neighbour. The
    // minute gives games of one day a definite order.
    game.endedAt = QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(12, minute)).toSecsSinceEpoch();
    game.day = LocalDay(game.endedAt);
    return game;
}

// A complete record to store. The picture's name and hash only fill their fields; the tests vary
// the day, the level, the moves, the time and the outcome.
GameRecord Game(int daysAgo, int minute, const GameLevel& level, int moves, int fewest, int seconds,
                GameOutcome outcome = GameOutcome::Won)
{
    GameRecord game = EndedDaysAgo(daysAgo, minute);
    game.level = level;
    game.levelName = level.Name();
    game.picture = "built-in";
    game.pictureHash = "00ff";
    game.moves = moves;
    game.fewest = fewest;
    game.milliseconds = seconds * 1000;
    game.outcome = outcome;
    return game;
}

// Reads the text the table displays, which is not what it has to sort by: moves are shown as text
// but ordered as numbers.
QString Cell(const QAbstractItemModel& model, int row, GameColumn column)
{
    return model.index(row, int(column)).data().toString();
}

// Goes through the rows in the model's present order, so one list shows both the sorting and the
// filtering.
QStringList Column(const QAbstractItemModel& model, GameColumn column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << Cell(model, row, column);
    return texts;
}

// A point's day and figure.
std::vector<std::pair<QDate, double>> Points(const QXYSeries& series)
{
    // The chart's x values are milliseconds since the epoch. Only the local date is kept, so a
    // test does not depend on the hour at which a point is drawn.
    std::vector<std::pair<QDate, double>> points;
    for (const QPointF& point : series.points())
        points.emplace_back(QDateTime::fromMSecsSinceEpoch(qint64(point.x())).date(), point.y());
    return points;
}

// Chooses an entry of a combo box as the player does, from the keyboard.
void Choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    // The entry is reached by one step down from the one above it, so the first entry (index 0)
    // cannot be chosen this way. Text that is not found gives -1 and fails here too.
    ASSERT_GT(index, 0) << text.toStdString();
    combo->setCurrentIndex(index - 1);
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), index);
}

// The Results window over seven known games, already open when a test begins. The session has
// played nothing yet, so every best figure comes from the store until a test plays a game.
class ResultsWindow : public ::testing::Test {
protected:
    ResultsWindow()
    {
        // Easy: three won games and one left two days ago (times 40, 20 and 30 s: median 30 s; moves
        // beyond the fewest 4, 3 and 14: median 4), one won today, one won 100 days ago; Medium: one
        // game yesterday.
        for (GameRecord game : {Game(100, 0, easy, 5, 5, 10), Game(2, 0, easy, 10, 6, 40), Game(2, 1, easy, 9, 6, 20),
                                Game(2, 2, easy, 20, 6, 30), Game(2, 3, easy, 3, 6, 15, GameOutcome::Left),
                                Game(1, 0, medium, 12, 9, 80), Game(0, 0, easy, 7, 6, 25)})
            EXPECT_TRUE(store->Record(game));
        // Fixes the window's idea of today to the same noon the records are built on. It is set
        // before the window is shown, as the periods are counted back from it.
        window.Today = [] { return LocalDay(QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch()); };
        window.ShowWindow();
    }

    // The model is asked for at each call, through the grid, so a test sees what the player sees
    // after a sort or a change of level.
    QAbstractItemModel& Games() const { return *window.GamesGrid->model(); }

    const GameLevel easy = GameLevel::Easy();
    const GameLevel medium = GameLevel::Medium();
    // The store is held in memory, so each test has its own and leaves no file.
    std::unique_ptr<GameStore> store = GameStore::Open(":memory:", "2026-12-18");
    ScriptedDesktop desktop;
    // One row of two blocks: a single swap solves it, which lets a test win a game in one move.
    BoardModel board = StartBoard(300, 150, {1, 2, false});
    RandomGenerator random{5};
    // The session's clock. It stands still until a test sets it, so playing times are exact.
    std::int64_t now = 0;
    GameSession session{board, random, [this] { return now; }};
    std::unique_ptr<QtProgressChart> madeChart = std::make_unique<QtProgressChart>();
    // Taken before the pointer is moved into the window below, after which madeChart is empty. The
    // reference is good for as long as the window, which then owns the chart.
    QtProgressChart& chart = *madeChart;
    // Declared last, because it uses the members above it: they are built before it and destroyed
    // after it.
    TfrmResults window{desktop, session, [this] { return store.get(); }, std::move(madeChart)};
};

}  // namespace

TEST_F(ResultsWindow, ListsEveryGameNewestFirstAndSortsMovesAsNumbers)
{
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(window.lblMessage->isVisible());
    // Today's 7, yesterday's 12, then the four games of two days ago from minute 3 back to minute
    // 0 (3, 20, 9, 10), and last the 5 of 100 days ago.
    EXPECT_EQ(Column(Games(), GameColumn::Moves), QStringList({"7", "12", "3", "20", "9", "10", "5"}));
    EXPECT_EQ(Cell(Games(), 0, GameColumn::Ended),
              QLocale().toString(QDateTime(QDate::currentDate(), QTime(12, 0)), QLocale::ShortFormat));
    EXPECT_EQ(Cell(Games(), 0, GameColumn::Level), "Easy");
    EXPECT_EQ(Cell(Games(), 0, GameColumn::Time), "0:25");
    // One move beyond the fewest costs 10: 1000 - 10 = 990. The 25 s cost nothing, as Easy allows
    // 10 s of look and 3 s for each of its 9 blocks, 37 s in all.
    EXPECT_EQ(Cell(Games(), 0, GameColumn::Score), "990");
    EXPECT_EQ(Cell(Games(), 2, GameColumn::Outcome), "Left");
    EXPECT_EQ(Cell(Games(), 2, GameColumn::Score), "") << "a game left has no score";

    window.GamesGrid->sortByColumn(int(GameColumn::Moves), Qt::AscendingOrder);
    // Sorted as text, "10", "12" and "20" would come before "3".
    EXPECT_EQ(Column(Games(), GameColumn::Moves), QStringList({"3", "5", "7", "9", "10", "12", "20"}));
    window.GamesGrid->sortByColumn(int(GameColumn::Moves), Qt::DescendingOrder);
    EXPECT_EQ(Column(Games(), GameColumn::Moves), QStringList({"20", "12", "10", "9", "7", "5", "3"}));
}

TEST_F(ResultsWindow, TheLevelChosenFiltersTheGamesAndTheChart)
{
    ASSERT_EQ(window.cbLevel->itemText(0), "All levels");
    Choose(window.cbLevel, "Medium");
    EXPECT_EQ(Column(Games(), GameColumn::Level), QStringList({"Medium"}));
    // Medium has one game, so its median is that game's own 80 s.
    EXPECT_EQ(Points(*chart.TimeSeries), (std::vector<std::pair<QDate, double>>{{QDate::currentDate().addDays(-1), 80}}));
    Choose(window.cbLevel, "Easy");
    // Five won games and the one that was left: the filter goes by level and not by outcome.
    EXPECT_EQ(Games().rowCount(), 6);
    EXPECT_FALSE(Column(Games(), GameColumn::Level).contains("Medium"));
}

// With "All levels" the chart follows the level of the newest game: Easy.
TEST_F(ResultsWindow, TheChartHasAPointForEachDayWithItsMediansAndItsFiguresAsAnAccessibleTable)
{
    const QDate today = QDate::currentDate(), twoDaysAgo = today.addDays(-2);
    using Figures = std::vector<std::pair<QDate, double>>;
    // The game left after 15 s does not count in the median: with it the times 15, 20, 30 and 40
    // would give 25 and not 30. The game of 100 days ago is outside the period shown at first.
    EXPECT_EQ(Points(*chart.TimeSeries), (Figures{{twoDaysAgo, 30}, {today, 25}}));
    EXPECT_EQ(Points(*chart.MovesSeries), (Figures{{twoDaysAgo, 4}, {today, 1}}));
    // The number of games does count the one that was left, so two days ago has 4 here but only 3
    // in the medians.
    EXPECT_EQ(Points(*chart.GamesSeries), (Figures{{twoDaysAgo, 4}, {today, 1}}));

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.ProgressGrid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Progress figures");
    ASSERT_NE(table->tableInterface(), nullptr);
    ASSERT_EQ(table->tableInterface()->rowCount(), 2);
    QStringList firstDay;
    // Reads the cells through the accessibility interface, as a screen reader does, and not from
    // the model.
    for (int column = 0; column < table->tableInterface()->columnCount(); ++column)
        firstDay << table->tableInterface()->cellAt(0, column)->text(QAccessible::Name);
    // The same day as in the chart: 4 games, 3 of them won, then the median time and the median of
    // moves beyond the fewest.
    EXPECT_EQ(firstDay, QStringList({QLocale().toString(twoDaysAgo, QLocale::ShortFormat), "4", "3", "0:30", "4"}));
    EXPECT_EQ(table->tableInterface()->columnDescription(3), "Median time");

    // The game of 100 days ago is in the last 365 days only.
    Choose(window.cbPeriod, "The last 365 days");
    // A day with a single game has that game's time as its median, here 10 s.
    EXPECT_EQ(Points(*chart.TimeSeries), (Figures{{today.addDays(-100), 10}, {twoDaysAgo, 30}, {today, 25}}));
    EXPECT_EQ(window.ProgressGrid->model()->rowCount(), 3);
}

// The chart can show the training instead: the highest step played each day, from the store.
TEST_F(ResultsWindow, TheChartCanShowTheHighestTrainingStepOfEachDay)
{
    // Three days ago the highest step, 4, is neither the first nor the last one recorded, and its
    // game was left. The expected point is 4 all the same, so the outcome does not matter here.
    for (const auto& [daysAgo, step, outcome] : {std::tuple{3, 2, GameOutcome::Won}, std::tuple{3, 4, GameOutcome::Left},
                                                 std::tuple{3, 3, GameOutcome::Won}, std::tuple{0, 5, GameOutcome::Won}}) {
        // Minutes from 32 on stay clear of minutes 0 to 3, which the fixture's games use.
        GameRecord game = Game(daysAgo, 30 + step, TrainingLevel(step), 10, 10, 20, outcome);
        game.trainingStep = step;
        ASSERT_TRUE(store->Record(game));
    }
    // The games were recorded while the window was open; showing it again makes it read the store
    // anew.
    window.ShowWindow();
    EXPECT_FALSE(chart.StepSeries->isVisible());
    Choose(window.cbChartShows, "Training step");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Points(*chart.StepSeries), (std::vector<std::pair<QDate, double>>{{today.addDays(-3), 4}, {today, 5}}));
    EXPECT_TRUE(chart.StepSeries->isVisible());
    EXPECT_FALSE(chart.TimeSeries->isVisible());
    // Back to the level's progress.
    window.cbChartShows->setCurrentIndex(1);
    // The first entry is reached from below with the Up key, since Choose can only step down.
    QTest::keyClick(window.cbChartShows, Qt::Key_Up);
    EXPECT_TRUE(chart.TimeSeries->isVisible());
    EXPECT_FALSE(chart.StepSeries->isVisible());
}

TEST_F(ResultsWindow, TheBestPerLevelOfAllTimeAndOfThisRun)
{
    // One row, two columns, no turns, no look time and no face-down cells, to match the board of
    // the fixture.
    const GameLevel pair = GameLevel::Custom(1, 2, false, 0, false);
    session.NewGame(pair);
    now = 3000;
    // Two blocks have only one wrong order, so this one swap wins the game.
    board.PlaySwap(0, 0, 1, 0);
    ASSERT_EQ(session.Phase(), GamePhase::Won);
    window.ShowWindow();

    // Easy and Medium come from the store, and the pair from the session alone, so the table has
    // to join both sources.
    ASSERT_EQ(window.BestGrid->rowCount(), 3);
    const auto row = [&](int r) {
        return QStringList{window.BestGrid->item(r, 0)->text(), window.BestGrid->item(r, 1)->text(),
                           window.BestGrid->item(r, 2)->text()};
    };
    // Easy's best: 5 moves of 5 in 10 s, 100 days ago.
    ASSERT_FALSE(store->BestPerLevel().empty());
    const GameRecord easyBest = store->BestPerLevel().front();
    // 5 moves of 5 in 10 s is better than today's 7 of 6 in 25 s, so the best of all time is not
    // the newest game.
    EXPECT_EQ(easyBest.endedAt, EndedDaysAgo(100, 0).endedAt);
    EXPECT_EQ(row(0)[0], "Easy");
    // Only the part before the date is compared, so the form of the date is left open.
    EXPECT_TRUE(row(0)[1].startsWith(ResultLine(ResultOf(easyBest)) + ", on ")) << row(0)[1].toStdString();
    EXPECT_EQ(row(0)[2], "") << "no Easy game won in this run";
    // The session's game was not put into the store, so the middle column, the best of all time,
    // stays empty for it.
    EXPECT_EQ(row(2), QStringList({QString::fromStdString(pair.Name()), "", ResultLine(session.BestPerLevel().front())}));
}

// A screen reader hears, as the window opens, how many games there are and the best of each level;
// again at each opening.
TEST_F(ResultsWindow, IsToldInFullAsItOpens)
{
    // The fixture has already opened the window. It is hidden before the recorder is made, so that
    // the two openings below are the only ones heard.
    window.hide();
    SpokenRecorder spoken;
    for (int opening = 1; opening <= 2; ++opening) {
        window.ShowWindow();
        // The number of texts has to equal the number of openings, which ties one announcement to
        // each.
        ASSERT_TRUE(QTest::qWaitFor([&] { return spoken.said.size() == opening; })) << opening;
        const QString said = spoken.said.back();
        EXPECT_TRUE(said.startsWith("Results. 7 games recorded. Best of all time for Easy: ")) << said.toStdString();
        // The store's list has Easy first and Medium last, so back() is Medium's best.
        EXPECT_TRUE(said.contains("Best of all time for Medium: " + ResultLine(ResultOf(store->BestPerLevel().back()))))
            << said.toStdString();
        window.hide();
    }
}

TEST_F(ResultsWindow, ExportWritesTheGamesShownAsCsvAndAFailedWriteSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Narrowed to one level first, so that a file with all seven games would not match.
    Choose(window.cbLevel, "Easy");
    const QString name = folder.filePath("games.csv");
    // The answer has to be in place before the click, as the file dialog takes it at once.
    desktop.saveFiles.push_back(name);
    window.btnExport->click();
    ASSERT_EQ(desktop.fileDialogsShown.size(), 1);
    EXPECT_EQ(desktop.fileDialogsShown[0].defaultSuffix, "csv");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares the whole text, so the order of the rows and the line ends count as well.
    EXPECT_EQ(file.readAll().toStdString(), GamesAsCsv(store->Games("Easy")));
    file.close();

    // Cancelled: nothing more is written or said.
    const qsizetype said = desktop.messages.size();
    desktop.saveFiles.push_back(std::nullopt);
    window.btnExport->click();
    EXPECT_EQ(desktop.messages.size(), said);

    // The folder in this path does not exist, so the file cannot be created.
    const QString nowhere = folder.filePath("no such folder/games.csv");
    desktop.saveFiles.push_back(nowhere);
    window.btnExport->click();
    ASSERT_FALSE(desktop.messages.isEmpty());
    // The text after the colon is the reason for the failure and is not compared.
    EXPECT_TRUE(desktop.messages.last().startsWith(QString("The games could not be exported to \"%1\": ").arg(nowhere)))
        << desktop.messages.last().toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

// A store without games, and no store at all (it could not be opened): the window opens and says so.
TEST(ResultsWindowEmpty, SaysNoGamesAreRecordedYet)
{
    ScriptedDesktop desktop;
    BoardModel board = StartBoard(300, 150, {1, 2, false});
    RandomGenerator random(5);
    GameSession session(board, random, [] { return std::int64_t(0); });
    std::unique_ptr<GameStore> empty = GameStore::Open(":memory:", "2026-12-18");
    // The cast gives both entries one type; a bare nullptr would keep the list from being deduced.
    for (GameStore* store : {empty.get(), static_cast<GameStore*>(nullptr)}) {
        // A new chart for each round, because the window takes it over and destroys it.
        auto madeChart = std::make_unique<QtProgressChart>();
        QtProgressChart& chart = *madeChart;
        // The window gets a function and not a pointer, so it can ask for the store at each
        // opening and has to cope with null as the answer.
        TfrmResults window(desktop, session, [store] { return store; }, std::move(madeChart));
        window.ShowWindow();
        ASSERT_TRUE(window.isVisible());
        EXPECT_TRUE(window.lblMessage->isVisible());
        EXPECT_EQ(window.lblMessage->text(), "No games recorded yet.");
        EXPECT_EQ(window.GamesGrid->model()->rowCount(), 0);
        // Only "All levels" is left, since there is no game to take a level's name from.
        EXPECT_EQ(window.cbLevel->count(), 1);
        EXPECT_FALSE(window.btnExport->isEnabled());
        EXPECT_TRUE(chart.TimeSeries->points().isEmpty());
        EXPECT_EQ(window.BestGrid->rowCount(), 0);
    }
    // Having no store is told in the window itself and not in a message box.
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// "Results" in the Game menu opens the window over the board window's record of games, read anew each
// time it opens; without a record it says that no games are recorded.
TEST_F(ResultsMenu, OpensTheWindowOverTheBoardsRecordOfGames)
{
    QAction* results = frmMain.findChild<QAction*>("mnuResults");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->text(), "Results");
    results->trigger();
    ASSERT_TRUE(windows.frmResults().isVisible());
    // The board window has no record of games yet, so this first opening shows the sentence.
    EXPECT_TRUE(windows.frmResults().lblMessage->isVisible());
    windows.frmResults().close();

    // The record is handed over after the Results window has already been open once, so the next
    // opening has to ask the board window for it again.
    frmMain.SetGameStore(GameStore::Open(":memory:", "2026-12-18"));
    GameRecord game = Game(0, 0, GameLevel::Hard(), 40, 30, 100);
    ASSERT_TRUE(frmMain.Store()->Record(game));
    results->trigger();
    ASSERT_TRUE(windows.frmResults().isVisible());
    EXPECT_FALSE(windows.frmResults().lblMessage->isVisible());
    EXPECT_EQ(Column(*windows.frmResults().GamesGrid->model(), GameColumn::Level), QStringList({"Hard"}));
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("\n").toStdString();
    // The chart is the module's, loaded as the window was made.
    const QWidget* chart = windows.frmResults().findChild<QWidget*>("ProgressChart");
    ASSERT_NE(chart, nullptr);
    // The class is checked by its name through Qt's meta-object, so the test needs no header of
    // the chart's class.
    EXPECT_TRUE(chart->inherits("QChartView")) << chart->metaObject()->className();
}

// Without its module the chart is a sentence that says why, in the chart's place; the games, the best
// and the table of the progress figures show as ever.
TEST(ResultsWindowWithoutChart, SaysWhyWhereTheChartWouldBe)
{
    // Two ways for the module to be missing: a folder without the file, and a folder where the
    // file has the right name but is not a library.
    QTemporaryDir folder;
    const std::string empty = (folder.path() + "/empty").toStdString();
    const std::string broken = (folder.path() + "/broken").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(empty)) && QDir().mkpath(QString::fromStdString(broken)));
    QFile notAModule(QString::fromStdString(broken) + "/" + ProgressChartModuleFile);
    // "not ELF" has 7 characters, so the comparison makes sure that all of it was written.
    ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly) && notAModule.write("not ELF") == 7);
    // Closed before the loading is tried, so that the bytes are on the disk by then.
    notAModule.close();

    ScriptedDesktop desktop;
    BoardModel board = StartBoard(300, 150, {1, 2, false});
    RandomGenerator random(5);
    GameSession session(board, random, [] { return std::int64_t(0); });
    std::unique_ptr<GameStore> store = GameStore::Open(":memory:", "2026-12-18");
    GameRecord game = EndedDaysAgo(0, 0);
    game.level = GameLevel::Easy();
    game.levelName = game.level.Name();
    // As many moves as the fewest, so the day's progress figure has nothing beyond them.
    game.moves = game.fewest = 6;
    ASSERT_TRUE(store->Record(game));
    const struct {
        std::string folder;
        const char* why;
    } cases[] = {{empty, "is not installed with the program"}, {broken, "cannot be loaded"}};
    for (const auto& c : cases) {
        // Only the folder of this case is searched, so a module installed elsewhere cannot be
        // picked up instead.
        TfrmResults window(desktop, session, [&store] { return store.get(); }, LoadProgressChart({c.folder}));
        window.ShowWindow();
        // The sentence has the same object name as the chart it replaces, so a search by name
        // finds whichever of the two is there.
        const auto* sentence = window.findChild<QLabel*>("ProgressChart");
        ASSERT_NE(sentence, nullptr) << c.folder;
        EXPECT_TRUE(sentence->text().startsWith("The progress chart cannot be shown: ")) << sentence->text().toStdString();
        EXPECT_TRUE(sentence->text().contains("jigsaw-chart.so")) << sentence->text().toStdString();
        EXPECT_TRUE(sentence->text().contains(c.why)) << sentence->text().toStdString();
        EXPECT_EQ(sentence->accessibleName(), "Progress chart");
        // The store's one game still gives one row in the list and one day in the figures: neither
        // table depends on the module.
        EXPECT_EQ(window.GamesGrid->model()->rowCount(), 1);
        EXPECT_EQ(window.ProgressGrid->model()->rowCount(), 1);
    }
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("\n").toStdString();
}
