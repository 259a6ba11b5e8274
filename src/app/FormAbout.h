#pragma once
// "About" (Help menu): the program's name and version, its licence, and the author and licence of
// the built-in picture.

#include "widgets/TextWindow.h"

class TfrmAbout : public TextWindow {
public:
    // The version is the application's, as `jigsaw --version` gives it.
    TfrmAbout();
};
