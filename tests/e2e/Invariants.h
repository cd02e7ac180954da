#pragma once
// What must hold after every step of a session, whatever the player did: no assertion logged; a
// game scene that shows a view (its stack is empty only while the tutorial question waits for an
// answer); an inventory bar that holds every item held and not used, up to its twelve slots, and
// nothing else; and a data folder whose tables and store are the game's own once its saves have
// completed (SavedFolder.h). Across a restart and a return from the background no progress goes
// back: no condition done comes back open, no item got or used comes back as never got or as
// held again. Once the game has been left alone for longer than any timed block lasts, no input
// block is left up, and a view above the field can be left by its back button.
#include <map>
#include <set>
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
    /// After QUIET_SECONDS without input: what still blocks input, or keeps the player in a view.
    std::vector<std::string> whenQuiet() const;

    /// Before a restart or a trip to the background: the progress that must be there after it.
    void beforeLeaving();
    /// After the restart's launch or the return to the foreground ("after a restart"): the
    /// progress that went back since beforeLeaving.
    std::vector<std::string> afterComingBack(const std::string& how) const;
    /// A restart begins a new log capture.
    void restarted() {
        _assertionsSeen = 0;
        _linesSeen = 0;
    }

    /// The progress as the game holds it: each item's state (0 never got, 1 held, 2 used) and
    /// the conditions done.
    struct Progress {
        std::map<int, int> items;
        std::set<int> conditions;
    };
    static Progress progressNow();

private:
    /// The bar against the items held.
    static std::vector<std::string> barFaults();
    size_t _assertionsSeen = 0;
    size_t _linesSeen = 0;
    /// The folder's fingerprint when it was last compared with the game.
    std::string _folderSeen;
    Progress _kept;
};

}  // namespace e2e
