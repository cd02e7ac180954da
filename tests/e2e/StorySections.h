#pragma once
// Where random play starts: the saved folder that the whole story leaves at the start of each of
// its sections. The story is the two scripts of tests/scenarios (story_first_run.txt, then
// story_second_run.txt in a new process on the same folder); a section begins at each block of
// comment lines, and its start is the folder as the lines before the block leave it. So there is
// one start before anything (a new game), one at each step of the first run, one after the clear
// (the second run's head), one at each step of the bonus round and one after its clear.
//
// The folders are made once per process, by playing the scripts, and kept until it ends. A start
// also carries the script lines that make its folder from nothing, so that a session that begins
// there replays as one script.
#include <string>
#include <vector>

namespace e2e {

struct StorySection {
    /// "first run, line 21: The toy car at the back of the field: a tap sends the mole off."
    std::string name;
    /// The saved folder at the section's start; "" for a new game (no folder yet).
    std::string folder;
    /// The script lines that leave that folder when played from a new game, "restart"s included.
    std::vector<std::string> lines;
    /// The section's own lines, up to the next section's start.
    std::vector<std::string> own;
};

class StorySections {
public:
    /// Every section start of the story, in story order; the first is a new game. Made at the
    /// first call (a test failure, and the starts reached so far, when a story line fails).
    static const std::vector<StorySection>& all();

    /// Where the starts and the sessions' data folders are made: a memory file system when the
    /// machine has one (/dev/shm), so that the game's syncs cost a session nothing, else the
    /// temporary folder.
    static std::string scratch();

    /// The lines that take a game started on a saved folder from the splash screen to the game
    /// scene, as the second run's script does.
    static const std::string& entry();
};

}  // namespace e2e
