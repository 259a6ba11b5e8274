#pragma once
// The message editor's message as a picture: the document's own drawing of the whole message (its
// characters with their fonts, colours and character background colours, its alignment and its
// embedded pictures), from the beginning of the message whatever the editor's scroll position.
//
// The render rectangle is the picture's size taken to twips (1440 per inch) at the editor's pixels
// per inch, with truncating division, and back to pixels: the message is laid out at that width
// (the editor's whole width, its scroll bar included, when the picture has the editor's size) and
// drawn over what the picture already holds; what does not fit above the rectangle's bottom is cut
// off. The document is laid out on a copy, so the editor's own layout is left alone.
//
// Characters without a colour of their own are black. A background of the document itself is not
// drawn: the colour behind the message is the picture's (white for the board, the editor's colour
// for saved and copied pictures).

#include <QColor>

#include "picture/Picture.h"

class QTextDocument;

// Draws the message onto the picture. A pixels-per-inch figure below 1 raises std::invalid_argument.
void RenderMessage(const QTextDocument& message, Picture& picture, int pixelsPerInch);

// A width x height picture filled with `background`, with the message drawn onto it.
Picture MessagePicture(const QTextDocument& message, int width, int height, const QColor& background,
                       int pixelsPerInch);
