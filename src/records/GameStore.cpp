#include "GameStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "GameTable.h"
#include "exchange/FileAside.h"
#include "game/GameSession.h"
#include "game/Median.h"

// The schema. Version 1, as the first release wrote it:
//
//   CREATE TABLE games (id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL, level_kind TEXT NOT NULL,
//     level_rows INTEGER NOT NULL, level_columns INTEGER NOT NULL, level_turns INTEGER NOT NULL,
//     level_look_seconds INTEGER NOT NULL, level_face_down INTEGER NOT NULL,
//     level_grid_lines INTEGER NOT NULL, level_name TEXT NOT NULL, picture TEXT NOT NULL,
//     moves INTEGER NOT NULL, fewest INTEGER NOT NULL, milliseconds INTEGER NOT NULL,
//     peeks INTEGER NOT NULL, outcome TEXT NOT NULL CHECK (outcome IN ('won', 'left')));
//   CREATE INDEX games_by_time ON games (ended_at);
//   PRAGMA user_version = 1;
//
// Version 2 adds the local day a game counts for and the hash of its picture's pixels, and the indexes
// that the figures per level and per day read. Version 3 adds the training ladder's step of a game
// (0 for a game outside training) and the album's photos in the order they are played.

namespace {

constexpr int BusyMilliseconds = 3000;
constexpr int BusyRetryMilliseconds = 20;

const char* const CreateSchema =
    "CREATE TABLE games (id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL, day TEXT NOT NULL,"
    " level_kind TEXT NOT NULL, level_rows INTEGER NOT NULL, level_columns INTEGER NOT NULL,"
    " level_turns INTEGER NOT NULL, level_look_seconds INTEGER NOT NULL, level_face_down INTEGER NOT NULL,"
    " level_grid_lines INTEGER NOT NULL, level_name TEXT NOT NULL, picture TEXT NOT NULL,"
    " picture_hash TEXT NOT NULL, moves INTEGER NOT NULL, fewest INTEGER NOT NULL,"
    " milliseconds INTEGER NOT NULL, peeks INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK (outcome IN ('won', 'left')), training_step INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX games_by_level_day ON games (level_name, day);"
    "CREATE INDEX games_by_day ON games (day, outcome);"
    "CREATE TABLE album_photos (path TEXT PRIMARY KEY, position INTEGER NOT NULL, played INTEGER NOT NULL DEFAULT 0);"
    "PRAGMA user_version = 3;";

// Two indexes and no more, since each is written at every game: a level's games and its days (the
// progress chart), and the days (days in a row, a day's games). The lists of games are sorted as read.

// Version 1 to 2, in the transaction that opened it: the day of every game from its end, in the local
// time of this run (jigsaw_local_day is LocalDay); the pictures of old games have no hash.
const char* const MigrateFrom1 =
    "ALTER TABLE games ADD COLUMN day TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE games ADD COLUMN picture_hash TEXT NOT NULL DEFAULT '';"
    "UPDATE games SET day = jigsaw_local_day(ended_at);"
    "DROP INDEX IF EXISTS games_by_time;"
    "CREATE INDEX games_by_level_day ON games (level_name, day);"
    "CREATE INDEX games_by_day ON games (day, outcome);"
    "PRAGMA user_version = 2;";

// Version 2 to 3, in the same transaction: the games played so far were none of them training.
const char* const MigrateFrom2 =
    "ALTER TABLE games ADD COLUMN training_step INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE album_photos (path TEXT PRIMARY KEY, position INTEGER NOT NULL, played INTEGER NOT NULL DEFAULT 0);"
    "PRAGMA user_version = 3;";

const char* const InsertGame =
    "INSERT INTO games (ended_at, day, level_kind, level_rows, level_columns, level_turns, level_look_seconds,"
    " level_face_down, level_grid_lines, level_name, picture, picture_hash, moves, fewest, milliseconds, peeks,"
    " outcome, training_step) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Every field of a game, in the order ReadGame takes them.
const char* const SelectGames =
    "SELECT id, ended_at, day, level_kind, level_rows, level_columns, level_turns, level_look_seconds,"
    " level_face_down, level_grid_lines, level_name, picture, picture_hash, moves, fewest, milliseconds, peeks,"
    " outcome, training_step FROM games ";

// A prepared statement, finalized at the end of its scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (db)
            code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Code() const { return code_; }
    Statement& Bind(int index, const std::string& text)
    {
        sqlite3_bind_text(statement_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindNumber(int index, std::int64_t number)
    {
        sqlite3_bind_int64(statement_, index, number);
        return *this;
    }
    // Steps a statement that gives no rows and makes it ready to run again: SQLITE_OK when it ran.
    int Run()
    {
        code_ = sqlite3_step(statement_);
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        return code_ == SQLITE_DONE ? int(SQLITE_OK) : code_;
    }
    // The next row; false at the end or on a fault (Code() tells which).
    bool Step()
    {
        if (!statement_)
            return false;
        code_ = sqlite3_step(statement_);
        return code_ == SQLITE_ROW;
    }
    std::int64_t Number(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const
    {
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int code_ = SQLITE_MISUSE;
};

int Execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

GameLevelKind KindNamed(const std::string& name)
{
    for (GameLevelKind kind : {GameLevelKind::Easy, GameLevelKind::Medium, GameLevelKind::Hard, GameLevelKind::Recall})
        if (name == GameLevelKindName(kind))
            return kind;
    return GameLevelKind::Custom;
}

GameRecord ReadGame(const Statement& row)
{
    GameRecord game;
    game.id = row.Number(0);
    game.endedAt = row.Number(1);
    game.day = row.Text(2);
    game.level.kind = KindNamed(row.Text(3));
    game.level.rows = int(row.Number(4));
    game.level.columns = int(row.Number(5));
    game.level.turns = row.Number(6) != 0;
    game.level.lookSeconds = int(row.Number(7));
    game.level.faceDown = row.Number(8) != 0;
    game.level.gridLines = row.Number(9) != 0;
    game.levelName = row.Text(10);
    game.picture = row.Text(11);
    game.pictureHash = row.Text(12);
    game.moves = int(row.Number(13));
    game.fewest = int(row.Number(14));
    game.milliseconds = row.Number(15);
    game.peeks = int(row.Number(16));
    game.outcome = row.Text(17) == "won" ? GameOutcome::Won : GameOutcome::Left;
    game.trainingStep = int(row.Number(18));
    return game;
}

// Days as numbers, so that a run of days can be counted: days since 1970-01-01 of a proleptic
// Gregorian date (H. Hinnant's algorithm), and back.
std::int64_t DayNumber(int year, int month, int day)
{
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = int(year - era * 400);
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool ParseDay(const std::string& text, std::int64_t& number)
{
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3 ||
        month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    number = DayNumber(year, month, day);
    return true;
}

std::string DayText(std::int64_t number)
{
    number += 719468;
    const std::int64_t era = (number >= 0 ? number : number - 146096) / 146097;
    const int dayOfEra = int(number - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(year), month, day);
    return text;
}

// jigsaw_local_day(seconds): LocalDay for SQL, for the migration.
void LocalDayFunction(sqlite3_context* context, int, sqlite3_value** values)
{
    const std::string day = LocalDay(sqlite3_value_int64(values[0]));
    sqlite3_result_text(context, day.c_str(), int(day.size()), SQLITE_TRANSIENT);
}

// Which file a path names now, so that a file that another program has already set aside and replaced
// is not set aside a second time.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino};
}

// The companions SQLite keeps beside a database: a new database must not meet the old one's.
const std::vector<std::string> Companions = {"-wal", "-shm", "-journal"};

std::string FileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::unique_ptr<GameStore> GameStore::Open(const std::string& path, const std::string& today)
{
    std::unique_ptr<GameStore> store(new GameStore());
    store->path_ = path;
    std::string setAside;
    // A damaged file is set aside and a new one started; a new one that fails too stops the recording.
    Fault fault = Fault::Damaged;
    for (int attempt = 0; attempt < 3 && fault == Fault::Damaged; ++attempt) {
        const FileIdentity before = IdentityOf(path);
        fault = store->Connect();
        // Another program setting the file up (its schema, its log) holds locks that SQLite's own wait
        // does not cover: the opening is tried again for as long as a game's write would wait, counted
        // from the first try (each try may itself wait that long for a lock SQLite does wait on).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyMilliseconds);
        while (fault == Fault::Busy && std::chrono::steady_clock::now() < deadline) {
            sqlite3_sleep(BusyRetryMilliseconds);
            fault = store->Connect();
        }
        if (fault != Fault::Damaged || path == ":memory:" || !setAside.empty())
            break;
        if (IdentityOf(path) != before)
            continue;  // replaced meanwhile (another program set it aside): the new file is looked at
        setAside = SetFileAside(path, today, Companions);
        if (setAside.empty())
            fault = Fault::CannotWrite;
    }
    if (!setAside.empty())
        store->message_ = "The record of games was damaged: it is kept as " + FileName(setAside) +
                          (fault == Fault::None ? " and a new record is started."
                                                : ", and no new record can be started, so the games of this run "
                                                  "are not recorded.");
    if (fault != Fault::None)
        store->Stop(fault);
    return store;
}

GameStore::~GameStore()
{
    Close();
}

void GameStore::Close()
{
    for (sqlite3_stmt** statement : {&insert_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

GameStore::Fault GameStore::FaultOf(int code)
{
    switch (code & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return Fault::None;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Fault::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Fault::Busy;
    case SQLITE_FULL: return Fault::Full;
    default: return Fault::CannotWrite;
    }
}

GameStore::Fault GameStore::Connect()
{
    Close();
    const auto faultOf = &GameStore::FaultOf;
    if (path_ != ":memory:") {
        const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
        std::error_code error;
        if (!folder.empty())
            std::filesystem::create_directories(folder, error);
        if (error)
            return Fault::CannotWrite;
    }
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_close_v2(db);
        return faultOf(code) == Fault::Damaged ? Fault::Damaged : Fault::CannotWrite;
    }
    db_ = db;
    const auto fail = [this](Fault fault) {
        Close();
        return fault;
    };
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyMilliseconds);
    // Until the file has passed the checks, closing leaves it and its log as they are (no checkpoint
    // that would write into a damaged file, no log deleted), so that a file set aside is what it was.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_create_function_v2(db, "jigsaw_local_day", 1, SQLITE_UTF8, nullptr, LocalDayFunction, nullptr, nullptr,
                               nullptr);
    if (sqlite3_db_readonly(db, "main") == 1)
        return fail(Fault::CannotWrite);

    // The version and whether anything is there at all: reading the first page tells a file that is no
    // database.
    int version = 0;
    bool empty = true;
    const auto readVersion = [&]() {
        Statement pragma(db, "PRAGMA user_version");
        if (!pragma.Step())
            return pragma.Code();
        version = int(pragma.Number(0));
        Statement tables(db, "SELECT count(*) FROM sqlite_schema");
        if (!tables.Step())
            return tables.Code();
        empty = tables.Number(0) == 0;
        return int(SQLITE_OK);
    };
    if ((code = readVersion()) != SQLITE_OK)
        return fail(faultOf(code));
    // A newer program's record is left as it is.
    if (version > SchemaVersion)
        return fail(Fault::Newer);
    if (!empty) {
        Statement check(db, "PRAGMA quick_check(1)");
        if (!check.Step())
            return fail(faultOf(check.Code()) == Fault::None ? Fault::Damaged : faultOf(check.Code()));
        if (check.Text(0) != "ok")
            return fail(Fault::Damaged);
    }
    // Write-ahead logging: a recorded game is one append to the log, and two programs read while the
    // other writes. A commit is kept through a crash of the program; a power cut may take back the last.
    {
        Statement journal(db, "PRAGMA journal_mode = WAL");
        if (!journal.Step() && faultOf(journal.Code()) != Fault::None)
            return fail(faultOf(journal.Code()));
    }
    Execute(db, "PRAGMA synchronous = NORMAL");

    if (empty || version != SchemaVersion) {
        // Once this program holds the write lock, the file is as another program may have left it.
        if ((code = Execute(db, "BEGIN IMMEDIATE")) != SQLITE_OK)
            return fail(faultOf(code));
        // A schema this program cannot bring to its version (what it finds is not what it wrote) is no
        // record of games it can keep.
        const auto schemaFault = [&](int code) {
            const int primary = code & 0xFF;
            return primary == SQLITE_ERROR || primary == SQLITE_CONSTRAINT ? Fault::Damaged : faultOf(code);
        };
        Fault fault = faultOf(readVersion());
        if (fault == Fault::None) {
            if (empty && version == 0)
                fault = schemaFault(Execute(db, CreateSchema));
            else if ((version == 1 || version == 2) && !empty) {
                if (version == 1)
                    fault = schemaFault(Execute(db, MigrateFrom1));
                if (fault == Fault::None)
                    fault = schemaFault(Execute(db, MigrateFrom2));
            }
            else if (version > SchemaVersion)
                fault = Fault::Newer;
            else if (version != SchemaVersion)
                fault = Fault::Damaged;  // a database that is not a record of games, or no known version
        }
        if (fault == Fault::None)
            fault = faultOf(Execute(db, "COMMIT"));
        if (fault != Fault::None) {
            Execute(db, "ROLLBACK");
            return fail(fault);
        }
    }
    // A record whose table lacks what this version reads and writes is no record of games.
    code = sqlite3_prepare_v3(db, InsertGame, -1, SQLITE_PREPARE_PERSISTENT, &insert_, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v3(db, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v3(db, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr);
    if (code == SQLITE_OK) {
        Statement select(db, SelectGames);
        code = select.Code();
    }
    if (code != SQLITE_OK)
        return fail((code & 0xFF) == SQLITE_ERROR ? Fault::Damaged : faultOf(code));
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Fault::None;
}

std::string GameStore::Sentence(Fault fault) const
{
    const std::string file = path_ == ":memory:" ? std::string("in memory") : path_;
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    const std::string notRecorded = ", so the games are not recorded for the rest of this run.";
    switch (fault) {
    case Fault::None: return {};
    case Fault::Damaged:
        return "The record of games " + file + " is damaged (the next start sets it aside)" + notRecorded;
    case Fault::Busy: return "The record of games " + file + " is in use by another program" + notRecorded;
    case Fault::CannotWrite:
        return "The record of games cannot be written in " + (folder.empty() ? file : folder) + notRecorded;
    case Fault::Full: return "The disc is full" + notRecorded;
    case Fault::Newer:
        return "The record of games " + file +
               " comes from a newer version of Jigsaw and is left as it is" + notRecorded;
    }
    return {};
}

void GameStore::Stop(Fault fault)
{
    Close();
    if (message_.empty())
        message_ = Sentence(fault);
}

std::string GameStore::TakeMessage()
{
    return std::exchange(message_, std::string());
}

bool GameStore::Record(GameRecord& game)
{
    if (!db_)
        return false;
    if (game.day.empty())
        game.day = LocalDay(game.endedAt);
    if (game.levelName.empty())
        game.levelName = game.level.Name();
    // Prepared once: a game's transaction parses no SQL.
    const auto step = [](sqlite3_stmt* statement) {
        const int stepped = sqlite3_step(statement);
        sqlite3_reset(statement);
        return stepped == SQLITE_DONE ? int(SQLITE_OK) : stepped;
    };
    int code = step(begin_);
    if (code == SQLITE_OK) {
        sqlite3_stmt* s = insert_;
        // Every text outlives the step: the game's own fields and the names of kinds and outcomes.
        const auto text = [s](int index, std::string_view value) {
            sqlite3_bind_text(s, index, value.data(), int(value.size()), SQLITE_STATIC);
        };
        sqlite3_bind_int64(s, 1, game.endedAt);
        text(2, game.day);
        text(3, GameLevelKindName(game.level.kind));
        sqlite3_bind_int(s, 4, game.level.rows);
        sqlite3_bind_int(s, 5, game.level.columns);
        sqlite3_bind_int(s, 6, game.level.turns ? 1 : 0);
        sqlite3_bind_int(s, 7, game.level.lookSeconds);
        sqlite3_bind_int(s, 8, game.level.faceDown ? 1 : 0);
        sqlite3_bind_int(s, 9, game.level.gridLines ? 1 : 0);
        text(10, game.levelName);
        text(11, game.picture);
        text(12, game.pictureHash);
        sqlite3_bind_int(s, 13, game.moves);
        sqlite3_bind_int(s, 14, game.fewest);
        sqlite3_bind_int64(s, 15, game.milliseconds);
        sqlite3_bind_int(s, 16, game.peeks);
        text(17, game.outcome == GameOutcome::Won ? "won" : "left");
        sqlite3_bind_int(s, 18, game.trainingStep);
        code = step(s);
        sqlite3_clear_bindings(s);
        if (code == SQLITE_OK)
            code = step(commit_);
    }
    if (code != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_))
            Execute(db_, "ROLLBACK");
        Stop(FaultOf(code));
        return false;
    }
    game.id = sqlite3_last_insert_rowid(db_);
    return true;
}

bool GameStore::WriteInTransaction(const std::function<int()>& statements)
{
    if (!db_)
        return false;
    int code = Execute(db_, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK)
        code = statements();
    if (code == SQLITE_OK)
        code = Execute(db_, "COMMIT");
    if (code != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_))
            Execute(db_, "ROLLBACK");
        Stop(FaultOf(code));
        return false;
    }
    return true;
}

std::vector<AlbumPhoto> GameStore::AlbumPhotos() const
{
    std::vector<AlbumPhoto> photos;
    Statement select(db_, "SELECT path, position, played FROM album_photos ORDER BY position, path");
    while (select.Step())
        photos.push_back({select.Text(0), int(select.Number(1)), int(select.Number(2))});
    return photos;
}

bool GameStore::WriteAlbumOrder(const std::vector<AlbumPhoto>& photos)
{
    return WriteInTransaction([&] {
        int code = Execute(db_, "DELETE FROM album_photos");
        Statement insert(db_, "INSERT INTO album_photos (path, position, played) VALUES (?, ?, ?)");
        if (code == SQLITE_OK)
            code = insert.Code();
        for (const AlbumPhoto& photo : photos) {
            if (code != SQLITE_OK)
                break;
            insert.Bind(1, photo.path).BindNumber(2, photo.position).BindNumber(3, photo.played);
            code = insert.Run();
        }
        return code;
    });
}

bool GameStore::MarkAlbumPhotoPlayed(const std::string& path, int played)
{
    return WriteInTransaction([&] {
        Statement update(db_, "UPDATE album_photos SET played = ? WHERE path = ?");
        if (update.Code() != SQLITE_OK)
            return update.Code();
        update.BindNumber(1, played).Bind(2, path);
        return update.Run();
    });
}

std::vector<GameRecord> GameStore::Games(const std::optional<std::string>& levelName) const
{
    std::vector<GameRecord> games;
    Statement select(db_, (std::string(SelectGames) + (levelName ? "WHERE level_name = ? " : "") +
                           "ORDER BY ended_at DESC, id DESC")
                              .c_str());
    if (levelName)
        select.Bind(1, *levelName);
    while (select.Step())
        games.push_back(ReadGame(select));
    return games;
}

std::vector<std::string> GameStore::LevelNames() const
{
    std::vector<std::string> names;
    Statement select(db_, "SELECT level_name FROM games GROUP BY level_name ORDER BY min(ended_at), min(id)");
    while (select.Step())
        names.push_back(select.Text(0));
    return names;
}

std::vector<GameRecord> GameStore::BestPerLevel() const
{
    // One pass over the won games, oldest first: the first of equals stays, the earliest game that
    // reached the best.
    std::map<std::string, GameRecord> top;
    Statement select(db_, (std::string(SelectGames) + "WHERE outcome = 'won' ORDER BY ended_at, id").c_str());
    while (select.Step()) {
        GameRecord game = ReadGame(select);
        const auto found = top.find(game.levelName);
        if (found == top.end())
            top.emplace(game.levelName, std::move(game));
        else if (ResultOf(game).BetterThan(ResultOf(found->second)))
            found->second = std::move(game);
    }
    std::vector<GameRecord> best;
    for (const std::string& name : LevelNames())
        if (const auto found = top.find(name); found != top.end())
            best.push_back(found->second);
    return best;
}

namespace {

// A chart of days (each with its `day` named): the `days` days up to and including today, their numbers
// from first to last; none when today is no day.
template <typename Day>
std::vector<Day> ChartDays(int days, const std::string& today, std::int64_t& first, std::int64_t& last)
{
    if (days <= 0 || !ParseDay(today, last))
        return {};
    first = last - days + 1;
    std::vector<Day> chart(static_cast<std::size_t>(days));
    for (std::int64_t d = first; d <= last; ++d)
        chart[std::size_t(d - first)].day = DayText(d);
    return chart;
}

}  // namespace

std::vector<ProgressDay> GameStore::Progress(const std::string& levelName, int days, const std::string& today) const
{
    std::int64_t first = 0, last = 0;
    std::vector<ProgressDay> chart = ChartDays<ProgressDay>(days, today, first, last);
    if (chart.empty())
        return {};
    std::vector<std::vector<std::int64_t>> times(chart.size());
    std::vector<std::vector<int>> extraMoves(chart.size());
    Statement select(db_, "SELECT day, outcome = 'won', milliseconds, moves - fewest FROM games"
                          " WHERE level_name = ? AND day >= ? AND day <= ?");
    select.Bind(1, levelName).Bind(2, chart.front().day).Bind(3, today);
    while (select.Step()) {
        std::int64_t number = 0;
        if (!ParseDay(select.Text(0), number) || number < first || number > last)
            continue;
        const std::size_t i = std::size_t(number - first);
        ++chart[i].games;
        if (select.Number(1)) {
            ++chart[i].won;
            times[i].push_back(select.Number(2));
            extraMoves[i].push_back(std::max(int(select.Number(3)), 0));
        }
    }
    for (std::size_t i = 0; i < chart.size(); ++i) {
        chart[i].medianMilliseconds = std::int64_t(Median(times[i]));
        chart[i].medianExtraMoves = Median(extraMoves[i]);
    }
    return chart;
}

std::vector<TrainingGame> GameStore::TrainingGames() const
{
    std::vector<TrainingGame> games;
    Statement select(db_, "SELECT training_step, outcome = 'won', moves, fewest, milliseconds, peeks FROM games"
                          " WHERE training_step > 0 ORDER BY ended_at, id");
    while (select.Step())
        games.push_back({int(select.Number(0)), select.Number(1) != 0, int(select.Number(2)), int(select.Number(3)),
                         select.Number(4), int(select.Number(5))});
    return games;
}

std::vector<TrainingDay> GameStore::TrainingSteps(int days, const std::string& today) const
{
    std::int64_t first = 0, last = 0;
    std::vector<TrainingDay> chart = ChartDays<TrainingDay>(days, today, first, last);
    if (chart.empty())
        return {};
    Statement select(db_, "SELECT day, max(training_step) FROM games WHERE training_step > 0 AND day >= ? AND day <= ?"
                          " GROUP BY day");
    select.Bind(1, chart.front().day).Bind(2, today);
    while (select.Step()) {
        std::int64_t number = 0;
        if (ParseDay(select.Text(0), number) && number >= first && number <= last)
            chart[std::size_t(number - first)].highestStep = int(select.Number(1));
    }
    return chart;
}

int GameStore::DaysInARow(const std::string& today) const
{
    std::int64_t expected = 0;
    if (!ParseDay(today, expected))
        return 0;
    Statement select(db_, "SELECT DISTINCT day FROM games WHERE outcome = 'won' AND day <= ? ORDER BY day DESC");
    select.Bind(1, today);
    int run = 0;
    std::int64_t day = 0;
    while (select.Step() && ParseDay(select.Text(0), day) && day == expected) {
        ++run;
        --expected;
    }
    return run;
}

int GameStore::GamesOn(const std::string& day) const
{
    Statement select(db_, "SELECT count(*) FROM games WHERE day = ?");
    select.Bind(1, day);
    return select.Step() ? int(select.Number(0)) : 0;
}

namespace {

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line break, quotes doubled.
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string GamesAsCsv(const std::vector<GameRecord>& games)
{
    std::string csv = "day,time,level,kind,rows,columns,turns,look_seconds,face_down,grid_lines,picture,picture_hash,"
                      "outcome,moves,fewest,milliseconds,peeks,score,training_step\r\n";
    for (const GameRecord& game : games) {
        const bool won = game.outcome == GameOutcome::Won;
        const std::string fields[] = {
            game.day,
            LocalTimeIso(game.endedAt),
            game.levelName,
            GameLevelKindName(game.level.kind),
            std::to_string(game.level.rows),
            std::to_string(game.level.columns),
            game.level.turns ? "1" : "0",
            std::to_string(game.level.lookSeconds),
            game.level.faceDown ? "1" : "0",
            game.level.gridLines ? "1" : "0",
            game.picture,
            game.pictureHash,
            won ? "won" : "left",
            std::to_string(game.moves),
            std::to_string(game.fewest),
            std::to_string(game.milliseconds),
            std::to_string(game.peeks),
            ScoreOf(game) ? std::to_string(*ScoreOf(game)) : std::string(),  // a game left has no score
            std::to_string(game.trainingStep),
        };
        bool first = true;
        for (const std::string& field : fields) {
            csv += (first ? "" : ",") + CsvField(field);
            first = false;
        }
        csv += "\r\n";
    }
    return csv;
}
