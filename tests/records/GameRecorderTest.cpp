// The recording of games: each game the session ends goes into the store once, with the picture it
// started on, its hash made once per picture.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>

#include "app/BoardFixture.h"
#include "game/BlockOperations.h"
#include "game/GameSession.h"
#include "picture/PixelHash.h"
#include "records/GameRecorder.h"
#include "RecordPrinting.h"
#include "support/ScratchFolder.h"

namespace {

// When the games end: 2026-12-16 12:00:00 UTC.
constexpr std::int64_t Ended = 1797422400;

// The row of three, scrambled, is a ring: one shift solves it, the way back round.
void ShiftHome(BoardModel& board)
{
    board.PlayShift(board.At(0, 0).SourceCol == 1 ? LineShift::RowRight : LineShift::RowLeft, 0);
}

class Recording : public ::testing::Test {
protected:
    Recording()
    {
        recorder.SetStore(GameStore::Open(":memory:", "2026-12-16"));
        recorder.NamePicture("surf.jpg");
    }

    // A game of the row of three, its look ended.
    void StartGame()
    {
        game.NewGame(GameLevel::Custom(1, 3, false, 2, false));
        recorder.Follow(game, board);
        game.EndLook();
        recorder.Follow(game, board);
    }

    std::vector<GameRecord> Games() const { return recorder.Store()->Games(); }

    BoardModel board = StartBoard(300, 100, {1, 3, false});
    RandomGenerator random{3};
    std::int64_t milliseconds = 0;
    std::int64_t seconds = Ended;
    GameSession game{board, random, [this] { return milliseconds; }};
    GameRecorder recorder{[this] { return seconds; }};
};

TEST_F(Recording, AWonGameIsRecordedOnceWithItsPictureAndCounts)
{
    const std::string hash = PixelHashText(board.PuzzlePicture);
    StartGame();
    milliseconds = 4000;
    game.Peek(GamePeek::Solution);
    ShiftHome(board);
    seconds = Ended + 30;
    recorder.Follow(game, board);
    // The win undone and done again, and a new game after it, add nothing.
    board.Undo();
    recorder.Follow(game, board);
    board.Redo();
    recorder.Follow(game, board);
    ASSERT_EQ(game.Results().size(), 1u);
    const GameResult& result = game.Results()[0];
    ASSERT_EQ(Games().size(), 1u);
    GameRecord expected;
    expected.id = Games()[0].id;
    expected.endedAt = Ended + 30;
    expected.day = LocalDay(Ended + 30);
    expected.level = GameLevel::Custom(1, 3, false, 2, false);
    expected.levelName = expected.level.Name();
    expected.picture = "surf.jpg";
    expected.pictureHash = hash;
    expected.moves = result.moves;
    expected.fewest = result.fewest;
    expected.milliseconds = 4000;
    expected.peeks = 1;
    expected.outcome = GameOutcome::Won;
    EXPECT_EQ(Games()[0], expected);
    EXPECT_EQ(hash.size(), 16u);

    StartGame();
    EXPECT_EQ(Games().size(), 1u) << "the won game is not recorded again as left";
    EXPECT_EQ(recorder.Training(), (TrainingDays{1, 1}));
}

// A training game is recorded with its step, read back among the training games; Follow gives every
// game that ended to the caller.
TEST_F(Recording, ATrainingGameIsRecordedWithItsStep)
{
    game.NewGame(TrainingLevel(2), 2);
    EXPECT_EQ(game.TrainingStep(), 2);
    recorder.Follow(game, board);
    milliseconds = 1000;
    game.NewGame(GameLevel::Custom(1, 3, false, 2, false));  // leaves the training game
    const std::vector<EndedGame> ended = recorder.Follow(game, board);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].trainingStep, 2);
    EXPECT_FALSE(ended[0].won);
    EXPECT_EQ(game.TrainingStep(), 0);
    game.Leave();
    recorder.Follow(game, board);
    ASSERT_EQ(Games().size(), 2u);
    EXPECT_EQ(Games()[1].trainingStep, 2);
    EXPECT_EQ(Games()[0].trainingStep, 0);
    EXPECT_EQ(recorder.TrainingGames(), (std::vector<TrainingGame>{{2, false, 0, 0, 0, 0}}));
}

