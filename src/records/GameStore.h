#pragma once
// Every game played, kept in a SQLite database (the program keeps it in its XDG data folder as
// games.sqlite). The store never costs the player a game: a database that cannot be opened or is
// damaged is renamed aside ("games.sqlite.damaged-2026-12-16", never deleted) and a new one started;
// a folder that cannot be written or a full disc stops the recording; each says so once in a sentence
// (TakeMessage) and the game goes on. Two programs may record into one database at once (they wait
// for each other's transactions). Toolkit-free: the core's sentences are in English.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameRecord.h"
#include "game/TrainingLadder.h"

struct sqlite3;
struct sqlite3_stmt;

// One day of the chart of training: the highest step of the ladder played that day.
struct TrainingDay {
    std::string day;
    int highestStep = 0;  // 0 on a day without training games
    friend bool operator==(const TrainingDay&, const TrainingDay&) = default;
};

// One day of a level's progress chart.
struct ProgressDay {
    std::string day;                   // "2026-12-16"
    int games = 0;                     // every game of the level recorded that day, won or left
    int won = 0;
    std::int64_t medianMilliseconds = 0;  // over the won games of the day (0 when none)
    double medianExtraMoves = 0;          // moves beyond the fewest, over the won games of the day
};

// A photo of the album in the order new games take them (the table album_photos).
struct AlbumPhoto {
    std::string path;
    int position = 0;  // its place in the round
    int played = 0;    // 0 while not played in this round; otherwise when (higher is later)
    friend bool operator==(const AlbumPhoto&, const AlbumPhoto&) = default;
};

class GameStore {
public:
    // Opens the database at path, or creates it with its folder; ":memory:" keeps it in memory.
    // today names a damaged file set aside. Never fails: a store that cannot record says why through
    // TakeMessage and Recording() is false.
    static std::unique_ptr<GameStore> Open(const std::string& path, const std::string& today);
    ~GameStore();
    GameStore(const GameStore&) = delete;
    GameStore& operator=(const GameStore&) = delete;

    // The schema's version (PRAGMA user_version) this program writes; older ones are migrated.
    static constexpr int SchemaVersion = 3;

    bool Recording() const { return db_ != nullptr; }
    // A sentence for the player about the store (set aside, cannot record), once; empty when none.
    std::string TakeMessage();

    // Writes one game in one transaction and gives it its id. False (and a sentence, the first time)
    // when it cannot be written; the store then stops recording for this run.
    bool Record(GameRecord& game);

    // Every recorded game, newest first; only the level named, when one is given.
    std::vector<GameRecord> Games(const std::optional<std::string>& levelName = std::nullopt) const;
    // The names of the levels that have recorded games, in the order first played.
    std::vector<std::string> LevelNames() const;
    // The best won game of each level of all time (GameResult's ranking), in the order of LevelNames.
    std::vector<GameRecord> BestPerLevel() const;
    // The level's figures for each of the days days up to and including today, oldest first; a day
    // without games has games == 0.
    std::vector<ProgressDay> Progress(const std::string& levelName, int days, const std::string& today) const;
    // Every training game (a step above 0), oldest first, as the training ladder reads them.
    std::vector<TrainingGame> TrainingGames() const;
    // The highest training step played on each of the days days up to and including today, oldest
    // first, won or left.
    std::vector<TrainingDay> TrainingSteps(int days, const std::string& today) const;
    // Days in a row with a won game, ending today (0 when none today).
    int DaysInARow(const std::string& today) const;
    // The games recorded today, won or left.
    int GamesOn(const std::string& day) const;

    // The album's photos by their position.
    std::vector<AlbumPhoto> AlbumPhotos() const;
    // Replaces the album's order with these photos, in one transaction. False (and a sentence, the
    // first time) when it cannot be written; the store then stops recording as Record does.
    bool WriteAlbumOrder(const std::vector<AlbumPhoto>& photos);
    // Marks one photo as played (the mark as AlbumPhoto::played); the same failure as WriteAlbumOrder.
    bool MarkAlbumPhotoPlayed(const std::string& path, int played);

private:
    // What keeps a store from recording.
    enum class Fault { None, Damaged, Busy, CannotWrite, Full, Newer };

    GameStore() = default;
    // What an SQLite result code means for the recording.
    static Fault FaultOf(int code);
    // Opens path_, checks it and brings its schema to SchemaVersion; db_ is kept only on success.
    Fault Connect();
    // Stops the recording for this run with a sentence (the first one stands).
    void Stop(Fault fault);
    void Close();
    std::string Sentence(Fault fault) const;
    // Runs SQL statements in one transaction; false (and the store stopped) when they fail.
    bool WriteInTransaction(const std::function<int()>& statements);

    sqlite3* db_ = nullptr;
    // Record's statements, prepared once.
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::string path_;
    std::string message_;

    friend class GameStoreProbe;  // the tests' look at the connection (a full disc is a page limit)
};

// The games as CSV (RFC 4180: a header line, fields quoted where needed), for "Export…"; the training
// step is the last column.
std::string GamesAsCsv(const std::vector<GameRecord>& games);
