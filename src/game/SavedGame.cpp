/*
 * Keeps one unfinished game in a folder as two files, a line-based text and a PNG of the picture,
 * and takes it up again later. FormatSavedGame() and ParseSavedGame() are mirror images, and the
 * picture's hash and size in the text tie the two files together. FindSavedGame() reads both, has
 * SavedGameMisfit() compare them, and sets aside a game that fails. During play
 * SavedGameKeeper::Keep() leaves the newest picture and state in slots guarded by a mutex, and the
 * thread in Run() empties them and does the file work. The picture has to be written before its
 * text, because the text needs the hash that writing the picture returns.
 */
#include "SavedGame.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "BlockHashes.h"
#include "TrainingLadder.h"
#include "exchange/FileAside.h"
#include "exchange/PictureFiles.h"
#include "exchange/PngCodec.h"
#include "picture/PixelHash.h"
#include "records/GameRecorder.h"

namespace {

// Version 2 names the picture, version 3 adds the training step; a file of version 1 (without the name)
// or 2 (without the step) is still taken up.
constexpr const char* FirstLine = "jigsaw unfinished game 3";
constexpr const char* FirstLinePrefix = "jigsaw unfinished game ";
// The newest version ParseSavedGame() accepts. It has to match the digit at the end of FirstLine,
// or the program would refuse its own files.
constexpr int Version = 3;

// Reads one line "key values…" of the text, in order.
class LineReader {
public:
    explicit LineReader(std::string text) : text_(std::move(text)) {}

    // Returns the line with its key already consumed, ready for Read(). Lines have to be asked for
    // in the order they were written, and a last line without its line break counts as cut off.
    std::istringstream Next(const char* key)
    {
        if (position_ >= text_.size())
            throw std::runtime_error(std::string("it ends before its \"") + key + "\" line");
        const std::size_t end = text_.find('\n', position_);
        if (end == std::string::npos)
            throw std::runtime_error(std::string("it ends in the middle of its \"") + key + "\" line");
        std::istringstream line(text_.substr(position_, end - position_));
        position_ = end + 1;
        std::string word;
        if (!(line >> word) || word != key)
            throw std::runtime_error(std::string("its \"") + key + "\" line is missing");
        return line;
    }

    // The rest of the line "key …" verbatim (after the key and one space).
    std::string NextText(const char* key)
    {
        // Compares the text directly instead of extracting words, so spaces inside or at the start
        // of a name survive, and an empty name ("name " and a line break) gives an empty string.
        const std::string start = std::string(key) + ' ';
        if (text_.compare(position_, start.size(), start) != 0)
            throw std::runtime_error(std::string("its \"") + key + "\" line is missing");
        const std::size_t end = text_.find('\n', position_);
        if (end == std::string::npos)
            throw std::runtime_error(std::string("it ends in the middle of its \"") + key + "\" line");
        std::string rest = text_.substr(position_ + start.size(), end - position_ - start.size());
        position_ = end + 1;
        return rest;
    }

    bool AtEnd() const { return position_ == text_.size(); }

private:
    const std::string text_;
    std::size_t position_ = 0;
};

// A whole number between low and high, read from the line.
template <typename Number>
Number Read(std::istringstream& line, const char* what, Number low, Number high)
{
    // long long holds every value of the types read here (int, 64-bit times, unsigned 32-bit
    // cells), so the range is checked before the value is narrowed. A number too long for long
    // long makes the extraction fail and is refused as well.
    long long value = 0;
    if (!(line >> value) || value < (long long)(low) || value > (long long)(high))
        throw std::runtime_error(std::string("its ") + what + " is missing or out of range");
    return Number(value);
}

void LineEnds(std::istringstream& line, const char* key)
{
    // Trailing spaces are accepted; any further word is not.
    std::string more;
    if (line >> more)
        throw std::runtime_error(std::string("its \"") + key + "\" line says more than it should");
}

constexpr int Largest = std::numeric_limits<int>::max();
// 2^50 milliseconds is about 35,000 years, and leaves ample room below the 64-bit limit for adding
// to a time that was read.
constexpr std::int64_t LargestTime = std::int64_t(1) << 50;

std::string Path(const std::string& folder, const char* name)
{
    return (std::filesystem::path(folder) / name).string();
}

void MakeFolder(const std::string& folder)
{
    // A folder that already exists is no error here, so this can be called before every write.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error("The unfinished game cannot be kept: the folder \"" + folder +
                                 "\" cannot be made (" + error.message() + ").");
}

