// The record of games beside one repaint of the board at its starting size (the built-in picture in 4
// rows and 3 columns, the window as it opens), each time right after that repaint in the same run:
// what the window waits for when a game ends (the hand-over to the recorder's thread), the write of one
// game into a store on disc itself (which that thread does), and opening a store that holds 10,000
// games against opening an empty one (also that thread's). Runs on Qt's offscreen platform; the stores live in a folder under the
// system's temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QRegion>

#include "../BenchGames.h"
#include "app/FormMain.h"
#include "app/GridPicture.h"
#include "game/GameSession.h"
#include "records/GameRecorder.h"
#include "records/GameStore.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedDesktop.h"

namespace {

double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The board window as it opens, repainted whole into an image of its view's size: the baseline.
class StartingBoard {
public:
    StartingBoard()
    {
        frm_.show();
        QApplication::processEvents();
        viewport_ = frm_.gridPicture->viewport();
        view_ = QImage(viewport_->size(), QImage::Format_RGB32);
    }
    void Repaint() { viewport_->render(&view_, QPoint(), QRegion(viewport_->rect()), QWidget::RenderFlags()); }
    QSize Size() const { return viewport_->size(); }

private:
    ScriptedDesktop desktop_;
    TfrmMain frm_{desktop_};
    QWidget* viewport_ = nullptr;
    QImage view_;
};

// Runs `work` once per iteration right after one repaint of the starting board, and reports the medians
// of both and their ratio (use UseManualTime: the iteration's time is the work's); `untimed` runs after
// each.
template <class Work, class Untimed = void (*)()>
void AgainstRepaint(benchmark::State& state, StartingBoard& board, Work work, double target, Untimed untimed = [] {})
{
    std::vector<double> ours, repaint;
    board.Repaint();  // the first repaint fills the caches the others find
    for (auto _ : state) {
        const double start = Seconds();
        board.Repaint();
        const double middle = Seconds();
        work();
        const double end = Seconds();
        repaint.push_back(middle - start);
        ours.push_back(end - middle);
        state.SetIterationTime(end - middle);
        untimed();
    }
    state.counters["ours_ms"] = Median(ours) * 1000;
    state.counters["repaint_ms"] = Median(repaint) * 1000;
    state.counters["x_repaint"] = Median(ours) / Median(repaint);
    if (target > 0)
        state.counters["target"] = target;
}

// What the window waits for when a game ends: the game handed over to the recorder's thread, which
// writes it into a store of a few hundred games on disc. The write is waited for after the timing, so
// that the next repaint has the machine to itself (a fixed count: each wait may last until the
// scheduler next turns to the batch thread).
void BM_HandOverOneGame(benchmark::State& state)
{
    StartingBoard board;
    ScratchFolder folder;
    GameRecorder recorder;
    recorder.OpenStore([path = folder / "games.sqlite"] { return GameStore::Open(path, "2026-12-16"); });
    for (int i = 0; i < 300; ++i) {
        const GameRecord game = SomeRecordedGame(i);
        recorder.RecordEnded({i, game.level, game.moves, game.fewest, game.milliseconds, game.peeks, true},
                             game.picture, game.pictureHash);
    }
    recorder.Flush();
    int i = 300;
    AgainstRepaint(
        state, board,
        [&] {
            const GameRecord game = SomeRecordedGame(i++);
            recorder.RecordEnded({i, game.level, game.moves, game.fewest, game.milliseconds, game.peeks,
                                  game.outcome == GameOutcome::Won},
                                 game.picture, game.pictureHash);
        },
        0.2, [&] { recorder.Flush(); });
    const GameStore* store = recorder.Store();
    if (!store || !store->Recording() || int(store->Games().size()) != i)
        state.SkipWithError("not every game handed over was recorded");
}
BENCHMARK(BM_HandOverOneGame)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One game written: one transaction into a store of a few hundred games on disc (on the recorder's
// thread, not the window's).
void BM_RecordOneGame(benchmark::State& state)
{
    StartingBoard board;
    ScratchFolder folder;
    auto store = GameStore::Open(folder / "games.sqlite", "2026-12-16");
    for (int i = 0; i < 300; ++i) {
        GameRecord game = SomeRecordedGame(i);
        store->Record(game);
    }
    int i = 300, failed = 0;
    AgainstRepaint(state, board, [&] {
        GameRecord game = SomeRecordedGame(i++);
        failed += store->Record(game) ? 0 : 1;
    }, 0);
    if (failed > 0)
        state.SkipWithError(("not recorded: " + store->TakeMessage()).c_str());
    state.counters["board_w"] = board.Size().width();
    state.counters["board_h"] = board.Size().height();
}
BENCHMARK(BM_RecordOneGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Opening a store on disc, its checks included: arg 0 an empty one, arg 1 one of 10,000 games.
void BM_OpenStore(benchmark::State& state)
{
    StartingBoard board;
    ScratchFolder folder;
    const std::string path = folder / "games.sqlite";
    {
        auto store = GameStore::Open(path, "2026-12-16");
        for (int i = 0; state.range(0) == 1 && i < 10000; ++i) {
            GameRecord game = SomeRecordedGame(i);
            store->Record(game);
        }
    }
    std::unique_ptr<GameStore> store;
    AgainstRepaint(
        state, board,
        [&] {
            store = GameStore::Open(path, "2026-12-16");
            benchmark::DoNotOptimize(store->Recording());
        },
        0, [&] { store.reset(); });
    state.counters["games"] = state.range(0) == 1 ? 10000 : 0;
}
BENCHMARK(BM_OpenStore)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The banner's figures and the figures of a level over a store of 10,000 games.
void BM_FiguresOf10000Games(benchmark::State& state)
{
    StartingBoard board;
    ScratchFolder folder;
    auto store = GameStore::Open(folder / "games.sqlite", "2026-12-16");
    for (int i = 0; i < 10000; ++i) {
        GameRecord game = SomeRecordedGame(i);
        store->Record(game);
    }
    AgainstRepaint(state, board, [&] {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(store->DaysInARow("2026-12-16"));
            benchmark::DoNotOptimize(store->GamesOn("2026-12-16"));
            break;
        case 1: benchmark::DoNotOptimize(store->Progress("Easy", 30, "2026-12-16")); break;
        case 2: benchmark::DoNotOptimize(store->Games("Hard")); break;
        case 3: benchmark::DoNotOptimize(store->BestPerLevel()); break;
        }
    }, 0);
}
// Arg 0: days in a row and today's games (the banner); 1: a level's 30 days; 2: a level's games;
// 3: the best of each level.
BENCHMARK(BM_FiguresOf10000Games)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
