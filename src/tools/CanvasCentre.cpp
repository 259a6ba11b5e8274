/*
 * Centres a picture by copying it in at half the spare width and height, after turning down a
 * canvas too small to hold it.
 */
#include "CanvasCentre.h"

#include "picture/Primitives.h"

std::optional<Picture> CentreInCanvas(const Picture& picture, int canvasWidth, int canvasHeight)
{
    const int width = picture.Width();
    const int height = picture.Height();
    if (canvasWidth < width || canvasHeight < height)
        return std::nullopt;
    Picture canvas(canvasWidth, canvasHeight);
    CopyRect(picture, {0, 0, width, height}, canvas, (canvasWidth - width) / 2, (canvasHeight - height) / 2);
    return canvas;
}
