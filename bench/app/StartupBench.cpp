// How long the program takes from its start to its board window shown, as a multiple of a minimal Qt
// Widgets program (MinimalWindow.cpp) that shows a window of the same size, both started as processes
// on the display the benchmark runs on, one after the other in turn. A window counts as shown when the
// X server reports a top-level window mapped (MapNotify on the root window) whose client names the
// started process (_NET_WM_PID), with or without a window manager's frame around it; then the process
// is ended with SIGTERM and waited for. Each case gives the environment the program starts in, with
// XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_STATE_HOME in fresh empty folders.
//
// Counters: x_minimal, the median over the pairs of the program's time divided by the minimal
// program's; program_ms and minimal_ms, the medians of each. Without a display the case is skipped.
//
// A second benchmark starts the program with a record of 10,000 games in its data folder against the
// program with an empty data folder, in turn: x_empty, the median over the pairs of the one's time
// divided by the other's.
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "../BenchGames.h"
#include "records/GameStore.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto WindowDeadline = std::chrono::seconds(30);
constexpr int Pairs = 21;

// A folder of its own, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "jigsaw-start-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What a case sets up before the starts: the variables it adds to (or changes in) the benchmark's
// environment, given a fresh home folder that lives as long as the case.
using PrepareStart = std::function<std::map<std::string, std::string>(const std::filesystem::path& home)>;

std::map<std::string, std::string> FreshUser(const std::filesystem::path& home)
{
    std::map<std::string, std::string> variables;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        const std::filesystem::path folder = home / name;
        std::filesystem::create_directories(folder);
        variables[name] = folder.string();
    }
    return variables;
}

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& variables)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!variables.count(text.substr(0, text.find('='))))
            result.push_back(text);
    }
    for (const auto& [name, value] : variables)
        result.push_back(name + "=" + value);
    return result;
}

// The X connection that watches the root window for top-level windows being mapped.
class MapWatcher {
public:
    MapWatcher()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("no X display (DISPLAY)");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = Atom("_NET_WM_PID");
        xcb_flush(connection_);
    }
    ~MapWatcher() { xcb_disconnect(connection_); }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // Waits until a top-level window of process `pid` is mapped; the size of its client area, or
    // nothing when the deadline passed or the process ended first.
    std::optional<std::pair<int, int>> WaitForWindowOf(pid_t pid, Clock::time_point deadline)
    {
        const int descriptor = xcb_get_file_descriptor(connection_);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                std::optional<std::pair<int, int>> size;
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (!map->override_redirect)
                        size = ClientSizeOf(map->window, pid);
                }
                std::free(event);
                if (size)
                    return size;
            }
            if (xcb_connection_has_error(connection_))
                throw std::runtime_error("the X connection broke");
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid)
                throw std::runtime_error("the started program ended before its window was shown");
            pollfd watched{descriptor, POLLIN, 0};
            ::poll(&watched, 1, 20);
        }
        return std::nullopt;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    std::optional<std::uint32_t> PidOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<std::uint32_t> pid;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<std::uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }

    // The client area's size when `window`, or a window inside it (a window manager's frame holds the
    // client), belongs to process `pid`.
    std::optional<std::pair<int, int>> ClientSizeOf(xcb_window_t window, pid_t pid, int depth = 0)
    {
        if (const auto owner = PidOf(window)) {
            if (*owner != static_cast<std::uint32_t>(pid))
                return std::nullopt;
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
            if (!geometry)
                return std::nullopt;
            const std::pair<int, int> size{geometry->width, geometry->height};
            std::free(geometry);
            return size;
        }
        if (depth == 2)
            return std::nullopt;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
        if (!tree)
            return std::nullopt;
        std::optional<std::pair<int, int>> size;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !size; ++i)
            size = ClientSizeOf(children[i], pid, depth + 1);
        std::free(tree);
        return size;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

struct Start {
    double seconds;
    std::pair<int, int> clientSize;
};

// Starts `arguments` with `environment`, its output thrown away, times it until its window is mapped,
// then ends it with SIGTERM and waits for it.
Start TimeStart(MapWatcher& watcher, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const Clock::time_point begin = Clock::now();
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(failed));
    std::optional<std::pair<int, int>> size;
    try {
        size = watcher.WaitForWindowOf(pid, begin + WindowDeadline);
    } catch (...) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        throw;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    ::kill(pid, size ? SIGTERM : SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!size)
        throw std::runtime_error(arguments[0] + " showed no window within the deadline");
    return {seconds, *size};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The medians over the pairs of two starts, which of them goes first alternating from pair to pair:
// the ratio of the measured one's time to the baseline's, and each time.
struct PairedStarts {
    double ratio, measured, baseline;
};

PairedStarts AlternateStarts(benchmark::State& state, const std::function<double()>& measured,
                             const std::function<double()>& baseline)
{
    std::vector<double> ours, theirs, ratios;
    for (auto _ : state) {
        const bool measuredFirst = ours.size() % 2 == 0;
        const double a = measuredFirst ? measured() : baseline();
        const double b = measuredFirst ? baseline() : measured();
        ours.push_back(measuredFirst ? a : b);
        theirs.push_back(measuredFirst ? b : a);
        ratios.push_back(ours.back() / theirs.back());
        state.SetIterationTime(ours.back());
    }
    return {Median(ratios), Median(ours), Median(theirs)};
}

