#pragma once
// "How to play" (Help menu, F1): the rules, the keys and the mouse actions of the board.

#include "widgets/TextWindow.h"

class TfrmHowToPlay : public TextWindow {
public:
    TfrmHowToPlay();
};