// A picture's name on one line: a backslash, a line break and a carriage return escaped.
std::string EscapeName(const std::string& name)
{
    // The backslash itself has to be escaped, or a name holding a real backslash followed by "n"
    // would come back with a line break. Without the other two escapes a name could break the
    // one-line layout that LineReader relies on.
    std::string out;
    for (const char c : name) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string UnescapeName(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end yields '\0', which matches none of the escapes and is
        // reported as damage.
        const char next = ++i < text.size() ? text[i] : '\0';
        if (next == '\\')
            out += '\\';
        else if (next == 'n')
            out += '\n';
        else if (next == 'r')
            out += '\r';
        else
            throw std::runtime_error("its picture's name is damaged");
    }
    return out;
}

}  // namespace

std::string SavedGameFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // Only an absolute path is accepted; a relative or empty value falls through to the folder
    // under HOME.
    if (state && state[0] == '/')
        return std::string(state) + "/jigsaw/";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/state/jigsaw/";
}

std::string FormatSavedGame(const SavedGame& saved)
{
    const GameSnapshot& game = saved.game;
    const GameLevel& level = game.level;
    const BoardArrangement& board = game.arrangement;
    std::ostringstream text;
    char hash[17];
    // Sixteen digits with leading zeros, plus the terminating zero, fill the 17 characters.
    // ParseSavedGame() insists on exactly 16 digits, so the padding matters.
    std::snprintf(hash, sizeof hash, "%016llx", (unsigned long long)saved.pictureHash);
    // ParseSavedGame() reads these lines and their values in exactly this order. A change here
    // needs the same change there, and a new version number if older files are still to be read.
    text << FirstLine << '\n'
         << "picture " << hash << ' ' << saved.pictureWidth << ' ' << saved.pictureHeight << '\n'
         << "name " << EscapeName(saved.pictureName) << '\n'
         << "level " << int(level.kind) << ' ' << level.rows << ' ' << level.columns << ' ' << int(level.turns) << ' '
         << level.lookSeconds << ' ' << int(level.faceDown) << ' ' << int(level.gridLines) << '\n'
         << "phase " << (game.phase == GamePhase::Looking ? "looking" : "playing") << ' ' << int(game.firstLook) << '\n'
         << "clock " << game.milliseconds << ' ' << game.lookMillisecondsLeft << '\n'
         << "moves " << game.moves << ' ' << game.fewest << '\n'
         << "peeks " << game.peeks << '\n'
         << "training " << game.trainingStep << '\n'
         << "division " << board.rows << ' ' << board.columns << ' ' << board.cellWidth << ' ' << board.cellHeight << '\n'
         << "cells";
    // Each cell brings its own leading space, which is why "cells" above is written without one.
    for (const std::uint32_t cell : board.cells)
        text << ' ' << cell;
    text << "\nend\n";
    return text.str();
}

