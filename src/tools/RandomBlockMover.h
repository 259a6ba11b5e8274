#pragma once
// The random block mover without its window: a rectangle is dragged out of a copy of the board's
// picture ("draw"), then follows the pointer, trading places with the area under it ("move"), until
// a click drops it. Every mouse event returns the areas of the picture to show again, so that the
// window repaints only those.

#include <optional>
#include <vector>

#include "picture/Picture.h"

// Which radio button is checked.
enum class MoverMode { Neural, Draw, Move };

class RandomBlockMover {
public:
    // The working picture, the picture as of the last drop (or as opened), the pixels of the last
    // selected rectangle, and that rectangle (it may reach past the picture).
    const Picture& MoverPicture() const { return picture_; }
    const Picture& MoverBackground() const { return background_; }
    const Picture& MoverBlock() const { return block_; }
    PictureRect MoverSelection() const { return selection_; }
    bool Selecting() const { return selecting_; }
    bool Floating() const { return floating_; }
    // The dotted outline the window draws over the picture while a rectangle is dragged. The outline
    // never becomes part of the picture.
    std::optional<PictureRect> Outline() const;

    // The window is shown: the working picture and the background become copies of the board's
    // picture; no drag is under way. The block, the selection and floating stay as they were.
    void Show(const Picture& puzzlePicture);
    // "Neural" is clicked: a drag under way is forgotten.
    std::vector<PictureRect> NeuralClicked();

    // Mouse events at picture point (x, y).
    std::vector<PictureRect> MouseDown(MoverMode mode, int x, int y);
    std::vector<PictureRect> MouseMove(MoverMode mode, int x, int y);
    std::vector<PictureRect> MouseUp();

private:
    // Puts back from the background every area where the picture may differ from it, except those
    // about to be written whole.
    void RestoreFromBackground(std::vector<PictureRect>& changed, PictureRect keep1, PictureRect keep2);
    std::vector<PictureRect> OutlineAreas() const;

    Picture picture_;
    Picture background_;
    Picture block_;
    PictureRect selection_;
    int anchorX_ = -1;
    int anchorY_ = -1;
    bool selecting_ = false;
    bool firstMove_ = false;
    bool floating_ = false;
    // Where the picture may differ from the background: the selection's place and the block's place
    // of the last pointer step, clipped to the picture.
    std::vector<PictureRect> dirty_;
};
