// The whole game under random play: seeded sessions of random actions picked from what is live,
// each starting from the saved folder of one section of the story (StorySections.h: a new game,
// every step of the first run, after the clear, every step of the bonus round), the invariants
// checked after every step and across every restart and return from the background, and a quiet
// spell now and then after which no input block may be left up. Each action ends in a group of
// views, and the run tells how many actions ended in each group.
//
// Every session writes its actions as a script before it plays each one: the story's lines that
// make its start, then the random actions. A session that breaks an invariant stops and keeps its
// script; a crash or a sanitizer report keeps it too and names it on standard error. Either
// replays headless with "game --headless --script FILE".
//
// CI plays a short seeded set spread over the story. A long run:
//   VV_RANDOM_PLAY_ACTIONS=1000000 build/default/tests/e2e_tests --gtest_filter='RandomPlay.*'
// (sessions of VV_RANDOM_PLAY_SESSION actions, 1000 by default, seeds from VV_RANDOM_PLAY_SEED on,
// 1 by default; seed S starts from section S modulo the number of sections, on its saved folder
// for an even S, in place for an odd one).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "GameSession.h"
#include "Invariants.h"
#include "RandomPlayer.h"
#include "StorySections.h"
#include "ViewGroups.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace {

using e2e::GameSession;
using e2e::Invariants;
using e2e::RandomPlayer;

/// Actions between two quiet spells.
constexpr int kQuietEvery = 80;

// What a crash prints: the script of the session in play. Written before the session starts, so
// the handlers only write bytes that are already there.
char crashNote[1024] = "";

void tellCrash() {
    if (crashNote[0]) {
        ssize_t unused = ::write(STDERR_FILENO, crashNote, std::strlen(crashNote));
        (void)unused;
    }
}

extern "C" void onFatalSignal(int signal) {
    tellCrash();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void watchForCrashes() {
    static bool watching = false;
    if (watching) return;
    watching = true;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers report first, then die through this callback.
    __sanitizer_set_death_callback(tellCrash);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal, onFatalSignal);
#endif
}

struct SessionResult {
    int actions = 0;
    int restarts = 0;
    double gameSeconds = 0;
    std::string fault;  // "" when none
    std::string scriptPath;
    /// Random actions that ended in each group of views.
    std::map<std::string, long> groups;
    /// Random actions that ended on each screen (and view of the game scene).
    std::map<std::string, long> places;
    /// What the session reached: items got and conditions done when it ended.
    std::set<std::string> reached;
};

std::set<std::string> reachedNow() {
    std::set<std::string> out;
    Invariants::Progress progress = Invariants::progressNow();
    for (const auto& [item, state] : progress.items)
        if (state > 0) out.insert("item " + std::to_string(item));
    for (int condition : progress.conditions) out.insert("condition " + std::to_string(condition));
    return out;
}

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    long v = std::strtol(value, &end, 10);
    return end && *end == '\0' && v > 0 ? v : fallback;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "; ") + line;
    return out;
}

