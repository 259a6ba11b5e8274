/*
 * Holds the whole help as one English text and hands its translation to a text window. The text is
 * only marked for translation where it is defined; the constructor does the lookup, by the context
 * "TfrmHowToPlay" and the text itself, so both places have to name the same context. The
 * shortcuts, level sizes and score figures are written out as words here and follow no constant,
 * so a change to the rules or the menus needs a change to this text too.
 */
#include "FormHowToPlay.h"

#include <QCoreApplication>

namespace {

// The pieces join into a single string, and so into a single entry for the translators: a change
// to one word makes the old translation of the whole help unmatched, and the English text shows
// instead. The score rule as stated, worked through: 3 moves beyond the fewest, 1 peek and 20
// seconds beyond the allowance give 1000 - 30 - 50 - 40 = 880.
const char* const HowToPlayText = QT_TRANSLATE_NOOP(
    "TfrmHowToPlay",
    "The picture is cut into blocks, and the blocks are scrambled: some change places, some are turned. "
    "Put every block back in its place, the right way up, from memory.\n"
    "\n"
    "The game\n"
    "- Game \u203a New game\u2026 (Ctrl+N) chooses a level. The whole picture is shown with a countdown "
    "(\"Memorise: 7\") for the level's look time, then scrambled; Space, Enter or a click on the board "
    "starts at once.\n"
    "- The levels: Easy (3 x 3 blocks, no turns, 10 s look), Medium (4 x 4, turns, 8 s), Hard (6 x 6, "
    "turns, 5 s, no grid lines), Recall (4 x 4, no turns, face-down cells, 10 s) and Custom (1 to 10 rows "
    "and columns, turns or not, a look of 0 to 60 s, face-down cells or not).\n"
    "- Recall: every cell shows a plain face with its cell number until its block is home and upright; "
    "the block you drag or pick up shows itself.\n"
    "- A level with turns turns some blocks a quarter only where the cells are square; in oblong cells "
    "only half turns.\n"
    "- Grid \u203a Randomize scrambles at once, without or with turned blocks, and starts a game without "
    "a look.\n"
    "- The strip above the board shows the level, your moves against the fewest moves that would solve "
    "the board, the time since the scramble and your peeks.\n"
    "- Peeks: Game \u203a Look again (Ctrl+L) shows the whole picture once more; it, File \u203a Show "
    "Original Picture, Image \u203a Show Solution, Image \u203a Show Actual num and ticking File \u203a "
    "Grid Hint each count one peek while the game is scrambled.\n"
    "- The game is won when the board shows its picture again, every block home and upright. A banner "
    "gives the moves, the time, the peeks and the best of this run for the level, with Next level (one "
    "more row and column up to 10 x 10, then a look one second shorter, down to 2 s) and Again.\n"
    "- Each won game gets a score: 1000, less 10 for each move beyond the fewest, 50 for each peek and 2 "
    "for each second beyond the allowance (the look time and 3 seconds a block); never below 0. "
    "Game \u203a Results lists every game recorded with its score, the best per level of all time and of "
    "this run, and a chart of your progress day by day.\n"
    "- Game \u203a Training (Ctrl+T) plays five games whose difficulty follows you on a ladder of steps: a "
    "clean win (no peek, moves within the fewest plus a fifth, faster than your median at that step) takes "
    "you one step up; a game left, or won with three peeks or more, one step down. The strip counts the "
    "session's games, the banner says the step and what changed, and the next session starts where you "
    "stand. New game\u2026 leaves a session.\n"
    "- Game \u203a Pause (P or the Pause key) covers the board and stops the clock; any key or click goes "
    "on. Minimising the window pauses too.\n"
    "- Divide the picture yourself with the R (rows) and C (columns) boxes, or tick Rectangle, give a "
    "block width and height and press Divide; a new division ends the game under way.\n"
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
    "- R: turn the block a quarter clockwise (only while the cells are square); Shift+R: turn it half way "
    "round.\n"
    "- Menu key or Shift+F10: the cell's popup menu.\n"
    "- Ctrl+Z: undo a move; Ctrl+Y: redo it.\n"
    "- Ctrl+0: fit the board to the window; Ctrl+1: actual size; Ctrl++ and Ctrl+-: zoom in and out.\n"
    "- F10: the menu bar; F1: this help. Escape or Enter closes this window.");

}  // namespace

// The translation is looked up as the window is constructed, so a translator has to be installed
// before that; one installed later leaves the text of a window already made as it is. The title
// and the help text are separate entries in the same context.
TfrmHowToPlay::TfrmHowToPlay()
    : TextWindow("frmHowToPlay", QCoreApplication::translate("TfrmHowToPlay", "How to play"),
                 QCoreApplication::translate("TfrmHowToPlay", "How to play"),
                 QCoreApplication::translate("TfrmHowToPlay", HowToPlayText), {480, 560})
{
}