void BM_StartToBoardWindow(benchmark::State& state, PrepareStart prepare)
{
    try {
        MapWatcher watcher;
        TemporaryFolder home;
        const std::vector<std::string> environment = EnvironmentWith(prepare(home.Path()));
        // The board window's size, from one start that is not counted, is the minimal window's size.
        const Start first = TimeStart(watcher, {JIGSAW_PROGRAM}, environment);
        const std::vector<std::string> minimal = {MINIMAL_WINDOW_PROGRAM, std::to_string(first.clientSize.first),
                                                  std::to_string(first.clientSize.second)};
        TimeStart(watcher, minimal, environment);
        const PairedStarts starts = AlternateStarts(
            state, [&] { return TimeStart(watcher, {JIGSAW_PROGRAM}, environment).seconds; },
            [&] { return TimeStart(watcher, minimal, environment).seconds; });
        state.counters["x_minimal"] = starts.ratio;
        state.counters["program_ms"] = starts.measured * 1000;
        state.counters["minimal_ms"] = starts.baseline * 1000;
        state.counters["window_w"] = first.clientSize.first;
        state.counters["window_h"] = first.clientSize.second;
    } catch (const std::exception& fault) {
        state.SkipWithError(fault.what());
        for (auto _ : state) {
        }
    }
}

// A record of `count` games, made once in the data folder as the program keeps it.
void RecordGames(const std::filesystem::path& dataHome, int count)
{
    const std::unique_ptr<GameStore> store = GameStore::Open((dataHome / "jigsaw/games.sqlite").string(), "2026-12-16");
    for (int i = 0; i < count; ++i) {
        GameRecord game = SomeRecordedGame(i);
        if (!store->Record(game))
            throw std::runtime_error("the record of games cannot be made: " + store->TakeMessage());
    }
}

// The program started with 10,000 recorded games against the program started with none, in turn.
void BM_StartWithTenThousandGames(benchmark::State& state)
{
    try {
        MapWatcher watcher;
        TemporaryFolder emptyHome, recordedHome;
        const std::map<std::string, std::string> recordedVariables = FreshUser(recordedHome.Path());
        RecordGames(recordedVariables.at("XDG_DATA_HOME"), 10000);
        const std::vector<std::string> empty = EnvironmentWith(FreshUser(emptyHome.Path()));
        const std::vector<std::string> recorded = EnvironmentWith(recordedVariables);
        // One start of each that is not counted (the empty one makes its empty record).
        TimeStart(watcher, {JIGSAW_PROGRAM}, empty);
        TimeStart(watcher, {JIGSAW_PROGRAM}, recorded);
        const PairedStarts starts = AlternateStarts(
            state, [&] { return TimeStart(watcher, {JIGSAW_PROGRAM}, recorded).seconds; },
            [&] { return TimeStart(watcher, {JIGSAW_PROGRAM}, empty).seconds; });
        state.counters["x_empty"] = starts.ratio;
        state.counters["games_ms"] = starts.measured * 1000;
        state.counters["empty_ms"] = starts.baseline * 1000;
        state.counters["target"] = 1.05;
        if (GameStore::Open((recordedHome.Path() / "XDG_DATA_HOME/jigsaw/games.sqlite").string(), "2026-12-16")
                ->Games()
                .size() != 10000)
            state.SkipWithError("the record of 10,000 games did not stay whole");
    } catch (const std::exception& fault) {
        state.SkipWithError(fault.what());
        for (auto _ : state) {
        }
    }
}

// The program started in German (its translation and Qt's loaded) against the program started in
// English (nothing loaded), in turn, each for a new user.
void BM_StartInGerman(benchmark::State& state)
{
    try {
        MapWatcher watcher;
        TemporaryFolder germanHome, englishHome;
        std::map<std::string, std::string> germanVariables = FreshUser(germanHome.Path());
        std::map<std::string, std::string> englishVariables = FreshUser(englishHome.Path());
        germanVariables["LANGUAGE"] = "de";
        englishVariables["LANGUAGE"] = "";
        germanVariables["LC_ALL"] = englishVariables["LC_ALL"] = "C.UTF-8";
        const std::vector<std::string> german = EnvironmentWith(germanVariables);
        const std::vector<std::string> english = EnvironmentWith(englishVariables);
        // One start of each that is not counted.
        TimeStart(watcher, {JIGSAW_PROGRAM}, german);
        TimeStart(watcher, {JIGSAW_PROGRAM}, english);
        const PairedStarts starts = AlternateStarts(
            state, [&] { return TimeStart(watcher, {JIGSAW_PROGRAM}, german).seconds; },
            [&] { return TimeStart(watcher, {JIGSAW_PROGRAM}, english).seconds; });
        state.counters["x_english"] = starts.ratio;
        state.counters["german_ms"] = starts.measured * 1000;
        state.counters["english_ms"] = starts.baseline * 1000;
        state.counters["target"] = 1.05;
    } catch (const std::exception& fault) {
        state.SkipWithError(fault.what());
        for (auto _ : state) {
        }
    }
}

}  // namespace

// The program's start in German against its start in English.
BENCHMARK(BM_StartInGerman)->Iterations(Pairs)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program's start with 10,000 recorded games against its start with none.
BENCHMARK(BM_StartWithTenThousandGames)->Iterations(Pairs)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first start of a new user: no settings, no recorded games.
BENCHMARK_CAPTURE(BM_StartToBoardWindow, fresh_user, PrepareStart(FreshUser))
    ->Iterations(Pairs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