SavedGame ParseSavedGame(const std::string& text)
{
    const std::string prefix = FirstLinePrefix;
    int version = 0;
    // Compares the whole first line: the prefix, one digit and the line break, hence the 2. A
    // version of two digits would need another length here and where the reader starts below.
    for (int v = 1; v <= Version && version == 0; ++v)
        if (text.compare(0, prefix.size() + 2, prefix + std::to_string(v) + "\n") == 0)
            version = v;
    if (version == 0)
        throw std::runtime_error("it is not an unfinished game of this program");
    const bool named = version >= 2;
    LineReader reader(text.substr(prefix.size() + 2));
    SavedGame saved;
    GameSnapshot& game = saved.game;
    {
        std::istringstream line = reader.Next("picture");
        std::string hash;
        // With exactly 16 lower-case hexadecimal digits, std::stoull can neither overflow 64 bits
        // nor stop early.
        if (!(line >> hash) || hash.size() != 16 || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::runtime_error("its picture's hash is missing or damaged");
        saved.pictureHash = std::stoull(hash, nullptr, 16);
        saved.pictureWidth = Read(line, "picture width", 1, Largest);
        saved.pictureHeight = Read(line, "picture height", 1, Largest);
        LineEnds(line, "picture");
    }
    if (named)
        saved.pictureName = UnescapeName(reader.NextText("name"));
    {
        std::istringstream line = reader.Next("level");
        GameLevel& level = game.level;
        level.kind = GameLevelKind(Read(line, "level", 0, int(GameLevelKind::Custom)));
        level.rows = Read(line, "level's rows", 1, Largest);
        level.columns = Read(line, "level's columns", 1, Largest);
        level.turns = Read(line, "level's turns", 0, 1) != 0;
        level.lookSeconds = Read(line, "level's look", 0, GameLevel::LongestLookSeconds);
        level.faceDown = Read(line, "level's faces", 0, 1) != 0;
        level.gridLines = Read(line, "level's grid lines", 0, 1) != 0;
        LineEnds(line, "level");
    }
    {
        std::istringstream line = reader.Next("phase");
        std::string phase;
        line >> phase;
        if (phase != "looking" && phase != "playing")
            throw std::runtime_error("its phase is neither looking nor playing");
        game.phase = phase == "looking" ? GamePhase::Looking : GamePhase::Playing;
        game.firstLook = Read(line, "first look", 0, 1) != 0;
        if (game.firstLook && game.phase != GamePhase::Looking)
            throw std::runtime_error("it is in its first look without looking");
        LineEnds(line, "phase");
    }
    {
        std::istringstream line = reader.Next("clock");
        game.milliseconds = Read(line, "clock", std::int64_t(0), LargestTime);
        game.lookMillisecondsLeft = Read(line, "look's time left", std::int64_t(0), LargestTime);
        LineEnds(line, "clock");
    }
    {
        std::istringstream line = reader.Next("moves");
        game.moves = Read(line, "moves", 0, Largest);
        game.fewest = Read(line, "fewest moves", 0, Largest);
        LineEnds(line, "moves");
    }
    {
        std::istringstream line = reader.Next("peeks");
        game.peeks = Read(line, "peeks", 0, Largest);
        LineEnds(line, "peeks");
    }
    // For an older file trainingStep keeps the value a new GameSnapshot has.
    if (version >= 3) {
        std::istringstream line = reader.Next("training");
        game.trainingStep = Read(line, "training step", 0, TrainingSteps);
        LineEnds(line, "training");
    }
    BoardArrangement& board = game.arrangement;
    {
        std::istringstream line = reader.Next("division");
        board.rows = Read(line, "rows", 1, Largest);
        board.columns = Read(line, "columns", 1, Largest);
        board.cellWidth = Read(line, "cell width", 1, Largest);
        board.cellHeight = Read(line, "cell height", 1, Largest);
        LineEnds(line, "division");
        // At most a block per pixel of the picture: checked before the cells are read.
        if (std::int64_t(board.rows) * board.columns > std::int64_t(saved.pictureWidth) * saved.pictureHeight)
            throw std::runtime_error("it has more blocks than its picture has pixels");
    }
    {
        std::istringstream line = reader.Next("cells");
        // The check above has bounded this product by the number of pixels, so a damaged division
        // line cannot ask for more cells than that. Should the memory still not suffice,
        // FindSavedGame() handles std::bad_alloc.
        const std::size_t count = std::size_t(board.rows) * std::size_t(board.columns);
        board.cells.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            board.cells.push_back(Read(line, "cell", std::uint32_t(0), std::numeric_limits<std::uint32_t>::max()));
        LineEnds(line, "cells");
    }
    // The closing line shows that the text was not cut short after its cells.
    reader.Next("end");
    if (!reader.AtEnd())
        throw std::runtime_error("it goes on after its end");
    return saved;
}

std::string SavedGameMisfit(const SavedGame& saved, const Picture& picture)
{
    // Returns the reason as a phrase that FindSavedGame() puts into its message, or an empty
    // string when all fits. The cheap comparisons come first, and hashing all the pixels comes
    // last.
    if (picture.Width() != saved.pictureWidth || picture.Height() != saved.pictureHeight)
        return "its picture is not the size it was";
    const BoardArrangement& board = saved.game.arrangement;
    // The blocks may cover less than the picture: 3 columns of 33 pixels fit a width of 100. The
    // products are taken in 64 bits because two large int values could overflow.
    if (std::int64_t(board.columns) * board.cellWidth > picture.Width() ||
        std::int64_t(board.rows) * board.cellHeight > picture.Height())
        return "its blocks do not fit its picture";
    const std::size_t count = std::size_t(board.rows) * std::size_t(board.columns);
    if (board.cells.size() != count)
        return "it does not have a block for every cell";
    // There are as many entries as blocks, so if every home is in range and none comes twice,
    // every block is present exactly once.
    std::vector<bool> seen(count, false);
    for (const std::uint32_t cell : board.cells) {
        // The upper bits are the block's home index, the low two its turn. 22 is 5 * 4 + 2: block
        // 5 with turn 2.
        const std::size_t home = cell >> 2;
        if (home >= count || seen[home])
            return "its cells do not hold every block once";
        seen[home] = true;
        // An odd turn is a quarter either way and swaps width and height, so it needs a square
        // cell. Turn 2, as in 22, is allowed in any cell; turn 3, as in 23, is not.
        if ((cell & 1) != 0 && board.cellWidth != board.cellHeight)
            return "it turns a block a quarter in an oblong cell";
    }
    if (HashOfPicture(picture) != saved.pictureHash)
        return "its picture is not the one it was played on";
    return {};
}

void WriteSavedGameState(const std::string& folder, const SavedGame& saved)
{
    MakeFolder(folder);
    const std::string text = FormatSavedGame(saved);
    try {
        ReplaceFileContents(Path(folder, SavedGameStateName), reinterpret_cast<const unsigned char*>(text.data()),
                            text.size());
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string("The unfinished game cannot be kept: ") + failure.what());
    }
}

