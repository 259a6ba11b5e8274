/*
 * Draws the visible part of the board at the chosen scale. At full size the pixels are composed
 * straight from the board; at other sizes Shown keeps a scaled copy of the board in step with the
 * real one, and ComposedScaledBoard keeps that copy as a finished picture in which only changed
 * cells are redrawn. scaledValid_ and composedValid_ guard the two caches, and changed_ carries
 * the moved cells from the first to the second. Draw runs the steps in that order and writes
 * directly into the painter's image where it can.
 */
#include "BoardView.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "picture/Primitives.h"
#include "picture/QtPicture.h"

namespace {

// The pixel rows the painter writes to for `view`, when it paints straight into an image of 32-bit
// pixels (the window's back buffer, say) at one device pixel per pixel: the board can then be
// assembled in place. Nothing otherwise.
std::optional<PixelRows> RowsUnderPainter(QPainter& painter, const QRect& view)
{
    QPaintEngine* engine = painter.paintEngine();
    // The device type is checked before the cast below, which is only valid for a QImage.
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    // An opaque pixel has the same bits in all three formats. Opacity, another composition mode or
    // a device pixel ratio other than 1 would need the painter's own blending or scaling, which
    // direct writes bypass.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
         format != QImage::Format_ARGB32) ||
        image->devicePixelRatio() != 1.0 || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    // Only a shift by whole pixels can be turned into an offset in the image; scaling, rotation or
    // a fractional shift goes through the painter.
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return std::nullopt;
    const QRect onImage = view.translated(int(transform.dx()), int(transform.dy()));
    // The whole view must lie on the image, or the writes would run past its memory. The row
    // length must divide by 4 because the stride is counted in pixels.
    if (!image->rect().contains(onImage) || image->bytesPerLine() % 4 != 0)
        return std::nullopt;
    auto* first = reinterpret_cast<std::uint32_t*>(image->scanLine(onImage.top())) + onImage.left();
    return PixelRows{first, std::size_t(image->bytesPerLine() / 4), onImage.width(), onImage.height()};
}

}  // namespace

void BoardView::SetScale(double scale)
{
    // The lower bound keeps the scale above zero. Only a real change drops the scaled copy, so
    // setting the same scale again costs nothing.
    scale = std::clamp(scale, 1.0 / 1024, LargestScale);
    if (scale != scale_)
        scaledValid_ = false;
    scale_ = scale;
}

QSize BoardView::CellSize(const BoardModel& board) const
{
    if (scale_ == 1.0 || board.CellWidth() == 0 || board.CellHeight() == 0)
        return {board.CellWidth(), board.CellHeight()};
    // Sizes are cut down to whole pixels but never below 1: a 50-pixel cell at 2/3 becomes 33.
    // Since every cell is cut alike, the board can be a little smaller than its exact scaled size.
    return {std::max(1, int(board.CellWidth() * scale_)), std::max(1, int(board.CellHeight() * scale_))};
}

double BoardView::FitScale(const BoardModel& board, int lineWidth, QSize space)
{
    const double cellsWidth = double(board.Columns()) * board.CellWidth();
    const double cellsHeight = double(board.Rows()) * board.CellHeight();
    // A board without cells or pixels has nothing to fit and would divide by zero below.
    if (cellsWidth <= 0 || cellsHeight <= 0)
        return 1.0;
    // Grid lines keep their width at any scale, so they are taken off the space first. With 4
    // columns of 100 pixels, 1-pixel lines and 210 pixels of space, the scale is (210 - 4) / 400 =
    // 0.515; cells become 51 wide and take 4 * 52 = 208. The tighter of the two directions
    // decides, and a space smaller than the lines ends at the lower bound.
    const double across = (space.width() - double(board.Columns()) * lineWidth) / cellsWidth;
    const double down = (space.height() - double(board.Rows()) * lineWidth) / cellsHeight;
    // A hair under, so that the truncated cell sizes fit.
    return std::clamp(std::min(across, down) * (1 - 1e-9), 1.0 / 1024, LargestScale);
}

double BoardView::ZoomStep(const BoardModel& board, double scale, bool in)
{
    static constexpr double Steps[] = {1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 1.0 / 2,
                                       2.0 / 3,  1.0,      1.5,      2.0,      3.0,      4.0};
    // The tiny factor keeps a scale that equals a step up to rounding from being answered with
    // that same step. Below the smallest step the scale is returned unchanged, so zooming out
    // never enlarges.
    if (!in) {
        for (auto step = std::rbegin(Steps); step != std::rend(Steps); ++step)
            if (*step < scale * (1 - 1e-6))
                return *step;
        return std::min(scale, Steps[0]);
    }
    const double pictureArea = double(board.Columns()) * board.CellWidth() * board.Rows() * board.CellHeight();
    // Steps above 1.0 are allowed only while the scaled picture stays within 16,777,216 pixels, or
    // within its own size if that is larger. A 2000 x 1500 picture may go to 2.0 (12 million
    // pixels) but not to 3.0 (27 million), so the scale then stays as it is.
    const double largestArea = std::max(pictureArea, 16.0 * 1024 * 1024);
    for (const double step : Steps)
        if (step > scale * (1 + 1e-6))
            return step <= 1.0 || pictureArea * step * step <= largestArea ? step : scale;
    return scale;
}