// A new picture ends the game: it is recorded with the picture it was played on, and the next game
// with the new one.
TEST_F(Recording, ALeftGameKeepsThePictureItStartedOn)
{
    const std::string firstHash = PixelHashText(board.PuzzlePicture);
    StartGame();
    milliseconds = 2500;
    board.PlayTurn(0, 0, 180);
    recorder.NamePicture("beach.png");
    board.PuzzlePicture = PositionPicture(600, 100);
    board.SetNewPicture({1, 3, false});
    recorder.Follow(game, board);
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(Games()[0].outcome, GameOutcome::Left);
    EXPECT_EQ(Games()[0].picture, "surf.jpg");
    EXPECT_EQ(Games()[0].pictureHash, firstHash);
    EXPECT_EQ(Games()[0].moves, 1);
    EXPECT_EQ(Games()[0].milliseconds, 2500);

    StartGame();
    game.Leave();
    recorder.Follow(game, board);
    ASSERT_EQ(Games().size(), 2u);
    EXPECT_EQ(Games()[0].picture, "beach.png");
    EXPECT_EQ(Games()[0].pictureHash, PixelHashText(board.PuzzlePicture));
    EXPECT_NE(Games()[0].pictureHash, firstHash);
    EXPECT_EQ(recorder.Training(), (TrainingDays{0, 2})) << "no game won today";
}

// The hash is made when the first game on a picture starts and kept for the picture: pixels changed
// behind the board's back are not looked at again; a change through the board makes it anew.
TEST_F(Recording, ThePictureIsHashedOncePerPicture)
{
    const std::string hash = PixelHashText(board.PuzzlePicture);
    StartGame();
    board.PuzzlePicture.SetPixel(0, 0, 0xFF123456u);
    StartGame();
    game.Leave();
    recorder.Follow(game, board);
    ASSERT_EQ(Games().size(), 2u);
    EXPECT_EQ(Games()[0].pictureHash, hash);
    EXPECT_EQ(Games()[1].pictureHash, hash);

    // "Fill Block": the block filled, and the board rebuilt on the picture, as the window does.
    FillBlock(board, 1, 0, 0xFF00FF00u);
    board.ResetBlockMap({1, 3, false});
    StartGame();
    game.Leave();
    recorder.Follow(game, board);
    EXPECT_EQ(Games()[0].pictureHash, PixelHashText(board.PuzzlePicture));
    EXPECT_NE(Games()[0].pictureHash, hash);
}

TEST_F(Recording, WithoutAStoreThatRecordsNothingIsRecordedAndTheGameGoesOn)
{
    GameRecorder none([this] { return seconds; });
    game.NewGame(GameLevel::Custom(1, 3, false, 2, false));
    game.EndLook();
    none.Follow(game, board);
    ShiftHome(board);
    none.Follow(game, board);
    EXPECT_FALSE(game.TakeEndedGame()) << "the ended games are taken all the same";
    EXPECT_EQ(none.Training(), std::nullopt);
    EXPECT_EQ(none.TakeMessage(), "");

    // A file where the store's folder should be.
    ScratchFolder folder;
    std::ofstream(folder / "jigsaw") << "a file";
    GameRecorder stopped([this] { return seconds; });
    std::atomic<int> news = 0;
    stopped.SetNews([&news] { ++news; });
    stopped.OpenStore([&folder] { return GameStore::Open(folder / "jigsaw/games.sqlite", "2026-12-16"); });
    EXPECT_EQ(stopped.Training(), std::nullopt);
    EXPECT_EQ(news, 1) << "the window is told once the opening is done";
    EXPECT_NE(stopped.TakeMessage(), "");
    EXPECT_EQ(stopped.TakeMessage(), "");
}

// The store opens on the recorder's thread while the games go on: a game that ends before the opening
// is done waits in the queue (the hand-over never waits for the opening), a query waits for the queue,
// and the recorder's end writes every game still queued.
TEST_F(Recording, GamesHandedOverWhileTheStoreOpensAreAllWrittenByTheEnd)
{
    ScratchFolder folder;
    const std::string path = folder / "games.sqlite";
    std::promise<void> opened;
    {
        GameRecorder later([this] { return seconds; });
        later.OpenStore([path, ready = opened.get_future().share()] {
            ready.wait();
            return GameStore::Open(path, "2026-12-16");
        });
        later.NamePicture("surf.jpg");
        for (int i = 0; i < 2; ++i) {
            game.NewGame(GameLevel::Custom(1, 3, false, 2, false));
            later.Follow(game, board);
            game.EndLook();
            later.Follow(game, board);
            ShiftHome(board);
            later.Follow(game, board);  // won, handed over while the opening waits
        }
        opened.set_value();
        ASSERT_EQ(later.Training(), (TrainingDays{1, 2})) << "the banner's figures count the games queued";
        game.NewGame(GameLevel::Custom(1, 3, false, 2, false));
        later.Follow(game, board);
        game.Leave();
        later.Follow(game, board);  // left, written at the recorder's end
    }
    const std::vector<GameRecord> games = GameStore::Open(path, "2026-12-16")->Games();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].outcome, GameOutcome::Left);
    EXPECT_EQ(games[1].outcome, GameOutcome::Won);
    EXPECT_EQ(games[2].picture, "surf.jpg");
}

}  // namespace
