/*
 * Each Execute hands the desktop's dialog the choice kept so far and overwrites it only when a new
 * one comes back, so a cancel leaves the earlier choice standing.
 */
#include "SharedDialogs.h"

bool ColorDialog::Execute(QWidget* parent)
{
    const std::optional<QColor> chosen = desktop_.ChooseColor(parent, Color);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

FontDialog::FontDialog(Desktop& desktop) : FontColor(255, 255, 0), desktop_(desktop)
{
    Font.setFamily("Arial");
    Font.setBold(true);
    Font.setPixelSize(20);
}

bool FontDialog::Execute(QWidget* parent)
{
    const std::optional<FontChoice> chosen = desktop_.ChooseFont(parent, {Font, FontColor});
    if (!chosen)
        return false;
    Font = chosen->font;
    FontColor = chosen->color;
    return true;
}
