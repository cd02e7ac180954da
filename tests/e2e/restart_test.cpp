// A game started again in the same process (the random player's restarts, the benchmarks'
// iterations) starts as a new process does: what the last one left in the views' class-wide
// values does not carry over.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include "GameSession.h"

namespace {

std::string script(const std::string& name) {
    std::ifstream in(std::string(VV_SOURCE_DIR) + "/tests/scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SecondGameInAProcess, PlaysTheFieldAsTheFirstOne) {
    const std::string field = script("field_first_run.txt");
    ASSERT_FALSE(field.empty());
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        e2e::GameSession session;
        EXPECT_TRUE(session.playLines(field));
    }
}

}  // namespace
