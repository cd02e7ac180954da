// The whole game under random play: seeded sessions of random actions picked from what is live
// (every other one after the story's first run as far as it is scripted), the invariants checked
// after every step, and a quiet spell now and then after which no input block may be left up. A session stops at its first fault and writes its actions as a script
// that replays it headless.
//
// CI plays a short seeded set. A long run:
//   VV_RANDOM_PLAY_ACTIONS=100000 build/default/tests/e2e_tests --gtest_filter='RandomPlay.*'
// (sessions of VV_RANDOM_PLAY_SESSION actions, 1000 by default, seeds from VV_RANDOM_PLAY_SEED on,
// 1 by default).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "GameSession.h"
#include "Manager/Condition.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Invariants.h"
#include "RandomPlayer.h"

namespace {

using e2e::GameSession;
using e2e::Invariants;
using e2e::RandomPlayer;

/// Actions between two quiet spells.
constexpr int kQuietEvery = 80;

struct SessionResult {
    int actions = 0;
    int restarts = 0;
    double gameSeconds = 0;
    std::string fault;  // "" when none
    std::string scriptPath;
    /// Actions that ended on each screen (and view of the game scene).
    std::map<std::string, int> places;
    /// What the session reached: items got and conditions done when it ended.
    std::set<std::string> reached;
};

/// The items got and the conditions done in the game's tables now.
std::set<std::string> reachedNow() {
    std::set<std::string> out;
    CsvManager* csv = CsvManager::getInstance();
    if (CsvData* items = csv->getCsvData(CsvConstants::FileName::ITEM))
        for (const std::string& id : items->getValues(CsvConstants::Keys::ID))
            if (ItemManager::getInstance()->getItem(std::atoi(id.c_str()))->isGet()) out.insert("item " + id);
    if (CsvData* conditions = csv->getCsvData(CsvConstants::FileName::CONDITION))
        for (const std::string& id : conditions->getValues(CsvConstants::Keys::ID))
            if (ProgressManager::getInstance()->getCondition(std::atoi(id.c_str()))->isComplate())
                out.insert("condition " + id);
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

/// The story's first run as far as it is scripted.
const scenario::Script& storyStart() {
    static const scenario::Script script = [] {
        std::ifstream in(std::string(VV_SOURCE_DIR) + "/tests/scenarios/story_first_run.txt");
        std::stringstream text;
        text << in.rdbuf();
        return scenario::readScript(text.str());
    }();
    return script;
}

SessionResult playSession(uint64_t seed, int actions) {
    SessionResult result;
    HeadlessGame::Options options;
    options.seed = seed;
    GameSession session(options);
    RandomPlayer player(seed);
    Invariants invariants;
    std::vector<std::string> script = {"# random play, seed " + std::to_string(seed)};
    double playedBefore = 0;  // game time of the runs before the last restart

    auto fail = [&](const std::string& what) {
        result.fault = "seed " + std::to_string(seed) + ", action " + std::to_string(result.actions) +
                       " (" + script.back() + "): " + what;
        result.scriptPath = ::testing::TempDir() + "random_play_seed_" + std::to_string(seed) + ".txt";
        std::ofstream out(result.scriptPath);
        for (const std::string& line : script) out << line << "\n";
        out << "# " << what << "\n";
    };
    auto play = [&](const scenario::Command& command) {
        script.push_back(scenario::describe(command));
        if (command.name == "restart") {
            playedBefore += session.driver().time();
            ++result.restarts;
        }
        std::string error;
        if (!session.play(command, error)) {
            fail("the command failed: " + error);
            return false;
        }
        if (command.name == "restart") invariants.restarted();
        std::string view = scenario::currentViewName();
        ++result.places[scenario::currentSceneName() + (view.empty() ? "" : "/" + view)];
        std::vector<std::string> broken = invariants.afterStep(session.driver());
        if (!broken.empty()) {
            fail(joined(broken));
            return false;
        }
        return true;
    };

    // Every other session starts where the story's first run has got to, to play at random
    // deeper into the story than random taps get from a new game.
    if (seed % 2 == 0) {
        for (const scenario::Command& c : storyStart().commands)
            if (!play(c)) return result;
        script.push_back("# random actions from here");
    }
    while (result.actions < actions) {
        ++result.actions;
        if (!play(player.next(session.driver()))) break;
        if (result.actions % kQuietEvery == 0 && script.back() != "background") {
            char wait[32];
            std::snprintf(wait, sizeof wait, "wait %g", Invariants::QUIET_SECONDS);
            if (!play(RandomPlayer::command(wait))) break;
            std::vector<std::string> blocked = invariants.whenQuiet();
            if (!blocked.empty()) {
                fail("after a quiet spell: " + joined(blocked));
                break;
            }
        }
    }
    result.gameSeconds = playedBefore + session.driver().time();
    result.reached = reachedNow();
    return result;
}

struct Totals {
    int actions = 0, sessions = 0, restarts = 0;
    double gameSeconds = 0;
    std::vector<std::string> faults;
    std::map<std::string, int> places;
    std::set<std::string> reached;
};

Totals playSessions(uint64_t firstSeed, int sessions, int actionsEach) {
    Totals totals;
    for (int i = 0; i < sessions; ++i) {
        SessionResult r = playSession(firstSeed + uint64_t(i), actionsEach);
        ++totals.sessions;
        totals.actions += r.actions;
        totals.restarts += r.restarts;
        totals.gameSeconds += r.gameSeconds;
        for (const auto& [place, n] : r.places) totals.places[place] += n;
        totals.reached.insert(r.reached.begin(), r.reached.end());
        if (!r.fault.empty()) totals.faults.push_back(r.fault + "\n  replay: game --headless --script " + r.scriptPath);
    }
    std::printf("random play: %d actions in %d sessions (seeds %llu to %llu), %d restarts, %.0f s of game "
                "time, %zu faults\n",
                totals.actions, totals.sessions, static_cast<unsigned long long>(firstSeed),
                static_cast<unsigned long long>(firstSeed + uint64_t(sessions) - 1), totals.restarts,
                totals.gameSeconds, totals.faults.size());
    std::string places;
    for (const auto& [place, n] : totals.places) places += " " + place + " " + std::to_string(n);
    std::printf("  where the actions ended:%s\n", places.c_str());
    std::string reached;
    for (const std::string& r : totals.reached) reached += " " + r.substr(r.find(' ') + 1);
    std::printf("  items got and conditions done at the end of a session:%s\n", reached.c_str());
    for (const std::string& fault : totals.faults) std::printf("  %s\n", fault.c_str());
    return totals;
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

// The short set that CI plays under the sanitizers; a long run is the same with more actions.
TEST(RandomPlay, SeededSessionsKeepEveryInvariant) {
    const long total = fromEnvironment("VV_RANDOM_PLAY_ACTIONS", 1200);
    const long each = std::min(total, fromEnvironment("VV_RANDOM_PLAY_SESSION", total > 1200 ? 1000 : 400));
    const long seed = fromEnvironment("VV_RANDOM_PLAY_SEED", 1);
    const int sessions = int((total + each - 1) / each);
    Totals totals = playSessions(uint64_t(seed), sessions, int(each));
    EXPECT_GE(totals.actions, total);
    EXPECT_TRUE(totals.faults.empty()) << totals.faults.front();
}

}  // namespace