std::uint64_t WriteSavedGamePicture(const std::string& folder, const Picture& picture)
{
    MakeFolder(folder);
    const std::string path = Path(folder, SavedGamePictureName);
    try {
        const std::vector<unsigned char> bytes = EncodePng(picture, path);
        ReplaceFileContents(path, bytes.data(), bytes.size());
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string("The unfinished game cannot be kept: ") + failure.what());
    }
    // Taken from the picture itself, not from the PNG bytes, with the same function
    // SavedGameMisfit() applies to the decoded picture.
    return HashOfPicture(picture);
}

void RemoveSavedGame(const std::string& folder)
{
    // Errors are dropped, so removing a game that is not there, or only half there, is no failure.
    std::error_code ignored;
    // The text first: a picture without its text is no kept game.
    std::filesystem::remove(Path(folder, SavedGameStateName), ignored);
    std::filesystem::remove(Path(folder, SavedGamePictureName), ignored);
}

// Has three outcomes: nothing found gives neither game nor message, a good game comes without a
// message, and a faulty one gives only a message.
FoundGame FindSavedGame(const std::string& folder, const std::string& today)
{
    const std::string statePath = Path(folder, SavedGameStateName);
    const std::string picturePath = Path(folder, SavedGamePictureName);
    std::error_code error;
    if (!std::filesystem::exists(statePath, error)) {
        // A picture left alone (the program ended between the two writes of a new game) is no game.
        std::filesystem::remove(picturePath, error);
        return {};
    }
    std::string fault;
    try {
        const std::vector<unsigned char> bytes = ReadWholeFile(statePath);
        const SavedGame saved = ParseSavedGame(std::string(bytes.begin(), bytes.end()));
        if (!std::filesystem::exists(picturePath, error))
            throw std::runtime_error("its picture is missing");
        const std::vector<unsigned char> pictureBytes = ReadWholeFile(picturePath);
        Picture picture = DecodePng(pictureBytes.data(), pictureBytes.size(), picturePath);
        // A misfit returned here and a failure thrown by reading, parsing or decoding end in the
        // same variable and share the handling below.
        fault = SavedGameMisfit(saved, picture);
        if (fault.empty())
            return {ResumableGame{saved.game, std::move(picture), saved.pictureName}, {}};
    } catch (const std::bad_alloc&) {
        // This handler has to stand before the one for std::exception, from which std::bad_alloc
        // derives.
        fault = "there is not enough memory for it";
    } catch (const std::exception& failure) {
        fault = failure.what();
        // The fault goes between parentheses in the middle of a sentence, so a closing full stop
        // is taken off.
        while (!fault.empty() && (fault.back() == '.' || fault.back() == ' '))
            fault.pop_back();
    }
    const std::string aside = SetFileAside(statePath, today);
    if (std::filesystem::exists(picturePath, error))
        SetFileAside(picturePath, today);
    // An empty name is taken to mean that the text could not be set aside. Both files are then
    // removed, so that the next start does not meet the same fault, and the message leaves out its
    // last sentence.
    if (aside.empty())
        RemoveSavedGame(folder);
    return {std::nullopt, "The unfinished game could not be taken up (" + fault + "), so the game starts without it." +
                              (aside.empty() ? std::string() : " It was set aside as \"" + aside + "\".")};
}

