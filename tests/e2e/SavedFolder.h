#pragma once
// The data folder against the game that writes it: what the folder holds is what a new start would
// read, so after a save has completed the tables and the store in it must be those of the game at
// one and the same moment. A store that stopped writing while the tables went on saving (or the
// other way round) is a save that a restart would read half old, half new.
#include <string>
#include <vector>

namespace e2e {

class SavedFolder {
public:
    /// Waits until every write the game has handed over for saving is durable; false when some of
    /// them could not be made. The one place where the checks below wait for the game's saves
    /// (the data folder's writer, engine/SaveWriter.h).
    static bool waitForDurableWrites();

    /// Where the folder differs from the game's tables and store now, one line each ("" none):
    /// a saved table whose bytes are not those the game would save, a stored value that is not
    /// the game's, or that the game holds and the folder lacks. The game's tables are read through
    /// its table registry (a saved table it has not read yet is read now, as it would be).
    static std::vector<std::string> differences(const std::string& dataDir);

    /// What identifies the folder's files as they are now (names, sizes, times of change): the
    /// same value means that nothing was written into the folder in between.
    static std::string fingerprint(const std::string& dataDir);

    /// The keys of the game's store that the check compares besides those in the folder's file.
    static const std::vector<std::string>& storeKeys();
};

}  // namespace e2e