/// A fresh folder for a session's data, removed when the session ends.
struct SessionFolder {
    fs::path path;
    explicit SessionFolder(const std::string& from) {
        std::string pattern = (fs::path(e2e::StorySections::scratch()) / "vv-random-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
        std::error_code ec;
        if (!from.empty() && !path.empty())
            fs::copy(from, path, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    ~SessionFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

/// Plays a session; beforeAction (tests) runs as each random action is about to be played (its
/// line written), with its number.
SessionResult playSession(uint64_t seed, int actions, const std::function<void(int)>& beforeAction = nullptr) {
    SessionResult result;
    const std::vector<e2e::StorySection>& sections = e2e::StorySections::all();
    if (sections.empty()) {
        result.fault = "the story's starts could not be made";
        return result;
    }
    const e2e::StorySection& section = sections[seed % sections.size()];

    // The script, written line by line before each line is played.
    result.scriptPath = ::testing::TempDir() + "random_play_seed_" + std::to_string(seed) + ".txt";
    std::ofstream script(result.scriptPath, std::ios::trunc);
    std::snprintf(crashNote, sizeof crashNote,
                  "random play: the session of seed %llu ended here; its actions are in %s\n"
                  "  replay: game --headless --script %s\n",
                  static_cast<unsigned long long>(seed), result.scriptPath.c_str(), result.scriptPath.c_str());
    // Even seeds start a new process on the section's saved folder; odd ones play on from a line
    // within the section.
    const bool inPlace = seed % 2 == 1;
    std::mt19937_64 pick(seed);
    script << "# random play, seed " << seed << ", from " << section.name << (inPlace ? " (in place)" : "") << "\n";

    SessionFolder folder(inPlace ? "" : section.folder);
    HeadlessGame::Options options;
    options.dataDir = folder.path.string();
    GameSession session(options);
    RandomPlayer player(seed);
    Invariants invariants;
    double playedBefore = 0;  // game time of the runs before the last restart
    std::string last;

    auto fail = [&](const std::string& what) {
        result.fault = "seed " + std::to_string(seed) + " (from " + section.name + "), action " +
                       std::to_string(result.actions) + " (" + last + "): " + what;
        script << "# " << what << "\n";
        script.flush();
    };
    auto play = [&](const scenario::Command& command, bool random) {
        last = scenario::describe(command);
        script << last << "\n";
        script.flush();
        if (random && beforeAction) beforeAction(result.actions);
        if (command.name == "restart" || command.name == "background") invariants.beforeLeaving();
        if (command.name == "restart") {
            playedBefore += session.driver().time();
            ++result.restarts;
        }
        std::string error;
        if (!session.play(command, error)) {
            fail("the command failed: " + error);
            return false;
        }
        std::vector<std::string> broken;
        if (command.name == "restart") {
            invariants.restarted();
            broken = invariants.afterComingBack("after a restart");
        } else if (command.name == "foreground") {
            broken = invariants.afterComingBack("after a return from the background");
        }
        for (const std::string& b : invariants.afterStep(session.driver())) broken.push_back(b);
        if (random) {
            const std::string scene = scenario::currentSceneName(), view = scenario::currentViewName();
            ++result.groups[e2e::viewGroup(scene, view)];
            ++result.places[scene + (view.empty() ? "" : "/" + view)];
        }
        if (!broken.empty()) {
            fail(joined(broken));
            return false;
        }
        return true;
    };

    if (inPlace) {
        // The story played up to a line of the section, in this process: the game is where the
        // story is there, in the house, at the arcade machine, in a lock's close-up.
        const size_t upTo = std::uniform_int_distribution<size_t>(0, section.own.size())(pick);
        std::vector<std::string> lines = section.lines;
        lines.insert(lines.end(), section.own.begin(), section.own.begin() + long(upTo));
        for (const std::string& line : lines)
            if (!play(RandomPlayer::command(line), false)) return result;
    } else if (!section.folder.empty()) {
        // A new process on the section's folder, which the player enters from the title.
        for (const std::string& line : section.lines) script << line << "\n";
        script << "restart\n";
        for (const scenario::Command& c : scenario::readScript(e2e::StorySections::entry()).commands)
            if (!play(c, false)) return result;
    }
    script << "# random actions from here\n";
    while (result.actions < actions) {
        ++result.actions;
        if (!play(player.next(session.driver()), true)) break;
        if (result.actions % kQuietEvery == 0 && last != "background") {
            char wait[32];
            std::snprintf(wait, sizeof wait, "wait %g", Invariants::QUIET_SECONDS);
            if (!play(RandomPlayer::command(wait), true)) break;
            std::vector<std::string> blocked = invariants.whenQuiet();
            if (!blocked.empty()) {
                fail("after a quiet spell: " + joined(blocked));
                break;
            }
        }
    }
    result.gameSeconds = playedBefore + session.driver().time();
    result.reached = reachedNow();
    crashNote[0] = '\0';
    script.close();
    // A session that held keeps no script.
    if (result.fault.empty()) {
        std::error_code ec;
        if (!std::getenv("VV_KEEP")) fs::remove(result.scriptPath, ec);
        result.scriptPath.clear();
    }
    return result;
}

struct Totals {
    long actions = 0, sessions = 0, restarts = 0;
    double gameSeconds = 0;
    std::vector<std::string> faults;
    std::map<std::string, long> groups, places;
    std::set<std::string> reached;
};

Totals playSessions(uint64_t firstSeed, uint64_t stride, int sessions, int actionsEach) {
    watchForCrashes();
    Totals totals;
    for (int i = 0; i < sessions; ++i) {
        SessionResult r = playSession(firstSeed + stride * uint64_t(i), actionsEach);
        ++totals.sessions;
        totals.actions += r.actions;
        totals.restarts += r.restarts;
        totals.gameSeconds += r.gameSeconds;
        for (const auto& [group, n] : r.groups) totals.groups[group] += n;
        for (const auto& [place, n] : r.places) totals.places[place] += n;
        totals.reached.insert(r.reached.begin(), r.reached.end());
        if (!r.fault.empty()) totals.faults.push_back(r.fault + "\n  replay: game --headless --script " + r.scriptPath);
    }
    std::printf("random play: %ld actions in %ld sessions (seeds %llu to %llu, every %llu) from %zu starts of the "
                "story, %ld restarts, %.0f s of game time, %zu faults\n",
                totals.actions, totals.sessions, static_cast<unsigned long long>(firstSeed),
                static_cast<unsigned long long>(firstSeed + stride * uint64_t(sessions - 1)),
                static_cast<unsigned long long>(stride),
                e2e::StorySections::all().size(), totals.restarts, totals.gameSeconds, totals.faults.size());
    long random = 0;
    for (const auto& entry : totals.groups) random += entry.second;
    std::printf("  where the random actions ended, by group of views:\n");
    for (const std::string& group : e2e::viewGroups()) {
        const long n = totals.groups.count(group) ? totals.groups.at(group) : 0;
        std::printf("    %-24s %9ld  %5.1f %%\n", group.c_str(), n, random ? 100.0 * double(n) / double(random) : 0.0);
    }
    std::string places;
    for (const auto& [place, n] : totals.places) places += " " + place + " " + std::to_string(n);
    std::printf("  by screen and view:%s\n", places.c_str());
    std::string reached;
    for (const std::string& r : totals.reached) reached += " " + r.substr(r.find(' ') + 1);
    std::printf("  items got and conditions done at the end of a session:%s\n", reached.c_str());
    for (const std::string& fault : totals.faults) std::printf("  %s\n", fault.c_str());
    return totals;
}

// A session that crashes leaves its script, with the action it crashed in as the last line, and
// names it on standard error; the script replays up to that action.
TEST(RandomPlay, ACrashLeavesTheSessionsScriptAndNamesIt) {
    constexpr uint64_t kSeed = 4;
    constexpr int kCrashAt = 12;
    const std::string err = ::testing::TempDir() + "random_play_crash.err";
    const std::string path = ::testing::TempDir() + "random_play_seed_" + std::to_string(kSeed) + ".txt";
    std::remove(path.c_str());
    std::fflush(nullptr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (std::FILE* f = std::freopen(err.c_str(), "w", stderr)) (void)f;
        watchForCrashes();
        playSession(kSeed, 40, [](int action) {
            if (action == kCrashAt) ::raise(SIGSEGV);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the session did not crash";
    std::ifstream said(err);
    std::stringstream told;
    told << said.rdbuf();
    EXPECT_NE(told.str().find("its actions are in " + path + "\n  replay: game --headless --script " + path),
              std::string::npos)
        << told.str();

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("# random play, seed 4, from ", 0), 0u) << lines.front();
    size_t from = 0;
    while (from < lines.size() && lines[from] != "# random actions from here") ++from;
    ASSERT_LT(from, lines.size());
    EXPECT_EQ(lines.size() - from - 1, size_t(kCrashAt)) << "one line for each action up to the crash";
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    scenario::Script script = scenario::readScript(text);
    EXPECT_TRUE(script.ok()) << (script.ok() ? "" : script.errors.front());
    // Up to the action before the crash it plays as the session did.
    lines.pop_back();
    std::string replay;
    for (const std::string& line : lines) replay += line + "\n";
    GameSession session;
    EXPECT_TRUE(session.playLines(replay));
    std::remove(path.c_str());
}

// The same seed gives the same session: a fault found once is found again by its seed.
TEST(RandomPlay, ASeedPlaysTheSameSessionEachTime) {
    auto trace = [](uint64_t seed) {
        GameSession session;
        RandomPlayer player(seed);
        std::vector<std::string> lines;
        for (int i = 0; i < 60; ++i) {
            scenario::Command c = player.next(session.driver());
            std::string error;
            EXPECT_TRUE(session.play(c, error)) << error;
            lines.push_back(scenario::describe(c) + " -> " + scenario::currentSceneName() + "/" +
                            scenario::currentViewName());
        }
        return lines;
    };
    std::vector<std::string> first = trace(7);
    EXPECT_EQ(first, trace(7));
    EXPECT_NE(first, trace(8));
}

// The short set that CI plays under the sanitizers: twelve sessions of 250 actions whose seeds
// lie five apart, so that they start all along the story, in both ways. A long run is the same
// with more actions, in sessions of consecutive seeds.
TEST(RandomPlay, SeededSessionsKeepEveryInvariant) {
    const long total = fromEnvironment("VV_RANDOM_PLAY_ACTIONS", 3000);
    const bool ci = std::getenv("VV_RANDOM_PLAY_ACTIONS") == nullptr;
    const long each = std::min(total, fromEnvironment("VV_RANDOM_PLAY_SESSION", ci ? 250 : 1000));
    const long seed = fromEnvironment("VV_RANDOM_PLAY_SEED", 1);
    const int sessions = int((total + each - 1) / each);
    Totals totals = playSessions(uint64_t(seed), ci ? 5 : 1, sessions, int(each));
    EXPECT_GE(totals.actions, total);
    EXPECT_TRUE(totals.faults.empty()) << totals.faults.front();
}

}  // namespace