void DeclineUnfinishedGame(const std::string& folder, const ResumableGame& game, GameRecorder& recorder)
{
    const GameSnapshot& kept = game.game;
    // The game is recorded before its files go: if recording throws, the kept game is still there.
    recorder.RecordEnded({0, kept.level, kept.moves, kept.fewest, kept.milliseconds, kept.peeks, false, kept.trainingStep},
                         game.pictureName, PixelHashText(game.picture));
    RemoveSavedGame(folder);
}

// The thread can enter Run() before the constructor returns, so thread_ has to be declared after
// every member that Run() uses.
SavedGameKeeper::SavedGameKeeper(std::string folder) : folder_(std::move(folder)), thread_([this] { Run(); }) {}

SavedGameKeeper::~SavedGameKeeper()
{
    {
        // Setting stop_ under the lock keeps the thread from missing it between testing its
        // condition and falling asleep. Run() returns only once the slots are empty, so the join
        // below waits for requests still pending.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SavedGameKeeper::Keep(const Picture& picture, const std::string& pictureName, int gameNumber,
                           const std::optional<GameSnapshot>& game, bool clockToo)
{
    // kept_, lastGame_ and pictureGame_ are used without the lock, as Run() does not touch them.
    // Keep() must therefore not be called from two threads at once.
    if (!game) {
        if (!kept_)
            return;
        kept_ = false;
        lastGame_.reset();
        // Makes the next game count as new, even under the same number, so that its picture is
        // handed over again after the removal. This relies on game numbers not being negative.
        pictureGame_ = -1;
        const std::lock_guard lock(mutex_);
        // Writes still waiting are dropped, since the removal would undo them anyway.
        picture_.reset();
        state_.reset();
        remove_ = true;
        wake_.notify_one();
        return;
    }
    const bool newGame = gameNumber != pictureGame_;
    // Lets frequent calls through without a write while SamePlay() sees no change. With clockToo
    // the state is written regardless, which brings the saved clock up to date.
    if (!newGame && !clockToo && lastGame_ && lastGame_->SamePlay(*game))
        return;
    // The thread gets a copy of its own, so the caller's picture may change while the file is
    // being written.
    std::optional<Picture> copy;
    if (newGame)
        copy = picture;  // once per game, outside the lock
    pictureGame_ = gameNumber;
    lastGame_ = game;
    kept_ = true;
    const std::lock_guard lock(mutex_);
    if (copy) {
        // Picture and name change under one lock, so Run() cannot pair a new picture with an old
        // name.
        picture_ = std::move(copy);
        pictureName_ = pictureName;
    }
    // A state not yet fetched is replaced: three quick calls may lead to one write, of the newest.
    // A pending remove_ is left set, because Run() removes before it writes.
    state_ = game;
    wake_.notify_one();
}

void SavedGameKeeper::Flush()
{
    std::unique_lock lock(mutex_);
    // Empty slots alone are not enough, since Run() empties them before it writes; busy_ covers
    // that time. A write that failed also ends the wait, so ask Keeping() for the result.
    idle_.wait(lock, [this] { return !busy_ && !remove_ && !picture_ && !state_; });
}

bool SavedGameKeeper::Keeping() const
{
    const std::lock_guard lock(mutex_);
    return keeping_;
}

std::string SavedGameKeeper::TakeMessage()
{
    const std::lock_guard lock(mutex_);
    // The message is given out once. Later failures show only through Keeping().
    if (told_ || message_.empty())
        return {};
    told_ = true;
    return message_;
}

void SavedGameKeeper::Run()
{
    // The lock is held throughout except during the file work, so Keep() does not have to wait for
    // the disk.
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || remove_ || picture_ || state_; });
        // Pending work goes before stopping: with stop_ set and a state waiting, the state is
        // still handled and the loop returns on its next round.
        if (!remove_ && !picture_ && !state_)
            return;  // stopped with nothing left to write
        // The slots are emptied under the lock, so whatever Keep() adds during the writing stays
        // for the next round.
        const bool remove = std::exchange(remove_, false);
        std::optional<Picture> picture = std::exchange(picture_, std::nullopt);
        // The retry happens when a new state wakes the thread, for instance after a full disk has
        // been cleared. A removal or a newer picture makes the failed one obsolete, so it is
        // dropped instead.
        if (!picture && !remove)
            picture = std::exchange(unwritten_, std::nullopt);  // a picture that failed is tried again
        else
            unwritten_.reset();
        std::optional<GameSnapshot> state = std::exchange(state_, std::nullopt);
        const std::string name = pictureName_;  // the name of the newest picture handed over
        busy_ = true;
        lock.unlock();
        std::string failure;
        try {
            // The removal has to come first: one round may hold both the end of one game and the
            // picture and state of the next, which would otherwise be deleted again.
            if (remove) {
                RemoveSavedGame(folder_);
                writtenHash_.reset();
            }
            if (picture) {
                // Cleared before writing, so that after a failure no state is written with the
                // hash of an earlier picture.
                writtenHash_.reset();
                // The picture waits in unwritten_ during the write. If that throws, it is still
                // there for the next round; on success it is taken out again below.
                unwritten_ = std::move(picture);
                writtenHash_ = WriteSavedGamePicture(folder_, *unwritten_);
                picture = std::exchange(unwritten_, std::nullopt);
                writtenWidth_ = picture->Width();
                writtenName_ = name;
                writtenHeight_ = picture->Height();
            }
            // A text is written only beside its own picture.
            if (state && writtenHash_)
                WriteSavedGameState(folder_, {*state, *writtenHash_, writtenWidth_, writtenHeight_, writtenName_});
        } catch (const std::exception& error) {
            // An exception leaving the thread's function would end the whole program, so a failure
            // is turned into text for TakeMessage().
            failure = error.what();
        }
        lock.lock();
        busy_ = false;
        // Each round sets this anew, so one that succeeds after a failure makes Keeping() true
        // again, while message_ holds on to the first failure.
        keeping_ = failure.empty();
        if (!failure.empty() && message_.empty())
            message_ = failure;
        idle_.notify_all();
    }
}
