// The Results window opening over 10,000 recorded games (constructed, shown and painted once, on Qt's
// offscreen platform) beside one decode of a 24-megapixel JPEG by bare libjpeg-turbo, timed alternately
// in the same run. Target: the window opens in at most the time of the decode (ratio 1). The figures
// are the medians of the runs of each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <vector>

#include "../BareJpeg.h"
#include "../BenchPictures.h"
#include "../OffscreenMain.h"
#include "app/FormResults.h"
#include "app/QtProgressChart.h"
#include "exchange/JpegCodec.h"
#include "support/ScriptedDesktop.h"

namespace {

constexpr int RecordedGames = 10000;

// Ten thousand games over the last 400 days, on four levels, about one in six left.
std::unique_ptr<GameStore> StoreOfManyGames(const std::string& today)
{
    std::unique_ptr<GameStore> store = GameStore::Open(":memory:", today);
    const GameLevel levels[] = {GameLevel::Easy(), GameLevel::Medium(), GameLevel::Hard(), GameLevel::Recall()};
    const std::int64_t now = std::int64_t(std::time(nullptr));
    for (int i = RecordedGames - 1; i >= 0; --i) {
        GameRecord game;
        game.endedAt = now - std::int64_t(i) * 3457;
        game.day = LocalDay(game.endedAt);
        game.level = levels[i % 4];
        game.levelName = game.level.Name();
        game.picture = "photo " + std::to_string(i % 37) + ".jpg";
        game.pictureHash = std::to_string(i % 37);
        game.fewest = 5 + i % 11;
        game.moves = game.fewest + i % 7;
        game.milliseconds = 20000 + (i * 7919) % 90000;
        game.peeks = i % 3;
        game.outcome = i % 6 == 0 ? GameOutcome::Left : GameOutcome::Won;
        if (!store->Record(game))
            std::abort();
    }
    return store;
}

// Whether a widget has been painted since it was watched.
class PaintSeen : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Since(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void BM_ResultsWindowOpensOver10000Games(benchmark::State& state)
{
    const std::string today = LocalDay(std::int64_t(std::time(nullptr)));
    const std::unique_ptr<GameStore> store = StoreOfManyGames(today);
    const std::vector<unsigned char> jpeg = EncodeJpeg(PhotoLikePicture(6000, 4000), JpegScan::Sequential, "photo.jpg");
    ScriptedDesktop desktop;
    BoardModel board;
    RandomGenerator random(1);
    GameSession session(board, random, [] { return std::int64_t(0); });

    std::vector<double> ours, baseline;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        BareDecode(jpeg);
        baseline.push_back(Since(start));

        start = std::chrono::steady_clock::now();
        {
            TfrmResults window(desktop, session, [&store] { return store.get(); }, std::make_unique<QtProgressChart>());
            PaintSeen seen;
            window.GamesGrid->viewport()->installEventFilter(&seen);
            window.ShowWindow();
            const auto deadline = start + std::chrono::seconds(10);
            while (!seen.painted && std::chrono::steady_clock::now() < deadline)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!seen.painted) {
                state.SkipWithError("the window was not painted");
                break;
            }
            benchmark::DoNotOptimize(window.GamesGrid->model()->rowCount());
            ours.push_back(Since(start));
            state.SetIterationTime(ours.back());
        }
        QApplication::processEvents();  // the closed window's deferred deletions, outside the timing
    }
    state.counters["ours_ms"] = 1000 * Median(ours);
    state.counters["baseline_ms"] = 1000 * Median(baseline);
    state.counters["ratio"] = Median(ours) / Median(baseline);
    state.counters["target"] = 1;
}
BENCHMARK(BM_ResultsWindowOpensOver10000Games)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
