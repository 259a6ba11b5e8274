// The unfinished game kept between runs: written, read back and taken up exactly; a damaged one set
// aside; a failed write that leaves the old file whole; the keeper that writes the picture once a game.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include "BoardFixture.h"
#include "game/BlockHashes.h"
#include "game/GameSession.h"
#include "game/SavedGame.h"
#include "game/TrainingLadder.h"

namespace {

namespace fs = std::filesystem;

// Passed to each FindSavedGame call, so the name of a file set aside is known beforehand: the
// state file's name followed by ".damaged-2026-12-18".
constexpr const char* Today = "2026-12-18";

// A folder of the test's own, removed at its end.
class Folder {
public:
    Folder()
    {
        // mkdtemp writes the unique ending over the six X's in place, so it needs this writable
        // string rather than a literal; path_ then takes its own copy of the finished name.
        std::string pattern = (fs::temp_directory_path() / "saved-game-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // Removes the folder with all its content, so subfolders and files set aside need no clean-up
    // in the tests.
    ~Folder() { fs::remove_all(path_); }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return (fs::path(path_) / name).string(); }

private:
    std::string path_;
};

std::string ReadText(const std::string& path)
{
    // Binary mode keeps the bytes as they are on disk, which the cutting and comparing below rely
    // on. A file that cannot be opened reads as empty text.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text)
{
    // Replaces the old content. The temporary stream closes at the end of the statement, so the
    // text is on file before the next line reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// A board with its game, timed by a clock the test sets.
struct Game {
    // The session is built over a still empty board; the body then gives the board its picture and
    // a 4 by 4 division. With a 64 by 64 picture that makes cells of 16 by 16 pixels, the
    // "division 4 4 16 16" the damage cases look for.
    explicit Game(Picture picture)
    {
        board.PuzzlePicture = std::move(picture);
        board.OriginalPicture = board.PuzzlePicture;
        board.SetCounts(4, 4);
        board.ResetBlockMap({4, 4, false});
    }
    // Milliseconds. Time passes only when a test adds to this, so looks and play times come out
    // the same in each run.
    std::int64_t now = 1000;
    // A fixed seed, so a test meets the same mixed board each time it runs.
    RandomGenerator random{7};
    BoardModel board;
    // Declared last because it is built from board and random. The clock function captures this,
    // so a Game has to stay where it was made: a copy's session would go on reading the first
    // one's time.
    GameSession session{board, random, [this] { return now; }};
};

// Solves the board with the player's swaps and turns.
void Solve(BoardModel& board)
{
    // Goes through the cells in order, and a cell once put right is not touched again: later swaps
    // only involve blocks that are not yet home. The last move needed wins the game. At takes the
    // row first, PlaySwap and PlayTurn the column.
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c) {
            // Sends the block lying here to its own cell and looks at what came back. If (0,0)
            // holds the block of row 2, column 1, the swap brings that one home; since each swap
            // settles at least one block, the loop ends.
            while (board.At(r, c).SourceCol != c || board.At(r, c).SourceRow != r)
                board.PlaySwap(c, r, board.At(r, c).SourceCol, board.At(r, c).SourceRow);
            // Turns on by what is missing to a full circle: a block at 90 gets 270. Done after the
            // swaps, because only now does the right block lie here.
            if (board.At(r, c).Rotation != 0)
                board.PlayTurn(c, r, 360 - board.At(r, c).Rotation);
        }
}

// The game written as the keeper writes it, and what the next start finds.
FoundGame WriteAndFind(const Folder& folder, const Game& game)
{
    // The picture goes first, since the state text records its hash and size. The game must be in
    // progress, as the snapshot is dereferenced unchecked.
    const std::uint64_t hash = WriteSavedGamePicture(folder.Path(), game.board.PuzzlePicture);
    WriteSavedGameState(folder.Path(), {*game.session.Snapshot(), hash, game.board.PuzzlePicture.Width(),
                                        game.board.PuzzlePicture.Height()});
    return FindSavedGame(folder.Path(), Today);
}

// ---- The round trip ----

TEST(SavedGame, AGameIsTakenUpExactlyAndPlaysOnToItsWin)
{
    // The cases differ in what the clock is doing when the game is kept: in play after a peek, in
    // a second look at the picture, and in the first look before play.
    const struct {
        const char* what;
        GameLevel level;
        std::function<void(Game&)> play;
        GamePhase phase;  // as taken up
    } cases[] = {
        {"Medium, blocks turned, moves and a peek", GameLevel::Medium(),
         [](Game& g) {
             g.session.EndLook();
             g.now += 4000;
             g.board.PlayTurn(0, 0, 90);
             g.board.PlaySwap(0, 0, 3, 3);
             g.session.Peek(GamePeek::Solution);
             g.now += 2500;
         },
         GamePhase::Playing},
        {"Recall, face down, during Look again", GameLevel::Recall(),
         [](Game& g) {
             g.session.EndLook();
             g.now += 3000;
             g.board.PlaySwap(1, 1, 2, 2);
             g.session.LookAgain();
             g.now += 4000;  // 6 s of the look left
         },
         GamePhase::Looking},
        {"Easy, in its first look", GameLevel::Easy(), [](Game& g) { g.now += 3000; }, GamePhase::Looking},
    };
    for (const auto& c : cases) {
        // A folder for each case, so that no case can find the game of the one before.
        Folder folder;
        Game original(PositionPicture(64, 64));
        original.session.NewGame(c.level);
        c.play(original);
        // The clock does not move between this snapshot and the one WriteAndFind takes, so the two
        // can be compared for equality.
        const GameSnapshot kept = *original.session.Snapshot();
        const FoundGame found = WriteAndFind(folder, original);
        ASSERT_TRUE(found.game) << c.what << ": " << found.message;
        EXPECT_EQ(found.message, "") << c.what;
        EXPECT_EQ(found.game->game, kept) << c.what;
        EXPECT_EQ(HashOfPicture(found.game->picture), HashOfPicture(original.board.PuzzlePicture)) << c.what;

        // Starting from a smaller picture shows that the cell width checked below comes from
        // resuming and not from what the board already had.
        Game resumed(PositionPicture(8, 8));  // another picture and division before
        // Far from the original's clock, which has reached 7500 at most. Only spans of time may
        // carry over; an absolute time in the file would show up as a wrong elapsed time or look.
        resumed.now = 50000;
        // The picture is held beside the game, not in its snapshot, so the board is given it
        // before the session resumes.
        resumed.board.PuzzlePicture = found.game->picture;
        resumed.session.Resume(found.game->game);
        EXPECT_EQ(resumed.session.Phase(), c.phase) << c.what;
        EXPECT_EQ(resumed.session.Level(), c.level) << c.what;
        EXPECT_EQ(Blocks(resumed.board), Blocks(original.board)) << c.what;
        EXPECT_EQ(resumed.board.CellWidth(), original.board.CellWidth()) << c.what;
        EXPECT_EQ(resumed.session.Strip().moves, original.session.Strip().moves) << c.what;
        EXPECT_EQ(resumed.session.Strip().fewest, original.session.Strip().fewest) << c.what;
        EXPECT_EQ(resumed.session.Peeks(), original.session.Peeks()) << c.what;
        EXPECT_EQ(resumed.session.Strip().lookSecondsLeft, original.session.Strip().lookSecondsLeft) << c.what;
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(resumed.session.FaceDown(col, r), original.session.FaceDown(col, r)) << c.what;
        EXPECT_FALSE(resumed.board.CanUndo()) << c.what << ": the history starts empty";
        // The clock goes on from where it stood.
        resumed.now += 1500;
        // The first look is the one state in which play time stands still. The games kept in play
        // and during Look again gain the 1500 ms; the Easy one, still in its first look, gains
        // nothing.
        EXPECT_EQ(resumed.session.ElapsedMilliseconds(), kept.milliseconds + (c.phase == GamePhase::Playing ||
                                                                                   !kept.firstLook ? 1500 : 0))
            << c.what;

        // Played on to its end, as the original would be.
        resumed.now += 20000;
        // The resumed game has already run 1500 ms and now 20000 more, so the original gets 21500
        // to bring both to the same point. That is long enough for the looks still open to run
        // out.
        original.now += 21500;
        for (Game* g : {&resumed, &original}) {
            // A look that has run out gives way to play here, so this comes before the check for
            // Playing.
            g->session.Update();
            ASSERT_EQ(g->session.Phase(), GamePhase::Playing) << c.what;
            // Both boards hold the same blocks, so Solve makes the same moves on each and the
            // results must agree.
            Solve(g->board);
            ASSERT_EQ(g->session.Phase(), GamePhase::Won) << c.what;
        }
        const GameResult won = resumed.session.Banner()->result, wonBefore = original.session.Banner()->result;
        EXPECT_EQ(won.moves, wonBefore.moves) << c.what;
        EXPECT_EQ(won.fewest, wonBefore.fewest) << c.what;
        EXPECT_EQ(won.peeks, wonBefore.peeks) << c.what;
    }
}

// The picture's name goes with the game, whatever characters it has; a kept game written before names
// were kept is taken up on "built-in".
TEST(SavedGame, ThePicturesNameIsKeptAndAnOlderGameIsOnTheBuiltIn)
{
    Game game(PositionPicture(64, 64));
    game.session.NewGame(GameLevel::Medium());
    game.session.EndLook();
    game.board.PlaySwap(0, 0, 1, 0);
    const Picture& picture = game.board.PuzzlePicture;
    // Names that could break a text made of lines: empty, outer spaces, a real line break, a
    // carriage return, and letters of several bytes. The fourth also has a backslash followed by
    // n, which must not come back as a line break.
    for (const std::string name : {"photo.bmp", "", " two  spaces ", "line\nbreak\\n\r\\", "Ünïcödé 写真.png"}) {
        Folder folder;
        WriteSavedGameState(folder.Path(), {*game.session.Snapshot(), WriteSavedGamePicture(folder.Path(), picture),
                                            picture.Width(), picture.Height(), name});
        const FoundGame found = FindSavedGame(folder.Path(), Today);
        ASSERT_TRUE(found.game) << name << ": " << found.message;
        EXPECT_EQ(found.game->pictureName, name);
    }
    Folder folder;
    const SavedGame saved{*game.session.Snapshot(), WriteSavedGamePicture(folder.Path(), picture), picture.Width(),
                          picture.Height(), "photo.bmp"};
    // Version 2 has no training step; version 1 no name either.
    std::string older = FormatSavedGame(saved);
    // The number is the length of the text replaced, line break included: 7 for "game 3\n", 11 for
    // "training 0\n", and 15 for "name photo.bmp\n" further down. Step 0 is what a game outside
    // training has.
    older.replace(older.find("game 3\n"), 7, "game 2\n");
    older.erase(older.find("training 0\n"), 11);
    WriteText(folder.File(SavedGameStateName), older);
    FoundGame found = FindSavedGame(folder.Path(), Today);
    ASSERT_TRUE(found.game) << found.message;
    EXPECT_EQ(found.game->game, saved.game);
    EXPECT_EQ(found.game->pictureName, "photo.bmp");
    older.replace(older.find("game 2\n"), 7, "game 1\n");
    older.erase(older.find("name photo.bmp\n"), 15);
    WriteSavedGamePicture(folder.Path(), picture);
    WriteText(folder.File(SavedGameStateName), older);
    found = FindSavedGame(folder.Path(), Today);
    ASSERT_TRUE(found.game) << found.message;
    EXPECT_EQ(found.game->game, saved.game);
    EXPECT_EQ(found.game->pictureName, "built-in");
    // A version 2 file must name its picture, and a broken escape is damage.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"name photo.bmp\n", ""}, {"photo.bmp", "photo\\x"}}) {
        // Each round starts again from the whole text and spoils one thing: first the name line
        // goes altogether, then the name ends in a backslash and x, which is no known escape.
        std::string text = FormatSavedGame(saved);
        text.replace(text.find(from), from.size(), to);
        EXPECT_THROW(ParseSavedGame(text), std::runtime_error) << to;
    }
}

// A game without a game in progress is nothing to keep; a won game neither.
// A training game is taken up at its step, and its end is told with it; a step beyond the ladder is
// damage.
TEST(SavedGame, ATrainingGameKeepsItsStep)
{
    Game game(PositionPicture(64, 64));
    // The step is handed over beside the level, so it has to be kept as a value of its own.
    game.session.NewGame(TrainingLevel(3), 3);
    game.session.EndLook();
    game.board.PlaySwap(0, 0, 1, 0);
    Folder folder;
    const FoundGame found = WriteAndFind(folder, game);
    ASSERT_TRUE(found.game) << found.message;
    EXPECT_EQ(found.game->game.trainingStep, 3);

    Game later(PositionPicture(64, 64));
    later.session.Resume(found.game->game);
    EXPECT_EQ(later.session.TrainingStep(), 3);
    // Leaving ends the game without a win; the record of the ended game must still carry the step,
    // although this session got it only by resuming.
    later.session.Leave();
    const std::optional<EndedGame> ended = later.session.TakeEndedGame();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->trainingStep, 3);

