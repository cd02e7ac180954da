// A disk that is full for a while, under the first run of the story: the invariants, checked
// after every line, must find the data folder to be the game's once its saves complete again,
// the store as well as the tables (a store that went on in memory alone while the tables were
// saved again would leave a folder that a restart reads half old, half new).
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "DiskFaults.h"
#include "GameSession.h"
#include "Invariants.h"

namespace {

TEST(FullDisk, ForAWhileLeavesTheStoreAndTheTablesOfOneMomentOnceSavesGoThrough) {
    std::ifstream in(std::string(VV_SOURCE_DIR) + "/tests/scenarios/story_first_run.txt");
    std::stringstream text;
    text << in.rdbuf();
    scenario::Script script = scenario::readScript(text.str());
    ASSERT_TRUE(script.ok());
    // Full from the picnic mat (a lock opened, the scoop taken, a way back) to the toy car again.
    constexpr int kFullFrom = 38, kFullUntil = 67;

    // The test disk's file layer goes in before the game opens its store; the disk works again
    // however the test ends.
    using engine::testing::DiskFaults;
    DiskFaults::set(0);
    struct DiskBack {
        ~DiskBack() { DiskFaults::set(0); }
    } diskBack;
    e2e::GameSession session;
    e2e::Invariants invariants;
    std::vector<std::string> broken;
    int fullSteps = 0;
    for (const scenario::Command& c : script.commands) {
        if (c.line > 300) break;
        DiskFaults::set(c.line >= kFullFrom && c.line < kFullUntil ? ENOSPC : 0);
        fullSteps += DiskFaults::current() != 0;
        std::string error;
        ASSERT_TRUE(session.play(c, error)) << "line " << c.line << ": " << scenario::describe(c) << ": " << error;
        for (const std::string& b : invariants.afterStep(session.driver()))
            broken.push_back("line " + std::to_string(c.line) + " (" + scenario::describe(c) + "): " + b);
    }
    EXPECT_GT(fullSteps, 10);
    EXPECT_TRUE(session.driver().log().contains("values are kept in memory") ||
                session.driver().log().contains("cannot write"));
    EXPECT_EQ(broken, std::vector<std::string>());
}

}  // namespace
