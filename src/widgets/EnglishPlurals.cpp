#include "EnglishPlurals.h"

#include <string_view>

#include "game/GameSpeech.h"

QString EnglishPlurals::translate(const char*, const char* sourceText, const char*, int n) const
{
    if (n < 0 || !sourceText || std::string_view(sourceText).find("(s)") == std::string_view::npos)
        return {};
    // The count goes in as the game's sentences put it; the other marks stay for arg().
    return QString::fromStdString(FillIn(sourceText, n, {}));
}
