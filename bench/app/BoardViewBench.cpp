// Repaints of the board in a 1920 x 1080 view, beside QPainter::drawImage of a picture of the view's
// size in the same run: pixel for pixel, and fitted to the view. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>

#include "../AgainstMemcpy.h"
#include "../BenchPictures.h"
#include "../OffscreenMain.h"
#include "game/BoardRendering.h"
#include "app/FormMain.h"
#include "app/GridPicture.h"
#include "exchange/JpegCodec.h"
#include "game/SavedGame.h"
#include "picture/QtPicture.h"
#include "support/ScriptedDesktop.h"

namespace {

constexpr int ViewWidth = 1920;
constexpr int ViewHeight = 1080;

void BM_DrawImageBaseline(benchmark::State& state)
{
    Picture photo = PhotoLikePicture(ViewWidth, ViewHeight);
    const QImage source = ImageOf(photo);
    QImage view(ViewWidth, ViewHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&view);
        painter.drawImage(0, 0, source);
    }
}
BENCHMARK(BM_DrawImageBaseline)->Unit(benchmark::kMillisecond);

// A 6000 x 4000 photograph on the board in 100 x 100 cells of 60 x 40, or in square cells of 40 x 40
// (150 columns).
void PhotoOnBoard(TfrmMain& frm, bool squareCells)
{
    frm.Board.PuzzlePicture = PhotoLikePicture(6000, 4000);
    frm.SetNewPicture();
    if (squareCells) {
        // The column control stops at 100: square cells come from a division by their size.
        frm.cbsquares->setChecked(true);
        frm.speRectW->setValue(40);
        frm.speRectH->setValue(40);
        frm.spbuttonGO->click();
    } else {
        frm.seRow->setValue(100);
        frm.seColumn->setValue(100);
    }
}

// A 6000 x 4000 picture. Arg 0: 100 x 100 cells of 60 x 40 in solved order; arg 1: the same
// scrambled; arg 2: square cells of 40 x 40 (150 columns) scrambled with turns; arg 3: arg 1 in the
// middle of a drag, the picked cell and the target marked; arg 4: arg 2 without turns, to tell the
// turns' share from the cell size's.
void BM_FullBoardRepaint(benchmark::State& state)
{
    ScriptedDesktop desktop;
    TfrmMain frm(desktop);
    frm.show();
    QApplication::processEvents();
    const bool squareCells = state.range(0) == 2 || state.range(0) == 4;
    PhotoOnBoard(frm, squareCells);
    // Larger than the screen, the picture opened fitted: this is the board pixel for pixel. The window
    // is sized after the first showing, which gives it its own size, and after the picture, which fits
    // it to the screen.
    frm.mnuActualSizeClick();
    frm.resize(ViewWidth + 100, ViewHeight + 200);
    QApplication::processEvents();
    frm.Random() = RandomGenerator(1);
    if (state.range(0) == 2)
        frm.menuWRotationClick();
    else if (state.range(0) > 0)
        frm.menuNorotationClick();
    if (state.range(0) == 3)
        frm.gridPicture->SetMarks({3, 4}, {10, 12});
    QWidget* viewport = frm.gridPicture->viewport();
    if (squareCells && (frm.Board.Columns() != 150 || !frm.Board.SquareCells())) {
        state.SkipWithError("the board is not 150 columns of square cells");
        return;
    }
    if (viewport->width() < ViewWidth || viewport->height() < ViewHeight) {
        state.SkipWithError("the view is smaller than 1920 x 1080");
        return;
    }
    QImage view(ViewWidth, ViewHeight, QImage::Format_RGB32);
    const QRegion area(0, 0, ViewWidth, ViewHeight);
    for (auto _ : state)
        viewport->render(&view, QPoint(), area, QWidget::RenderFlags());
}
BENCHMARK(BM_FullBoardRepaint)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

double Milliseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The board of a 6000 x 4000 picture fitted to the view of a 1920 x 1080 window, each repaint right
// after one QPainter::drawImage of a picture of the view's size into the same image (the baseline).
// Arg 0: 100 x 100 cells scrambled; arg 1: square cells of 40 x 40 (150 columns) scrambled with turns;
// arg 2: the scramble and the first repaint after it (the end of the look), at most 50 ms.
void BM_FittedBoardRepaint(benchmark::State& state)
{
    ScriptedDesktop desktop;
    TfrmMain frm(desktop);
    frm.show();
    QApplication::processEvents();
    PhotoOnBoard(frm, state.range(0) == 1);
    frm.resize(ViewWidth, ViewHeight);
    QApplication::processEvents();
    QWidget* viewport = frm.gridPicture->viewport();
    frm.mnuFitClick();
    frm.Random() = RandomGenerator(1);
    if (state.range(0) == 1)
        frm.menuWRotationClick();
    else
        frm.menuNorotationClick();
    QImage view(viewport->size(), QImage::Format_RGB32);
    Picture photo = PhotoLikePicture(view.width(), view.height());
    const QImage baselinePicture = ImageOf(photo);
    const QRegion area(viewport->rect());
    viewport->render(&view, QPoint(), area, QWidget::RenderFlags());  // the scaled copy, made once
    if (frm.ViewScale() >= 0.5 || frm.ViewScale() < 0.2 || viewport->width() < ViewWidth - 50) {
        state.SkipWithError("the board is not fitted to the view");
        return;
    }
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&view);
            painter.drawImage(0, 0, baselinePicture);
        }
        const auto middle = std::chrono::steady_clock::now();
        if (state.range(0) == 2)
            frm.menuNorotationClick();
        viewport->render(&view, QPoint(), area, QWidget::RenderFlags());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(Milliseconds(middle, end) / 1000);
        baseline += Milliseconds(start, middle);
        ours += Milliseconds(middle, end);
    }
    const double n = double(state.iterations());
    state.counters["scale"] = frm.ViewScale();
    state.counters["ours_ms"] = ours / n;
    state.counters["baseline_ms"] = baseline / n;
    state.counters["ratio"] = ours / baseline;
    if (state.range(0) == 2)
        state.counters["target_ms"] = 50;
    else
        state.counters["target"] = 3;
}
BENCHMARK(BM_FittedBoardRepaint)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The scaled copy of a 6000 x 4000 picture for the fitted view of 100 x 100 cells (cells of 60 x 40
// shown as 18 x 12), each made right after one decode of the same picture as a JPEG file (the
// baseline).
void BM_ScaledBoardPicture(benchmark::State& state)
{
    BoardModel board;
    board.PuzzlePicture = PhotoLikePicture(6000, 4000);
    board.SetCounts(100, 100);
    board.ResetBlockMap({100, 100, false});
    const std::vector<unsigned char> file = EncodeJpeg(board.PuzzlePicture, JpegScan::Sequential, "photo.jpg");
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(DecodeJpeg(file.data(), file.size(), "photo.jpg"));
        const auto middle = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ScaledBoardPicture(board, 18, 12));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(Milliseconds(middle, end) / 1000);
        baseline += Milliseconds(start, middle);
        ours += Milliseconds(middle, end);
    }
    state.counters["ours_ms"] = ours / double(state.iterations());
    state.counters["baseline_ms"] = baseline / double(state.iterations());
    state.counters["ratio"] = ours / baseline;
    state.counters["target"] = 1;
}
BENCHMARK(BM_ScaledBoardPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Keeping the game after a move, on the board as it starts (the built-in picture in 4 x 3 cells, the
// window at its first size) scrambled into a game: each turn of a block by the player is followed by one
// repaint of the whole board (the baseline) and by the keeping, timed apart; the figure is the median of
// the keepings over the median of the repaints. Arg 0: what the move waits for, the game's snapshot and
// its hand-over to the keeper's thread, at most 0.2 repaints, both timed as the window thread's own
// processor time (a busy machine disturbs it less, and the keeper's thread may take the processor
// meanwhile); arg 1: the text file written through (formatted, written, flushed to the disc and
// renamed), which the keeper's thread does meanwhile, on the wall clock.
void BM_KeepGameAfterMove(benchmark::State& state)
{
    QTemporaryDir folder;
    qputenv("XDG_STATE_HOME", folder.path().toLocal8Bit());
    ScriptedDesktop desktop;
    TfrmMain frm(desktop);
    frm.show();
    QApplication::processEvents();
    frm.Random() = RandomGenerator(1);
    frm.menuNorotationClick();
    QWidget* viewport = frm.gridPicture->viewport();
    QImage view(viewport->size(), QImage::Format_RGB32);
    const QRegion area(viewport->rect());
    SavedGameKeeper keeper((folder.path() + "/bench/").toStdString());
    const bool through = state.range(0) == 1;
    if (!frm.Game().Snapshot()) {
        state.SkipWithError("no game in progress");
        return;
    }
    const BenchClock clock = through ? BenchClock::Wall : BenchClock::ThreadCpu;
    std::vector<double> ours, baseline;
    for (auto _ : state) {
        frm.RotateCell(1, 1, 180);
        const double start = BenchSeconds(clock);
        viewport->render(&view, QPoint(), area, QWidget::RenderFlags());
        const double middle = BenchSeconds(clock);
        keeper.Keep(frm.Board.PuzzlePicture, "built-in", frm.Game().GamesStarted(), frm.Game().Snapshot());
        if (through)
            keeper.Flush();
        const double end = BenchSeconds(clock);
        if (!through)
            keeper.Flush();  // the thread's writing kept out of the next figures
        state.SetIterationTime(end - middle);
        baseline.push_back((middle - start) * 1000);
        ours.push_back((end - middle) * 1000);
    }
    state.counters["ours_ms"] = Median(ours);
    state.counters["repaint_ms"] = Median(baseline);
    state.counters["ratio"] = Median(ours) / Median(baseline);
    if (!through)
        state.counters["target"] = 0.2;
}
BENCHMARK(BM_KeepGameAfterMove)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
