#include "FormHowToPlay.h"

namespace {

const char* const HowToPlayText =
    "The picture is cut into blocks, and the blocks are scrambled: some change places, some are turned. "
    "Put every block back in its place, the right way up, from memory.\n"
    "\n"
    "The game\n"
    "- Divide the picture with the R (rows) and C (columns) boxes, or tick Rectangle, give a block width "
    "and height and press Divide.\n"
    "- Game \u203a New game\u2026 shows the picture for a few seconds before scrambling it; Grid \u203a Randomize "
    "scrambles it at once, without or with turned blocks.\n"
    "- The status bar counts your moves and the time since the scramble. The game is won when every block is "
    "home and upright.\n"
    "\n"
    "The mouse\n"
    "- Drag a cell onto another cell to swap their blocks.\n"
    "- Right-click a cell to turn its block (quarter turns only while the cells are square), or to save, "
    "replace or fill the block.\n"
    "\n"
    "The keys\n"
    "- Arrow keys: move the current cell.\n"
    "- Space or Enter: pick up the block of the current cell; again on another cell: swap the two blocks.\n"
    "- Escape: put the picked block down.\n"
    "- R: turn the block a quarter clockwise; Shift+R: turn it half way round.\n"
    "- Menu key or Shift+F10: the cell's popup menu.\n"
    "- Ctrl+Z: undo a move; Ctrl+Y: redo it.\n"
    "- F10: the menu bar; F1: this help.";

}  // namespace

TfrmHowToPlay::TfrmHowToPlay() : TextWindow("frmHowToPlay", "How to play", "How to play", HowToPlayText, {480, 500})
{
}
