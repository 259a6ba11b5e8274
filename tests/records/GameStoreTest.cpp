// The record of games: every field kept, the schema of the first release brought up to date, damaged
// files set aside, a file in use left alone, a folder that cannot be written and a full disc, two
// programs at once, and the figures read from it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "records/GameStore.h"
#include "RecordPrinting.h"
#include "support/ScratchFolder.h"

// The tests' look at the store's connection.
class GameStoreProbe {
public:
    // The handle still belongs to the store: a caller must not close it or keep it longer than the
    // store. Limits such as max_page_count hold for one connection only, so they have to be set on
    // this one.
    static sqlite3* Connection(GameStore& store) { return store.db_; }
};

namespace {

// The date on which Noon falls in UTC. It is handed to Open, where it also ends up in the name of
// a damaged file set aside.
constexpr const char* Today = "2026-12-16";
// 2026-12-16 12:00:00 UTC.
constexpr std::int64_t Noon = 1797422400;
// A fixed length is right here because the fixture's zone, UTC, has no summer time.
constexpr std::int64_t Day = 24 * 3600;

// Days and times in UTC, whatever the machine's zone.
class Records : public ::testing::Test {
protected:
    // LocalDay follows the process's time zone, so the zone is pinned before each test; tzset
    // makes the C library take up the new value.
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // The text is copied because the pointer from getenv may no longer hold once setenv
        // changes the variable. An empty optional means that TZ was not set at all, which is
        // different from set to nothing.
        savedZone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
    }
    // Also undoes the zones that some tests set themselves, so those tests need no clean-up of
    // their own.
    void TearDown() override
    {
        if (savedZone_)
            ::setenv("TZ", savedZone_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    // Nothing exists at this path until a test writes or opens it.
    std::string Path() const { return folder / "games.sqlite"; }

    // GoogleTest builds a new fixture for every test, so no test finds the files of another.
    ScratchFolder folder;

private:
    std::optional<std::string> savedZone_;
};

// Builds a record as the game would hand it over. The day comes from endedAt in the zone in force
// at the call, and the name from the level. The id and the training step keep their defaults;
// Record fills in the id, and a test that needs a step sets it.
GameRecord Game(std::int64_t endedAt, const GameLevel& level, int moves, int fewest, std::int64_t milliseconds,
                int peeks, GameOutcome outcome, const std::string& picture = "dog.jpg")
{
    GameRecord game;
    game.endedAt = endedAt;
    game.day = LocalDay(endedAt);
    game.level = level;
    game.levelName = level.Name();
    game.picture = picture;
    game.pictureHash = "00ff00ff00ff00ff";
    game.moves = moves;
    game.fewest = fewest;
    game.milliseconds = milliseconds;
    game.peeks = peeks;
    game.outcome = outcome;
    return game;
}

// Gives the bytes unchanged, zero bytes and line ends included. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the bytes are in the file before a store opens it.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A connection of its own, as another program would have.
class RawDatabase {
public:
    explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    // Closing gives back the locks this connection holds and rolls back a transaction left open.
    ~RawDatabase() { sqlite3_close_v2(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    // Runs the statements in order, stops at the first that fails and returns its code. SQLITE_OK
    // therefore means that all of them ran.
    int Execute(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    // Returns the first column of the first row, and an empty string when there is no row or the
    // value is NULL.
    std::string Text(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        std::string text;
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return text;
    }
    // Returns -1 when the query gives no row or cannot be prepared, as for a table that does not
    // exist. A count of 0 therefore also proves that the table is there.
    std::int64_t Number(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        const std::int64_t number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return number;
    }

private:
    sqlite3* db_ = nullptr;
};

// The schema as the first release wrote it, made by plain SQL.
void MakeVersionOne(const std::string& path, const std::string& extra = {})
{
    // Game 7 ended at 11:00 UTC on the 16th, an hour before Noon, and game 8 at 01:00 UTC on the
    // 17th, 13 hours after it. The two fall on different days, which a migration that works out
    // the days has to get right. The extra SQL runs last, after user_version is set, so it can add
    // columns or triggers and even set another version.
    RawDatabase db(path);
    ASSERT_EQ(db.Execute("CREATE TABLE games (id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL,"
                         " level_kind TEXT NOT NULL, level_rows INTEGER NOT NULL, level_columns INTEGER NOT NULL,"
                         " level_turns INTEGER NOT NULL, level_look_seconds INTEGER NOT NULL,"
                         " level_face_down INTEGER NOT NULL, level_grid_lines INTEGER NOT NULL,"
                         " level_name TEXT NOT NULL, picture TEXT NOT NULL, moves INTEGER NOT NULL,"
                         " fewest INTEGER NOT NULL, milliseconds INTEGER NOT NULL, peeks INTEGER NOT NULL,"
                         " outcome TEXT NOT NULL CHECK (outcome IN ('won', 'left')));"
                         "CREATE INDEX games_by_time ON games (ended_at);"
                         "INSERT INTO games VALUES (7, 1797418800, 'Hard', 6, 6, 1, 5, 0, 0, 'Hard', 'surf.png',"
                         " 40, 30, 95000, 1, 'won');"
                         "INSERT INTO games VALUES (8, 1797469200, 'Custom', 2, 5, 1, 3, 1, 1,"
                         " 'Custom 2 x 5, turns, face-down, 3 s look', 'built-in', 3, 9, 4000, 0, 'left');"
                         "PRAGMA user_version = 1;" +
                         extra),
              SQLITE_OK);
}

// ---- What is kept ----

TEST_F(Records, EveryFieldIsWrittenAndReadBackOnDiscAndInMemory)
{
    // The names hold what careless storing would spoil: quotes, a comma, letters beyond ASCII and
    // a line break. The third game ended first but is recorded last, so the order of the results
    // cannot be just the order of the ids.
    std::vector<GameRecord> games = {
        Game(Noon, GameLevel::Recall(), 20, 11, 61234, 2, GameOutcome::Won, "dog \"surf\", 2.jpg"),
        Game(Noon + 60, GameLevel::Custom(7, 2, true, 0, true), 3, 12, 999, 0, GameOutcome::Left, "Ünïcode\nname.png"),
        Game(Noon - 5 * Day, GameLevel::Hard().Next(), 1, 1, 1, 1, GameOutcome::Won, "built-in"),
    };
    // These fields get values other than the ones Game gives them, so a column that is dropped or
    // mixed up shows in the comparison.
    games[1].pictureHash = "0123456789abcdef";
    games[1].level.gridLines = false;
    games[2].trainingStep = 17;
    for (const std::string& path : {Path(), std::string(":memory:")}) {
        std::vector<GameRecord> written = games;
        {
            // The block closes the store, so that the one opened after it must read the games from
            // the file and not from anything held in memory.
            auto store = GameStore::Open(path, Today);
            ASSERT_TRUE(store->Recording()) << path;
            EXPECT_EQ(store->TakeMessage(), "") << path;
            std::int64_t lastId = 0;
            for (GameRecord& game : written) {
                // Record writes the new id into the game it is given. The later comparisons with
                // written thus cover the ids too.
                ASSERT_TRUE(store->Record(game)) << path;
                EXPECT_GT(game.id, lastId) << path;
                lastId = game.id;
            }
            if (path == ":memory:") {
                // Newest first.
                EXPECT_EQ(store->Games(), (std::vector<GameRecord>{written[1], written[0], written[2]}));
                // A database in memory ends with its connection, so there is nothing to open
                // again.
                continue;
            }
        }
        auto store = GameStore::Open(path, Today);
        EXPECT_EQ(store->Games(), (std::vector<GameRecord>{written[1], written[0], written[2]})) << path;
        EXPECT_EQ(store->Games(GameLevel::Recall().Name()), std::vector<GameRecord>{written[0]});
        EXPECT_EQ(store->Games("Medium"), std::vector<GameRecord>{});
        RawDatabase raw(path);
        EXPECT_EQ(raw.Number("PRAGMA user_version"), GameStore::SchemaVersion);
    }
    // The day comes from the moment when it is not given.
    auto store = GameStore::Open(":memory:", Today);
    // Both derived fields are emptied and must come back worked out from endedAt and from the
    // level.
    GameRecord bare = Game(Noon, GameLevel::Easy(), 5, 4, 100, 0, GameOutcome::Won);
    bare.day.clear();
    bare.levelName.clear();
    ASSERT_TRUE(store->Record(bare));
    EXPECT_EQ(store->Games()[0].day, Today);
    EXPECT_EQ(store->Games()[0].levelName, "Easy");
}

TEST_F(Records, TheLocalDayIsTheDateWhereThePlayerIs)
{
    // The zones are written out as POSIX rules, offset and changes included, so the test needs no
    // zone files on the machine. The first two steps lie one second apart on either side of
    // midnight: Noon plus 12 hours is the first moment of the 17th.
    const struct {
        const char* zone;
        std::int64_t at;
        const char* day;
    } cases[] = {
        {"UTC0", Noon, "2026-12-16"},
        {"UTC0", Noon + 12 * 3600 - 1, "2026-12-16"},
        {"UTC0", Noon + 12 * 3600, "2026-12-17"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Noon + 11 * 3600, "2026-12-17"},  // 00:00 in Berlin
        {"EST5EDT,M3.2.0,M11.1.0", Noon - 12 * 3600 + 4 * 3600, "2026-12-15"},  // 23:00 in New York
    };
    for (const auto& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(LocalDay(c.at), c.day) << c.zone << " " << c.at;
    }
}

TEST_F(Records, AVersionOneDatabaseIsBroughtUpToDateInOneTransaction)
{
    MakeVersionOne(Path());
    {
        // The store is closed at the end of this block, before the file is looked at from outside.
        auto store = GameStore::Open(Path(), Today);
        ASSERT_TRUE(store->Recording());
        EXPECT_EQ(store->TakeMessage(), "");
        const std::vector<GameRecord> games = store->Games();
        ASSERT_EQ(games.size(), 2u);
        // The hash and the training step are left at their defaults, which is what a migrated game
        // must show, as the old table had neither column.
        GameRecord left;
        left.id = 8;
        left.endedAt = 1797469200;
        left.day = "2026-12-17";  // 01:00 UTC on the 17th
        left.level = GameLevel::Custom(2, 5, true, 3, true);
        left.levelName = "Custom 2 x 5, turns, face-down, 3 s look";
        left.picture = "built-in";
        left.moves = 3;
        left.fewest = 9;
        left.milliseconds = 4000;
        left.peeks = 0;
        left.outcome = GameOutcome::Left;
        EXPECT_EQ(games[0], left);
        EXPECT_EQ(games[1].day, "2026-12-16");
        // The level is put together again from its columns: 6 x 6, turns, 5 seconds of look,
        // neither face-down nor grid lines.
        EXPECT_EQ(games[1].level, GameLevel::Hard());
        EXPECT_EQ(games[1].pictureHash, "") << "the first release kept no hash";
        EXPECT_EQ(store->GamesOn("2026-12-16"), 1);
        GameRecord next = Game(Noon + Day, GameLevel::Easy(), 4, 4, 3000, 0, GameOutcome::Won);
        ASSERT_TRUE(store->Record(next));
        // The old ids are kept, and the new game takes the one after the highest, 8.
        EXPECT_EQ(next.id, 9);
    }
    RawDatabase raw(Path());
    EXPECT_EQ(raw.Number("PRAGMA user_version"), GameStore::SchemaVersion);
    // The old index games_by_time must be gone. The name starting with sqlite_autoindex is
    // SQLite's own, made for a key or unique constraint of album_photos.
    EXPECT_EQ(raw.Text("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_schema WHERE type = 'index' ORDER BY name)"),
              "games_by_day games_by_level_day sqlite_autoindex_album_photos_1")
        << "as a new record has them";
    // The two old games and the one just recorded, whose step was left at 0.
    EXPECT_EQ(raw.Number("SELECT count(*) FROM games WHERE training_step = 0"), 3) << "old games were no training";

    // A migration that fails half way leaves the first release's database whole: here a trigger of
    // the old file refuses the new days. Such a file is no longer a record this program can keep: it
    // is set aside and a new one started.
    ScratchFolder other;
    const std::string path = other / "games.sqlite";
    // Adding columns is no update of rows, so the trigger lets that pass and only aborts when a
    // game is updated. By then the table may already have changed, and that must be taken back.
    MakeVersionOne(path, "CREATE TRIGGER no_days BEFORE UPDATE ON games BEGIN SELECT RAISE(ABORT, 'no'); END;");
    auto store = GameStore::Open(path, Today);
    EXPECT_TRUE(store->Recording());
    EXPECT_NE(store->TakeMessage().find("games.sqlite.damaged-2026-12-16"), std::string::npos);
    RawDatabase aside(path + ".damaged-2026-12-16");
    EXPECT_EQ(aside.Number("PRAGMA user_version"), 1);
    EXPECT_EQ(aside.Number("SELECT count(*) FROM games"), 2);
    // SQLite rolls back added columns and the version number together with the data, so the file
    // still shows version 1, both games and neither new column.
    EXPECT_EQ(aside.Number("SELECT count(*) FROM pragma_table_info('games') WHERE name IN ('day', 'picture_hash')"), 0);
}

// ---- Files that cannot be recorded into ----

// The bytes of a record of a few hundred games, for damaging.
std::string RecordBytes(const std::string& path)
{
    {
        // The store is closed before the file is read, and the file is removed afterwards, so the
        // caller gets the bytes and an empty place. The names differ from game to game and are
        // long, to fill many pages.
        auto store = GameStore::Open(path, Today);
        for (int i = 0; i < 300; ++i) {
            GameRecord game = Game(Noon + i, GameLevel::Medium(), 30 + i % 7, 20, 40000 + i, i % 3, GameOutcome::Won,
                                   "a picture with a longish name " + std::to_string(i) + ".jpg");
            store->Record(game);
        }
    }
    std::string bytes = ReadFile(path);
    std::filesystem::remove(path);
    return bytes;
}

TEST_F(Records, ADamagedFileIsSetAsideAndANewOneStarted)
{
    const std::string whole = RecordBytes(Path());
    // Makes sure that the range zeroed below lies inside the file, with whole pages after it.
    ASSERT_GT(whole.size(), 40000u);
    std::string zeroedPages = whole;
    // Zeroes bytes 8192 to 20479. The header at the start stays good, so the damage shows only
    // when the pages behind it are examined.
    std::fill(zeroedPages.begin() + 8192, zeroedPages.begin() + 20480, '\0');
    // From files that are plainly no database to ones that begin like a sound one. SQLite's header
    // is 100 bytes long, so the last case, with 60, ends inside it.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string(5000, '\x5A')},
        {"text", "This is a shopping list, not a database.\n"},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"pages zeroed", zeroedPages},
        {"cut inside its header", whole.substr(0, 60)},
    };
    for (const auto& c : cases) {
        // Each case has a folder to itself; in a shared one the second damaged file would get
        // another name.
        ScratchFolder place;
        const std::string path = place / "games.sqlite";
        WriteFile(path, c.bytes);
        // A stale log beside it must not reach the new record.
        WriteFile(path + "-wal", "stale log");
        auto store = GameStore::Open(path, Today);
        ASSERT_TRUE(store->Recording()) << c.what;
        // The message names the file without its folder. Taking it empties it, so the second call
        // gives nothing.
        EXPECT_EQ(store->TakeMessage(),
                  "The record of games was damaged: it is kept as games.sqlite.damaged-2026-12-16 and a new record "
                  "is started.")
            << c.what;
        EXPECT_EQ(store->TakeMessage(), "") << c.what;
        EXPECT_EQ(ReadFile(path + ".damaged-2026-12-16"), c.bytes) << c.what << ": set aside as it was";
        // The log keeps the damaged file's new name with -wal at the end, the name under which
        // SQLite looks for a database's log.
        EXPECT_EQ(ReadFile(path + ".damaged-2026-12-16-wal"), "stale log") << c.what;
        EXPECT_TRUE(store->Games().empty()) << c.what;
        GameRecord game = Game(Noon, GameLevel::Easy(), 8, 6, 12000, 0, GameOutcome::Won);
        EXPECT_TRUE(store->Record(game)) << c.what;
    }

    // A second damaged file on the same day takes the next name; the first stays as it was.
    WriteFile(Path(), "first");
    // The store is a temporary and closes at once, leaving a new, sound record in the place of the
    // damaged one. The next write spoils that record, which makes the second damaged file of the
    // day.
    GameStore::Open(Path(), Today);
    WriteFile(Path(), "second");
    auto store = GameStore::Open(Path(), Today);
    EXPECT_EQ(store->TakeMessage(),
              "The record of games was damaged: it is kept as games.sqlite.damaged-2026-12-16-2 and a new record is "
              "started.");
    // The file set aside earlier must not be overwritten, since it may be the only copy of the
    // player's games.
    EXPECT_EQ(ReadFile(Path() + ".damaged-2026-12-16"), "first");
    EXPECT_EQ(ReadFile(Path() + ".damaged-2026-12-16-2"), "second");
}

TEST_F(Records, ADatabaseOfAnotherKindIsSetAsideNotTakenOver)
{
    {
        RawDatabase other(Path());
        // A sound database with no games table and user_version 0, the number any new SQLite file
        // has. A version of 0 alone therefore does not show that a file is free to be used.
        ASSERT_EQ(other.Execute("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me');"), SQLITE_OK);
    }
    auto store = GameStore::Open(Path(), Today);
    EXPECT_TRUE(store->Recording());
    EXPECT_NE(store->TakeMessage().find("damaged-2026-12-16"), std::string::npos);
    RawDatabase aside(Path() + ".damaged-2026-12-16");
    EXPECT_EQ(aside.Number("SELECT count(*) FROM notes"), 1);
}

// A file that another program holds locked is busy, not damaged: it is left where it is, as it is,
// and only this run records nothing.
TEST_F(Records, AFileLockedByAnotherProgramIsLeftAsItIs)
{
    {
        auto store = GameStore::Open(Path(), Today);
        GameRecord game = Game(Noon, GameLevel::Easy(), 8, 6, 12000, 0, GameOutcome::Won);
        ASSERT_TRUE(store->Record(game));
    }
    // Taken after the store is closed, so that only what stays behind between runs is compared.
    const std::vector<std::string> before = folder.Names();
    {
        RawDatabase other(Path());
        // BEGIN EXCLUSIVE alone would not keep readers out of a database in WAL mode; the
        // exclusive locking mode does. The insert copies the one game under a new id, a second
        // later, and stays uncommitted. Its columns must match the table's in number and order, so
        // a column added to games has to be added here too.
        ASSERT_EQ(other.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                                "INSERT INTO games SELECT NULL, ended_at + 1, day, level_kind, level_rows, level_columns,"
                                " level_turns, level_look_seconds, level_face_down, level_grid_lines, level_name,"
                                " picture, picture_hash, moves, fewest, milliseconds, peeks, outcome, training_step FROM games;"),
                  SQLITE_OK);
        auto store = GameStore::Open(Path(), Today);
        EXPECT_FALSE(store->Recording());
        EXPECT_EQ(store->TakeMessage(),
                  "The record of games " + Path() +
                      " is in use by another program, so the games are not recorded for the rest of this run.");
        GameRecord game = Game(Noon, GameLevel::Easy(), 8, 6, 12000, 0, GameOutcome::Won);
        // The store does not try the file again: the game is refused, and the reason is not given
        // a second time.
        EXPECT_FALSE(store->Record(game));
        EXPECT_EQ(store->TakeMessage(), "");
        // The other program's transaction can still be completed, so the failed opening did not
        // disturb it.
        ASSERT_EQ(other.Execute("COMMIT"), SQLITE_OK);
    }
    EXPECT_EQ(folder.Names(), before) << "nothing set aside";
    auto store = GameStore::Open(Path(), Today);
    EXPECT_TRUE(store->Recording());
    // One game from the first store and one from the other connection.
    EXPECT_EQ(store->Games().size(), 2u) << "the other program's game is there too";
}

TEST_F(Records, AVersionTwoDatabaseGainsTheTrainingStepAndTheAlbum)
{
    MakeVersionOne(Path(), "ALTER TABLE games ADD COLUMN day TEXT NOT NULL DEFAULT '2026-12-16';"
                           "ALTER TABLE games ADD COLUMN picture_hash TEXT NOT NULL DEFAULT 'ab';"
                           "PRAGMA user_version = 2;");
    {
        auto store = GameStore::Open(Path(), Today);
        ASSERT_TRUE(store->Recording());
        EXPECT_EQ(store->TakeMessage(), "");
        const std::vector<GameRecord> games = store->Games();
        ASSERT_EQ(games.size(), 2u);
        // The stored hash is kept, so the migration adds what version 2 lacks without starting
        // over from version 1.
        EXPECT_EQ(games[1].pictureHash, "ab");
        EXPECT_EQ(games[1].trainingStep, 0);
        GameRecord next = Game(Noon + Day, GameLevel::Easy(), 4, 4, 3000, 0, GameOutcome::Won);
        next.trainingStep = 3;
        ASSERT_TRUE(store->Record(next));
        // The new game ended a day after Noon, later than both old ones, and so comes first.
        EXPECT_EQ(store->Games()[0].trainingStep, 3);
    }
    RawDatabase raw(Path());
    EXPECT_EQ(raw.Number("PRAGMA user_version"), GameStore::SchemaVersion);
    // A count of 0 and not -1: the album's table exists and is empty.
    EXPECT_EQ(raw.Number("SELECT count(*) FROM album_photos"), 0);
}

TEST_F(Records, ARecordOfANewerVersionIsLeftAsItIs)
{
    {
        RawDatabase newer(Path());
        // The 4 must stay above GameStore::SchemaVersion; when the schema reaches it, this number
        // has to grow too. The table is unlike the known one, so that reading games from it could
        // not work.
        ASSERT_EQ(newer.Execute("CREATE TABLE games (id INTEGER PRIMARY KEY, everything TEXT); PRAGMA user_version = 4;"),
                  SQLITE_OK);
    }
    const std::string bytes = ReadFile(Path());
    auto store = GameStore::Open(Path(), Today);
    EXPECT_FALSE(store->Recording());
    EXPECT_EQ(store->TakeMessage(), "The record of games " + Path() +
                                        " comes from a newer version of Jigsaw and is left as it is, so the games "
                                        "are not recorded for the rest of this run.");
    EXPECT_TRUE(store->Games().empty());
    // Closes the store first, so that anything it wrote on closing would show in the comparison.
    store.reset();
    EXPECT_EQ(ReadFile(Path()), bytes);
    // No file set aside and no log left beside the record.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"games.sqlite"});
}

TEST_F(Records, AFolderThatCannotBeWrittenStopsTheRecordingWithASentence)
{
    // A file where the folder should be stops even the superuser.
    WriteFile(folder / "jigsaw", "a file");
    const std::string path = folder / "jigsaw/games.sqlite";
    auto store = GameStore::Open(path, Today);
    EXPECT_FALSE(store->Recording());
    // The sentence names the folder, as that is what the player would have to put right.
    EXPECT_EQ(store->TakeMessage(), "The record of games cannot be written in " + (folder / "jigsaw") +
                                        ", so the games are not recorded for the rest of this run.");
    GameRecord game = Game(Noon, GameLevel::Easy(), 8, 6, 12000, 0, GameOutcome::Won);
    EXPECT_FALSE(store->Record(game));
    EXPECT_EQ(store->TakeMessage(), "");
    // Every query still works on a store without a database: lists come back empty and counts as
    // 0, so callers need not ask Recording first.
    EXPECT_TRUE(store->Games().empty());
    EXPECT_TRUE(store->LevelNames().empty());
    EXPECT_EQ(store->DaysInARow(Today), 0);
    EXPECT_EQ(ReadFile(folder / "jigsaw"), "a file");
}

TEST_F(Records, AReadOnlyFolderStopsTheRecordingWithASentence)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into read-only folders; a file in the folder's place above "
                        "takes the same way";
    std::filesystem::create_directory(folder / "locked");
    ::chmod((folder / "locked").c_str(), 0555);
    // Mode 0555 lets the folder be listed and entered, but no file can be made in it.
    auto store = GameStore::Open(folder / "locked/games.sqlite", Today);
    EXPECT_FALSE(store->Recording());
    EXPECT_NE(store->TakeMessage().find("cannot be written"), std::string::npos);
    ::chmod((folder / "locked").c_str(), 0755);
    // The folder is made writable again before this check, since a read-only folder could not be
    // emptied when the scratch folder is cleared away.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "locked"));
}

TEST_F(Records, AFullDiscStopsTheRecordingOnceAndKeepsWhatWasRecorded)
{
    int recorded = 0;
    {
        auto store = GameStore::Open(Path(), Today);
        GameRecord first = Game(Noon, GameLevel::Easy(), 8, 6, 12000, 0, GameOutcome::Won);
        ASSERT_TRUE(store->Record(first));
        ++recorded;
        // The disc holds no page more than the database has now.
        sqlite3* db = GameStoreProbe::Connection(*store);
        // The number of pages in use becomes the limit, so the database cannot grow. SQLite
        // reports a full database then, as it does on a full disc.
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &count, nullptr);
        ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
        // The number is read into the string before the statement is finalized, after which the
        // column may no longer be asked for.
        const std::string limit = "PRAGMA max_page_count = " + std::to_string(sqlite3_column_int(count, 0));
        sqlite3_finalize(count);
        ASSERT_EQ(sqlite3_exec(db, limit.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        bool full = false;
        // The first games may still fit into free space in the pages there are. The long names use
        // it up soon, and the bound of 2000 keeps the loop from running for ever if the limit has
        // no effect.
        for (int i = 0; i < 2000 && !full; ++i) {
            GameRecord game = Game(Noon + i, GameLevel::Hard(), 50, 30, 60000, 1, GameOutcome::Left,
                                   std::string(200, 'x') + std::to_string(i));
            full = !store->Record(game);
            // Counts only the games that Record accepted; the one that met the limit is not among
            // them.
            recorded += full ? 0 : 1;
        }
        ASSERT_TRUE(full);
        EXPECT_FALSE(store->Recording());
        EXPECT_EQ(store->TakeMessage(), "The disc is full, so the games are not recorded for the rest of this run.");
        GameRecord after = Game(Noon, GameLevel::Easy(), 8, 6, 12000, 0, GameOutcome::Won);
        EXPECT_FALSE(store->Record(after));
        EXPECT_EQ(store->TakeMessage(), "") << "said once";
    }
    // The page limit belonged to the closed connection, so the reopened store records again.
    auto store = GameStore::Open(Path(), Today);
    EXPECT_TRUE(store->Recording());
    EXPECT_EQ(store->TakeMessage(), "");
    // Neither is an accepted game lost nor half of the refused one kept.
    EXPECT_EQ(int(store->Games().size()), recorded);
}

// Two programs recording into one file at once both record every game.
TEST_F(Records, TwoProgramsRecordIntoOneFileAtOnce)
{
    constexpr int PerProgram = 60;
    // Each thread opens a store of its own, and so a connection of its own. The two meet only at
    // the file, as two programs would. The opening is part of the race as well: both may find no
    // file and set about making it.
    const auto program = [this](int which) {
        auto store = GameStore::Open(Path(), Today);
        for (int i = 0; i < PerProgram; ++i) {
            // The moves hold the number of the game and fewest the program, so each of the 120
            // games can be told apart afterwards.
            GameRecord game = Game(Noon + i, GameLevel::Easy(), i, which, 1000, 0, GameOutcome::Won);
            EXPECT_TRUE(store->Record(game)) << which << " " << i << ": " << store->TakeMessage();
        }
    };
    std::thread first(program, 1), second(program, 2);
    first.join();
    second.join();
    auto store = GameStore::Open(Path(), Today);
    const std::vector<GameRecord> games = store->Games();
    ASSERT_EQ(games.size(), std::size_t(2 * PerProgram));
    // Every pair must occur exactly once: 0 would be a lost game, 2 a game written twice. The
    // total alone could hide one of each.
    for (int which : {1, 2})
        for (int i = 0; i < PerProgram; ++i)
            EXPECT_EQ(std::count_if(games.begin(), games.end(),
                                    [&](const GameRecord& g) { return g.fewest == which && g.moves == i; }),
                      1)
                << which << " " << i;
}

// ---- The figures ----

struct Played {
    // Counted back from Today; a negative number is a day after it.
    int daysAgo;
    GameLevel level;
    GameOutcome outcome;
    // With the defaults a row of a table needs only its day, level and outcome. Such a game has no
    // moves beyond the fewest and no peeks.
    int moves = 10;
    int fewest = 10;
    std::int64_t milliseconds = 10000;
    int peeks = 0;
    // 0 stands for a game outside the training.
    int trainingStep = 0;
};

std::unique_ptr<GameStore> StoreOf(const std::vector<Played>& played)
{
    auto store = GameStore::Open(":memory:", Today);
    int second = 0;
    for (const Played& p : played) {
        // Each game ends a second after noon later than the one before it in the list. Games of
        // one day thus have different times and keep the order they are written in.
        GameRecord game = Game(Noon - p.daysAgo * Day + second++, p.level, p.moves, p.fewest, p.milliseconds, p.peeks,
                               p.outcome);
        game.trainingStep = p.trainingStep;
        store->Record(game);
    }
    return store;
}

constexpr GameOutcome Won = GameOutcome::Won;
constexpr GameOutcome Left = GameOutcome::Left;

TEST_F(Records, DaysInARowCountWonDaysBackFromToday)
{
    const GameLevel easy = GameLevel::Easy();
    // The run must end on the day asked about: without a win today it is 0, however long it was
    // until yesterday. Two wins on one day count as one day, and a day with only a left game
    // breaks the run like a day without games.
    const struct {
        const char* what;
        std::vector<Played> played;
        int days;
    } cases[] = {
        {"nothing", {}, 0},
        {"a win today", {{0, easy, Won}}, 1},
        {"three days", {{2, easy, Won}, {1, easy, Won}, {0, easy, Won}, {0, easy, Won}}, 3},
        {"a gap", {{3, easy, Won}, {1, easy, Won}, {0, easy, Won}}, 2},
        {"a day only left", {{2, easy, Won}, {1, easy, Left}, {0, easy, Won}}, 1},
        {"none today", {{2, easy, Won}, {1, easy, Won}, {0, easy, Left}}, 0},
        {"any level", {{1, GameLevel::Hard(), Won}, {0, easy, Won}}, 2},
        {"a later day does not count", {{-1, easy, Won}, {0, easy, Won}}, 1},
        {"long ago", {{16, easy, Won}, {15, easy, Won}, {14, easy, Won}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreOf(c.played)->DaysInARow(Today), c.days) << c.what;
    // Across the end of a month and of a year.
    std::vector<Played> forty;
    // Goes back 39 days from 16 December to 7 November, across the end of November.
    for (int d = 0; d < 40; ++d)
        forty.push_back({d, easy, Won});
    EXPECT_EQ(StoreOf(forty)->DaysInARow(Today), 40);
    // Days after Today: 14, 15 and 16 days on are 30 December, 31 December and 1 January, the day
    // asked about.
    EXPECT_EQ(StoreOf({{-14, easy, Won}, {-15, easy, Won}, {-16, easy, Won}})->DaysInARow("2027-01-01"), 3);
}

TEST_F(Records, GamesOnADayCountEveryGameOfThatDay)
{
    // The count takes in all levels and left games as well: of the four games three are today's,
    // one of them left.
    const auto store = StoreOf({{1, GameLevel::Easy(), Won}, {0, GameLevel::Easy(), Won}, {0, GameLevel::Hard(), Left},
                                {0, GameLevel::Medium(), Won}});
    EXPECT_EQ(store->GamesOn(Today), 3);
    EXPECT_EQ(store->GamesOn("2026-12-15"), 1);
    EXPECT_EQ(store->GamesOn("2026-12-14"), 0);
}

TEST_F(Records, ProgressGivesEachDayItsGamesWinsAndMedians)
{
    const GameLevel easy = GameLevel::Easy();
    // The first game falls on 7 December, before the chart's first day, the 10th. The numbers
    // after the outcome are moves, fewest moves and milliseconds.
    const auto store = StoreOf({
        {9, easy, Won, 10, 5, 5000},   // beyond the chart of 7 days
        {6, easy, Won, 10, 5, 9000},   // the chart's first day
        {2, easy, Won, 10, 5, 9000},
        {2, easy, Won, 14, 5, 3000},
        {2, easy, Won, 6, 6, 6000},
        {2, easy, Left, 99, 1, 1},     // left: counted as a game, not in the medians
        {2, GameLevel::Hard(), Won, 1, 1, 1},  // another level
        {0, easy, Won, 12, 5, 4000},
        {0, easy, Won, 8, 6, 8001},
    });
    const std::vector<ProgressDay> chart = store->Progress("Easy", 7, Today);
    ASSERT_EQ(chart.size(), 7u);
    // On the 14th the wins took 3000, 6000 and 9000 ms, so the median is 6000, and their extra
    // moves 0, 5 and 9 give 5. On the 16th there are two wins, so the middle lies between them:
    // 6000.5 ms is cut to 6000, and 7 and 2 extra moves give 4.5. Days without games are in the
    // chart with zeros.
    const struct {
        const char* day;
        int games;
        int won;
        std::int64_t milliseconds;
        double extraMoves;
    } expected[] = {
        {"2026-12-10", 1, 1, 9000, 5},  {"2026-12-11", 0, 0, 0, 0},    {"2026-12-12", 0, 0, 0, 0},
        {"2026-12-13", 0, 0, 0, 0},     {"2026-12-14", 4, 3, 6000, 5}, {"2026-12-15", 0, 0, 0, 0},
        {"2026-12-16", 2, 2, 6000, 4.5},
    };
    for (std::size_t i = 0; i < chart.size(); ++i) {
        EXPECT_EQ(chart[i].day, expected[i].day) << i;
        EXPECT_EQ(chart[i].games, expected[i].games) << expected[i].day;
        EXPECT_EQ(chart[i].won, expected[i].won) << expected[i].day;
        EXPECT_EQ(chart[i].medianMilliseconds, expected[i].milliseconds) << expected[i].day;
        EXPECT_DOUBLE_EQ(chart[i].medianExtraMoves, expected[i].extraMoves) << expected[i].day;
    }
    // Across the turn of the year and back to the day itself.
    const std::vector<ProgressDay> turn = StoreOf({})->Progress("Easy", 3, "2027-01-01");
    ASSERT_EQ(turn.size(), 3u);
    EXPECT_EQ(turn[0].day, "2026-12-30");
    EXPECT_EQ(turn[2].day, "2027-01-01");
    // 2028 is a leap year, so the day before 1 March is the 29th.
    EXPECT_EQ(StoreOf({})->Progress("Easy", 2, "2028-03-01")[0].day, "2028-02-29");
    EXPECT_TRUE(store->Progress("Easy", 0, Today).empty());
}

// The training games in the order played, each with its step, and where the next session starts after
// them: the last one's step moved by how it ended against the earlier wins at that step.
TEST_F(Records, TrainingGamesComeOldestFirstAndLeadToTheNextSessionsStep)
{
    const GameLevel easy = GameLevel::Easy();
    const auto store = StoreOf({
        {3, TrainingLevel(4), Won, 10, 10, 30000, 0, 4},
        {2, easy, Won},                                    // no training game
        {2, TrainingLevel(4), Won, 10, 10, 50000, 1, 4},
        {1, TrainingLevel(4), Left, 3, 10, 2000, 0, 4},
        {0, TrainingLevel(3), Won, 10, 10, 39000, 0, 4},   // recorded at step 4, whatever its level
    });
    const std::vector<TrainingGame> expected = {{4, true, 10, 10, 30000, 0}, {4, true, 10, 10, 50000, 1},
                                                {4, false, 3, 10, 2000, 0}, {4, true, 10, 10, 39000, 0}};
    // The level played does not matter, only the step stored with the game: the last row has the
    // level of step 3 but counts as step 4.
    EXPECT_EQ(store->TrainingGames(), expected);
    // The left game between them has no part in the median, which is 40 s. The last win took 39 s,
    // so the step goes up from 4 to 5.
    EXPECT_EQ(TrainingSession(store->TrainingGames()).Step(), 5) << "39 s is below the median of 30 and 50 s";
    EXPECT_EQ(TrainingSession(StoreOf({{0, easy, Won}})->TrainingGames()).Step(), 1) << "a new player";
    // A game left at step 9 leads one step down.
    EXPECT_EQ(TrainingSession(StoreOf({{0, TrainingLevel(9), Left, 1, 10, 1000, 0, 9}})->TrainingGames()).Step(), 8);
}

TEST_F(Records, TrainingStepsGiveTheHighestStepOfEachDay)
{
    const auto store = StoreOf({
        {8, TrainingLevel(9), Won, 10, 10, 1000, 0, 9},   // beyond the chart of 5 days
        {4, TrainingLevel(2), Won, 10, 10, 1000, 0, 2},   // the chart's first day
        {2, TrainingLevel(5), Won, 10, 10, 1000, 0, 5},
        {2, TrainingLevel(7), Left, 10, 10, 1000, 0, 7},  // left, and still the highest step played
        {2, TrainingLevel(6), Won, 10, 10, 1000, 0, 6},
        {1, GameLevel::Hard(), Won},                      // no training
        {0, TrainingLevel(4), Won, 10, 10, 1000, 0, 4},
    });
    // On the 14th steps 5, 7 and 6 were played, so the day shows 7. The 15th has only a game
    // outside the training and shows 0, like a day without games.
    const std::vector<TrainingDay> expected = {
        {"2026-12-12", 2}, {"2026-12-13", 0}, {"2026-12-14", 7}, {"2026-12-15", 0}, {"2026-12-16", 4}};
    EXPECT_EQ(store->TrainingSteps(5, Today), expected);
    EXPECT_TRUE(store->TrainingSteps(0, Today).empty());
    // A day that cannot be read as a date gives an empty chart.
    EXPECT_TRUE(store->TrainingSteps(5, "not a day").empty());
}

TEST_F(Records, TheBestOfEachLevelIsRankedAsTheGameRanksResults)
{
    const GameLevel easy = GameLevel::Easy(), hard = GameLevel::Hard();
    // A score is 1000 less 50 for each peek and 10 for each move beyond the fewest. In the second
    // case the extra moves are 15, 1 and 4, which give 850, 990 and 960, so the game at index 1 is
    // best. In the rows after it the scores are equal, and each row lets the next rule decide.
    const struct {
        const char* what;
        std::vector<Played> played;
        std::vector<int> best;  // indexes into played, in the order of the levels first played
    } cases[] = {
        {"none won", {{1, easy, Left}}, {}},
        {"the higher score", {{3, easy, Won, 20, 5}, {2, easy, Won, 6, 5}, {1, easy, Won, 9, 5}}, {1}},
        // Both score 1000 less 50: one peek, or five moves beyond the fewest.
        {"equal scores: fewer peeks", {{3, easy, Won, 10, 10, 1000, 1}, {2, easy, Won, 15, 10, 1000, 0}}, {1}},
        {"then fewer moves", {{3, easy, Won, 12, 10}, {2, easy, Won, 11, 9}}, {1}},
        {"then the shorter time", {{3, easy, Won, 10, 10, 9000}, {2, easy, Won, 10, 10, 8000}}, {1}},
        {"all equal: the first", {{3, easy, Won}, {2, easy, Won}}, {0}},
        {"a left game never", {{3, easy, Left, 3, 3, 10}, {2, easy, Won, 40, 3}}, {1}},
        {"each level", {{3, hard, Won}, {2, easy, Left}, {1, easy, Won, 12}, {0, hard, Won, 11}}, {0, 2}},
    };
    for (const auto& c : cases) {
        const auto store = StoreOf(c.played);
        const std::vector<GameRecord> all = store->Games();  // newest first
        std::vector<GameRecord> expected;
        for (int index : c.best)
            expected.push_back(all[all.size() - 1 - std::size_t(index)]);
        EXPECT_EQ(store->BestPerLevel(), expected) << c.what;
    }
}

TEST_F(Records, LevelNamesComeInTheOrderFirstPlayed)
{
    // The first game of a level fixes its place even when it was left, as the one on Hard was;
    // later games of the same level add no second name.
    const auto store = StoreOf({{5, GameLevel::Hard(), Left}, {4, GameLevel::Easy(), Won}, {3, GameLevel::Hard(), Won},
                                {2, GameLevel::Recall(), Won}, {1, GameLevel::Easy(), Won}});
    EXPECT_EQ(store->LevelNames(), (std::vector<std::string>{"Hard", "Easy", "Recall"}));
}

TEST_F(Records, GamesAsCsvFollowRfc4180)
{
    GameRecord plain = Game(Noon, GameLevel::Easy(), 8, 6, 12345, 1, GameOutcome::Won, "dog.jpg");
    GameRecord awkward = Game(Noon + 3600, GameLevel::Custom(2, 5, true, 3, true), 3, 9, 4000, 0, GameOutcome::Left,
                              "a \"quoted\", name\r\nover two lines.png");
    // An empty hash must give an empty field between two commas, so that the columns after it stay
    // in place.
    awkward.pictureHash.clear();
    awkward.trainingStep = 7;
    const std::string header =
        "day,time,level,kind,rows,columns,turns,look_seconds,face_down,grid_lines,picture,picture_hash,outcome,moves,"
        "fewest,milliseconds,peeks,score,training_step\r\n";
    // A field with a comma, a quote or a line break stands in quotes, with each quote inside it
    // doubled; others are written bare. The plain game scores 1000 less 50 for its peek and 20 for
    // its two extra moves, 930. The time carries its distance from UTC, so 12:00 UTC becomes
    // 13:00+01:00 in the last case.
    const struct {
        const char* what;
        std::vector<GameRecord> games;
        const char* zone;
        std::string csv;
    } cases[] = {
        {"no games", {}, "UTC0", header},
        {"one game",
         {plain},
         "UTC0",
         header + "2026-12-16,2026-12-16T12:00:00+00:00,Easy,Easy,3,3,0,10,0,1,dog.jpg,00ff00ff00ff00ff,won,8,6,12345,1,930,0\r\n"},
        {"quotes, commas and line breaks; a left game has no score",
         {awkward},
         "UTC0",
         header + "2026-12-16,2026-12-16T13:00:00+00:00,\"Custom 2 x 5, turns, face-down, 3 s look\",Custom,2,5,1,3,1,1,"
                  "\"a \"\"quoted\"\", name\r\nover two lines.png\",,left,3,9,4000,0,,7\r\n"},
        {"the time where the player is", {plain}, "CET-1CEST,M3.5.0,M10.5.0/3",
         header + "2026-12-16,2026-12-16T13:00:00+01:00,Easy,Easy,3,3,0,10,0,1,dog.jpg,00ff00ff00ff00ff,won,8,6,12345,1,930,0\r\n"},
    };
    // The zone is set before the text is made, as the time is turned into local time only then.
    // The days in the records were already fixed in UTC when the games were built above.
    for (const auto& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(GamesAsCsv(c.games), c.csv) << c.what;
    }
}

}  // namespace
