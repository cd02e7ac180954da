// A script's restarts as the system sees them: the program that plays the script goes on in the
// same process after each one, so nothing waits for a child and no chain of processes grows, and
// the run still ends with one line that sums up the game time of every start.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include "ProgramRun.h"

namespace {

using namespace desktop_test;

/// The process ids of the process's children now (empty when it has none or has ended).
std::set<pid_t> childrenOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    std::set<pid_t> out;
    for (pid_t child = 0; in >> child;) out.insert(child);
    return out;
}

bool running(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
    std::string skip, state;
    status >> skip >> skip >> state;
    return status && state != "Z";
}

TEST(ScriptRestart, GoesOnInTheSameProcessWithNoChildWaiting) {
    TempDir dir;
    constexpr int kRestarts = 60;
    std::string text = "wait 0.1\n";
    for (int i = 0; i < kRestarts; ++i) text += "restart\nwait 0.1\n";
    text += "expect scene SplashScene\n";
    writeFile(dir / "restarts.txt", text);
    const std::string script = (dir / "restarts.txt").string();

    pid_t pid = startProgram({"--headless", "--script", script, "--data-dir", (dir / "data").string()},
                             dir / "out", dir / "err");
    ASSERT_GT(pid, 0);
    // Watched until it ends: a restart that forked and waited would leave a chain of processes,
    // one more at each restart, each waiting for the next.
    std::set<pid_t> descendants;
    int deepest = 0, looks = 0;
    while (running(pid)) {
        int depth = 0;
        for (std::set<pid_t> level = childrenOf(pid); !level.empty(); ++depth) {
            std::set<pid_t> next;
            for (pid_t child : level) {
                descendants.insert(child);
                for (pid_t grandchild : childrenOf(child)) next.insert(grandchild);
            }
            level = next;
        }
        deepest = std::max(deepest, depth);
        ++looks;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const int status = waitProgram(pid);
    EXPECT_EQ(status, 0) << readFile(dir / "err");
    EXPECT_GT(looks, 0);
    // At most one short-lived helper (a sanitizer's leak check starts one as a program ends).
    EXPECT_LE(descendants.size(), 1u) << descendants.size() << " processes started under it";
    EXPECT_LE(deepest, 1);
    // One line at the end, from the last start, with the time of all of them.
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", (kRestarts + 1) * 0.1);
    EXPECT_EQ(readFile(dir / "out"),
              "game: " + script + " passed; it ended on SplashScene after " + seconds + " s of game time\n");
}

}  // namespace