    // ParseSavedGame is given only the text and cannot compare it with a picture, so any hash will
    // do here.
    std::string text = FormatSavedGame({found.game->game, 1, 64, 64});
    // One past the last step is the nearest value that must be refused.
    text.replace(text.find("training 3\n"), 11, "training " + std::to_string(TrainingSteps + 1) + "\n");
    EXPECT_THROW(ParseSavedGame(text), std::runtime_error);
}

// Follows one game through its life: no snapshot before the first game, one while it is played,
// none again once it is won. The keeper relies on this to know when to remove its files.
TEST(SavedGame, OnlyAGameInProgressHasASnapshot)
{
    Game game(PositionPicture(64, 64));
    EXPECT_FALSE(game.session.Snapshot());
    game.session.NewGame(GameLevel::Easy());
    game.session.EndLook();
    ASSERT_TRUE(game.session.Snapshot());
    Solve(game.board);
    ASSERT_EQ(game.session.Phase(), GamePhase::Won);
    EXPECT_FALSE(game.session.Snapshot());
}

// ---- A damaged kept game ----

TEST(SavedGame, ADamagedGameIsSetAsideWithASentence)
{
    const auto state = [](const Folder& f) { return f.File(SavedGameStateName); };
    const auto picture = [](const Folder& f) { return f.File(SavedGamePictureName); };
    // A piece of text that is not found fails the test by name. Otherwise a change of format would
    // leave the file whole and the case would test no damage at all. The text then comes back
    // unchanged, because replacing at npos would throw.
    const auto replace = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Each entry spoils one file of a pair that was whole, so the refusal can only come from that
    // damage.
    const struct {
        const char* what;
        std::function<void(const Folder&)> damage;
    } cases[] = {
        {"garbage", [&](const Folder& f) { WriteText(state(f), "\x7f\x01 not a game at all\n"); }},
        {"cut short", [&](const Folder& f) { const std::string t = ReadText(state(f)); WriteText(state(f), t.substr(0, t.size() / 2)); }},
        {"cut before its end line", [&](const Folder& f) { const std::string t = ReadText(state(f)); WriteText(state(f), t.substr(0, t.size() - 4)); }},
        {"more rows than cells", [&](const Folder& f) { WriteText(state(f), replace(ReadText(state(f)), "division 4 4", "division 5 4")); }},
        {"cells beyond the picture", [&](const Folder& f) { WriteText(state(f), replace(ReadText(state(f)), "division 4 4 16 16", "division 4 4 17 16")); }},
        {"a block twice", [&](const Folder& f) {
             // Writes the first cell's entry over the second, turning "cells a b c" into "cells a
             // a c". The number of cells stays right, so only a check for repeated blocks can
             // notice it.
             const std::string t = ReadText(state(f));
             const std::size_t cells = t.find("cells ") + 6;
             const std::string first = t.substr(cells, t.find(' ', cells) - cells);
             std::string twice = t;
             const std::size_t second = t.find(' ', cells) + 1;
             twice.replace(second, t.find(' ', second) - second, first);
             WriteText(state(f), twice);
         }},
        {"a negative move count", [&](const Folder& f) { WriteText(state(f), replace(ReadText(state(f)), "moves 2", "moves -2")); }},
        {"the picture missing", [&](const Folder& f) { fs::remove(picture(f)); }},
        {"the picture damaged", [&](const Folder& f) { WriteText(picture(f), ReadText(picture(f)).substr(0, 100)); }},
        {"another picture", [&](const Folder& f) {
             // Same size and one pixel changed, so the size in the state file still fits and only
             // the hash tells the pictures apart.
             Picture other = PositionPicture(64, 64);
             other.SetPixel(5, 5, 0xFF000000u);
             WriteSavedGamePicture(f.Path(), other);
         }},
        {"a picture of another size", [&](const Folder& f) { WriteSavedGamePicture(f.Path(), PositionPicture(64, 48)); }},
    };
    for (const auto& c : cases) {
        Folder folder;
        Game game(PositionPicture(64, 64));
        game.session.NewGame(GameLevel::Medium());
        game.session.EndLook();
        // These two swaps make the "moves 2" that the negative move count case replaces.
        game.board.PlaySwap(0, 0, 1, 0);
        game.board.PlaySwap(2, 0, 3, 0);
        ASSERT_TRUE(WriteAndFind(folder, game).game) << c.what << ": whole before the damage";
        c.damage(folder);
        // Noted after the damage and before the search, which moves the files. In the case of the
        // missing picture there is none to set aside, and line for line the check below expects
        // the same.
        const bool pictureThere = fs::exists(picture(folder));
        const FoundGame found = FindSavedGame(folder.Path(), Today);
        EXPECT_FALSE(found.game) << c.what;
        EXPECT_NE(found.message.find("could not be taken up"), std::string::npos) << c.what << ": " << found.message;
        EXPECT_NE(found.message.find(state(folder) + ".damaged-" + Today), std::string::npos) << c.what << ": " << found.message;
        EXPECT_FALSE(fs::exists(state(folder))) << c.what;
        EXPECT_FALSE(fs::exists(picture(folder))) << c.what;
        EXPECT_TRUE(fs::exists(state(folder) + ".damaged-" + Today)) << c.what;
        EXPECT_EQ(fs::exists(picture(folder) + ".damaged-" + Today), pictureThere) << c.what;
        // The damage is reported at one start only: with both files moved away, the next search
        // gives neither a game nor a message.
        const FoundGame again = FindSavedGame(folder.Path(), Today);
        EXPECT_FALSE(again.game || !again.message.empty()) << c.what << ": the next start finds nothing";
    }
}

// ---- Writing ----

// A write that fails (here: the file grows beyond what the process may write) leaves the old file whole
// and no temporary file behind.
TEST(SavedGame, AFailedWriteLeavesTheOldFileWhole)
{
    Folder folder;
    Game game(PositionPicture(64, 64));
    game.session.NewGame(GameLevel::Easy());
    game.session.EndLook();
    const SavedGame before{*game.session.Snapshot(), 1, 64, 64};
    WriteSavedGameState(folder.Path(), before);
    const std::string written = ReadText(folder.File(SavedGameStateName));

    game.board.Redivide(64, 64, false);  // a far longer text
    game.session.NewGame(GameLevel::Custom(10, 10, true, 0, false));
    const SavedGame after{*game.session.Snapshot(), 2, 64, 64};
    // Makes sure the limit set below falls between the two sizes. If the old text has 300 bytes,
    // the new one has at least 401 and the limit is 350, so the write must break off partway.
    ASSERT_GT(FormatSavedGame(after).size(), written.size() + 100);
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error that the code can turn into an exception.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays, because a process without privileges
    // could not raise it again afterwards.
    const rlimit small{written.size() + 50, limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // An EXPECT and not an ASSERT, so that the limit and the signal handler are put back even if
    // nothing is thrown; they hold for the whole process and would upset later tests.
    EXPECT_THROW(WriteSavedGameState(folder.Path(), after), std::runtime_error);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadText(folder.File(SavedGameStateName)), written);
    EXPECT_EQ(ParseSavedGame(written), before);
    int files = 0;
    // Only the state was written in this test, never a picture, so a single entry is right.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file left";
}

// The keeper writes the picture once a game and the text after each change; a new game writes both,
// the end of the game removes them; a folder that cannot be made is said once.
TEST(SavedGame, TheKeeperWritesThePictureOnceAGameAndRemovesAnEndedGame)
{
    Folder folder;
    // Neither of these two folders exists yet; the keeper has to make both.
    const std::string games = folder.File("state/jigsaw");
    Game game(PositionPicture(64, 64));
    SavedGameKeeper keeper(games);
    // Hands over the game as it stands, with or without a snapshot, and flushes so that the checks
    // that follow see the finished files.
    const auto keep = [&] {
        keeper.Keep(game.board.PuzzlePicture, "built-in", game.session.GamesStarted(), game.session.Snapshot());
        keeper.Flush();
    };
    const auto found = [&] { return FindSavedGame(games, Today); };
    // Identifies the picture file by its inode number, which changes when a new file takes its
    // place even if the content is the same.
    const auto pictureFile = [&] { struct stat s {}; ::stat((fs::path(games) / SavedGamePictureName).c_str(), &s); return s.st_ino; };

    keep();
    EXPECT_FALSE(fs::exists(games)) << "nothing kept without a game";
    game.session.NewGame(GameLevel::Easy());
    game.session.EndLook();
    keep();
    ASSERT_TRUE(found().game);
    const auto firstPicture = pictureFile();
    for (int move = 1; move <= 3; ++move) {
        game.board.PlayTurn(0, 0, 180);
        keep();
        ASSERT_TRUE(found().game);
        EXPECT_EQ(found().game->game.moves, move);
        EXPECT_EQ(pictureFile(), firstPicture) << "the picture is written once a game";
    }
    // The picture and its name stay as they were; what tells the keeper of a new game is the count
    // of games started, so it must write the picture again.
    game.session.NewGame(GameLevel::Medium());
    keep();
    ASSERT_TRUE(found().game);
    EXPECT_EQ(found().game->game.level, GameLevel::Medium());
    EXPECT_NE(pictureFile(), firstPicture) << "a new game writes its picture";
    game.session.EndLook();
    Solve(game.board);
    // The won game has no snapshot, and that is what makes the keeper remove both files.
    keep();
    EXPECT_FALSE(fs::exists(fs::path(games) / SavedGameStateName)) << "a won game is not kept";
    EXPECT_FALSE(fs::exists(fs::path(games) / SavedGamePictureName));
    EXPECT_TRUE(keeper.Keeping());
    EXPECT_EQ(keeper.TakeMessage(), "");

    // A plain file stands where a parent folder is needed, so making the folder fails whatever
    // rights the test runs with.
    WriteText(folder.File("in-the-way"), "a file where the folder should be");
    SavedGameKeeper blocked(folder.File("in-the-way/jigsaw"));
    game.session.NewGame(GameLevel::Easy());
    blocked.Keep(game.board.PuzzlePicture, "built-in", game.session.GamesStarted(), game.session.Snapshot());
    blocked.Flush();
    EXPECT_FALSE(blocked.Keeping());
    // Taking the message also clears it, so the second call finds it empty.
    EXPECT_NE(blocked.TakeMessage().find("The unfinished game cannot be kept"), std::string::npos);
    EXPECT_EQ(blocked.TakeMessage(), "") << "said once";
}

}  // namespace
