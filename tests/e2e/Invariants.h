#pragma once
// What must hold after every step of a session, whatever the player did: no assertion logged, at
// most twelve items shown in the bar and none of them used, a game scene that shows a view (its
// stack is empty only while the tutorial question waits for an answer); and, once the game has
// been left alone for longer than any timed block lasts, no input block left up.
#include <string>
#include <vector>
#include "Driver.h"

namespace e2e {

class Invariants {
public:
    /// Seconds of waiting after which every timed input block has run out.
    static constexpr double QUIET_SECONDS = 30;

    /// What is broken now (empty when everything holds). Assertions count from the last call on.
    std::vector<std::string> afterStep(const engine::testing::Driver& driver);
    /// After QUIET_SECONDS without input: what still blocks input.
    std::vector<std::string> whenQuiet() const;
    /// A restart begins a new log capture.
    void restarted() { _assertionsSeen = 0; }

private:
    size_t _assertionsSeen = 0;
};

}  // namespace e2e
