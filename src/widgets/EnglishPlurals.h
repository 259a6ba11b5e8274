#pragma once
// The program's own English for a count: a text written "%n day(s) in a row" for tr() with a count
// reads "1 day in a row" and "3 days in a row", by the one rule of the game's sentences (FillIn,
// which the screen reader's sentences follow too). A translation installed later (for another language, with its own plural
// forms) is asked first; this answers only what no translation did.

#include <QTranslator>

class EnglishPlurals : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