BoardModel& BoardView::Shown(BoardModel& board)
{
    const QSize cell = CellSize(board);
    // When the cells keep their size, the real board is returned itself; Draw compares addresses
    // to see which of the two it got.
    if (cell == QSize(board.CellWidth(), board.CellHeight()))
        return board;
    // Sizes and counts are compared here, not pixels: a new picture with the same measurements is
    // noticed only if scaledValid_ has been cleared.
    if (!scaledValid_ || scaledFrom_ != QSize(board.CellWidth(), board.CellHeight()) ||
        scaled_.Rows() != board.Rows() || scaled_.Columns() != board.Columns() || scaled_.CellWidth() != cell.width() ||
        scaled_.CellHeight() != cell.height()) {
        scaled_.PuzzlePicture = ScaledBoardPicture(board, cell.width(), cell.height());
        scaled_.SetCounts(board.Rows(), board.Columns());
        // The copy starts in solved order, and the loop below then brings it to the real
        // arrangement. The composed picture is dropped too, as it shows the old pixels.
        scaled_.ResetBlockMap({board.Rows(), board.Columns(), false});
        scaledFrom_ = QSize(board.CellWidth(), board.CellHeight());
        scaledValid_ = true;
        composedValid_ = false;
    }
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            if (scaled_.At(r, c) != board.At(r, c)) {
                // Each block that differs is copied and its cell noted as column, row, so that
                // ComposedScaledBoard redraws just that cell.
                scaled_.SetBlock(r, c, board.At(r, c));
                changed_.push_back({c, r});
            }
    return scaled_;
}

namespace {

// The look's settings that a composed board depends on; numbers and faces are never kept.
bool SameLook(const BoardViewLook& a, const BoardViewLook& b)
{
    return a.lineWidth == b.lineWidth && a.linePixel == b.linePixel && a.wholePicture == b.wholePicture;
}

}  // namespace

// The scaled board composed whole and kept, its changed cells composed anew: a repaint is then a copy.
const Picture* BoardView::ComposedScaledBoard(const BoardViewLook& look)
{
    // Boards with numbers or face-down cells are composed afresh at each draw. Forgetting the
    // changed cells loses nothing, because the cleared composedValid_ forces a whole composition
    // next time.
    if ((look.numbers && look.numberMode != NoNumbers) || look.faceDown) {
        composedValid_ = false;
        changed_.clear();
        return nullptr;
    }
    const int line = std::max(look.lineWidth, 0);
    const PictureRect whole{0, 0, (scaled_.CellWidth() + line) * scaled_.Columns(),
                            (scaled_.CellHeight() + line) * scaled_.Rows()};
    // A different look or size makes the kept picture useless as a whole; otherwise only the cells
    // in changed_ are out of date.
    if (!composedValid_ || !SameLook(look, composedLook_) || composed_.Width() != whole.width ||
        composed_.Height() != whole.height) {
        ComposeBoardView(scaled_, composed_, whole, look);
        composedLook_ = look;
        composedValid_ = true;
    } else {
        for (const QPoint cell : changed_) {
            // The cell with the lines right of and below it.
            const PictureRect area{cell.x() * (scaled_.CellWidth() + line), cell.y() * (scaled_.CellHeight() + line),
                                   scaled_.CellWidth() + line, scaled_.CellHeight() + line};
            // These rows point into the kept picture, so the cell is redrawn in place, with the
            // full picture width as the stride. With 33-pixel cells and 1-pixel lines, column 2,
            // row 1 is the 34 x 34 area at left 68, top 34.
            const PixelRows rows{composed_.Row(area.top) + area.left, std::size_t(composed_.Width()), area.width,
                                 area.height};
            ComposeBoardView(scaled_, rows, area, look);
        }
    }
    changed_.clear();
    return &composed_;
}

void BoardView::Draw(BoardModel& fullBoard, QPainter& painter, const QRect& view, const QRect& content,
                     const BoardViewLook& look)
{
    // This must come before ComposedScaledBoard, which reads the scaled copy and the list of
    // changed cells left by Shown.
    BoardModel& board = Shown(fullBoard);
    const PictureRect area{content.left(), content.top(), content.width(), content.height()};
    // `view` is where to paint in the painter's coordinates and `content` the matching part of the
    // board, so both need the same size: direct rows are measured by the first, the fallback
    // picture by the second.
    const std::optional<PixelRows> underPainter = RowsUnderPainter(painter, view);
    if (underPainter.has_value() == false) {
        viewPicture_.SetSizeUninitialized(std::max(area.width, 0), std::max(area.height, 0));
    }
    const PixelRows rows = underPainter ? *underPainter : RowsOf(viewPicture_);
    const Picture* composed = &board != &fullBoard ? ComposedScaledBoard(look) : nullptr;
    if (composed) {
        // The background wherever the exposed area reaches beyond the board, then the board's part.
        const QRect board(0, 0, composed->Width(), composed->Height());
        const QRect shown = content.intersected(board);
        if (shown.isEmpty()) {
            FillRect(rows, {0, 0, rows.width, rows.height}, look.backgroundPixel);
        } else {
            // Each pixel written once: the board's part, then the background around it.
            const QRect part = shown.translated(-content.topLeft());
            CopyRect(*composed, {shown.left(), shown.top(), shown.width(), shown.height()}, rows, part.left(),
                     part.top());
            FillRect(rows, {0, 0, rows.width, part.top()}, look.backgroundPixel);
            FillRect(rows, {0, part.bottom() + 1, rows.width, rows.height - part.bottom() - 1}, look.backgroundPixel);
            FillRect(rows, {0, part.top(), part.left(), part.height()}, look.backgroundPixel);
            FillRect(rows, {part.right() + 1, part.top(), rows.width - part.right() - 1, part.height()},
                     look.backgroundPixel);
        }
    } else {
        // Straight from the picture: one pass over the exposed pixels.
        ComposeBoardView(board, rows, area, look);
    }
    // Rows taken from the painter's image already hold the result; only the fallback picture still
    // has to be drawn.
    if (!underPainter)
        painter.drawImage(view.topLeft(), ImageOf(viewPicture_));
}
