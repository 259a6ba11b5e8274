/*
 * Puts together what is said of a cell and of the game's events, as lists of text pieces that stay
 * unfilled until English() is called. The speech functions pair a text with its count and words;
 * CellSpeech() also reads the board to choose its pieces. English() runs every piece through
 * FillIn() and joins the results with nothing between them, so a piece that follows another brings
 * its own leading comma or semicolon. No state is kept between calls.
 */
#include "GameSpeech.h"

#include "BoardModel.h"

std::string FillIn(const std::string& text, int count, const std::vector<std::string>& words)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A placeholder that cannot be filled stays in the text as written: %n with a negative
        // count, or %3 when there are two words. Inserted words are not scanned again, so a level
        // named "%n" comes out unchanged.
        if (c == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' && count >= 0) {
                out += std::to_string(count);
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9' && std::size_t(next - '1') < words.size()) {
                out += words[std::size_t(next - '1')];
                ++i;
                continue;
            }
        }
        // A count of 0 takes the plural: "%n peek(s)" gives "0 peeks". With a negative count "(s)"
        // is left as it stands.
        if (c == '(' && count >= 0 && text.compare(i, 3, "(s)") == 0) {
            if (count != 1)
                out += 's';
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

std::string English(const Sentence& sentence)
{
    return FillIn(sentence.text, sentence.count, sentence.words);
}

std::string English(const Speech& speech)
{
    std::string text;
    for (const Sentence& sentence : speech)
        text += English(sentence);
    return text;
}

std::string CellName(int column, int row)
{
    return "C" + std::to_string(column + 1) + " R" + std::to_string(row + 1);
}

Speech CellSpeech(const BoardModel& board, int column, int row, bool faceDown, PickedCell picked)
{
    const std::string cell = CellName(column, row);
    Speech speech;
    if (faceDown) {
        speech.push_back({"%1: face down", -1, {cell}});
    } else {
        // At() takes the row first, while CellName() takes the column first.
        const BlockRef& block = board.At(row, column);
        speech.push_back({"%1: block of %2", -1, {cell, CellName(block.SourceCol, block.SourceRow)}});
        switch (block.Rotation) {
        case 90: speech.push_back({", turned a quarter counter-clockwise"}); break;
        case 180: speech.push_back({", turned half way"}); break;
        case 270: speech.push_back({", turned a quarter clockwise"}); break;
        default:
            // Reached for a block with none of the three turns above, so a block in its own cell
            // but turned is described by its turn and not called home.
            if (block.SourceCol == column && block.SourceRow == row)
                speech.push_back({", home"});
            break;
        }
    }
    // The default PickedCell is -1, -1; a cell that IsCell() rejects adds nothing.
    if (board.IsCell(picked.column, picked.row))
        speech.push_back({", picked up %1", -1, {CellName(picked.column, picked.row)}});
    return speech;
}

Speech LookStartSpeech(const std::string& level, int seconds)
{
    return {{"%1: memorise the picture: %n second(s)", seconds, {level}}};
}

Speech LookAgainSpeech(int seconds, int peeks)
{
    return {{"Look again: %n second(s)", seconds}, {"; %n peek(s) so far", peeks}};
}

Speech LookOverSpeech()
{
    return {{"The look is over: the board is yours again"}};
}

Speech ScrambledSpeech(int blocks, bool faceDown)
{
    Speech speech{{"%n block(s) scrambled", blocks}};
    if (faceDown)
        speech.push_back({"; each cell is face down until its block is home and upright"});
    return speech;
}

Speech PeekSpeech(int peeks)
{
    return {{"%n peek(s) so far", peeks}};
}

Speech WinSpeech(int moves, int fewest, int peeks, bool newBest, const std::string& level)
{
    Speech speech{{"Solved in %n move(s)", moves}, {"; the fewest was %n", fewest}, {"; %n peek(s)", peeks}};
    if (newBest)
        speech.push_back({"; a new best for %1", -1, {level}});
    return speech;
}

Speech UnsolvedSpeech()
{
    return {{"Not solved any more: the game goes on"}};
}

Speech PausedSpeech()
{
    return {{"Paused"}};
}

Speech GoOnSpeech()
{
    return {{"The game goes on"}};
}
