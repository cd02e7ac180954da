#pragma once
// The file utility: search paths, the writable folder, whole-file reads and atomic writes.
// No game code touches the file system any other way.
//
// Name lookups are answered from memory. A folder that a lookup needs (a search path, or a search
// path followed by the folder part of the name, and the resource root) is listed once, the first
// time it is needed, and what each name resolved to, found or missing, is kept. Both stay until
// the search paths or the resource root change (addSearchPath, clearSearchPaths, setResourceRoot,
// reset): then every name resolves anew. A file written, removed or renamed through Files is seen
// at once. A file that another program (or code that bypasses Files) adds to or removes from a
// folder already listed stays unseen, or stays found, until the search paths change. Absolute
// paths are not kept: each is looked up on the disk when asked for. Names that are not plain
// ("./a", "a//b", "../a") and folders that cannot be listed are looked up on the disk as well.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Files {
public:
    static Files& getInstance();

    /// The folder relative search paths are taken from (the build's Resources folder by default,
    /// or $VV_RESOURCES / the program's --resources option).
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return _root; }
    /// Appends after the paths already present, in call order. A relative path is taken from the
    /// resource root (from the working folder while there is no root). A path that does not
    /// exist is kept and counted in the run's report (ResourceReport.h); a folder that appears there later is used from the next
    /// change of the search paths (or at once when no lookup has needed it yet).
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    void clearSearchPaths();
    /// A bare name resolves to the first search path that holds it, then to the resource root;
    /// an absolute path that exists is returned as it is. A miss returns "" and logs the name once
    /// while verbose logging is on (engine/Log.h); the caller tells what the miss means.
    std::string fullPathForFilename(const std::string& name) const;
    /// As fullPathForFilename, without logging a miss: for a caller that reports it itself.
    std::string resolvePath(const std::string& nameOrPath) const;
    bool isFileExist(const std::string& nameOrPath) const;
    /// Changes whenever a name may resolve differently than before: a change of the search paths
    /// or the resource root, or a write, removal or rename through Files into a listed folder.
    /// A cache of lookups (pictures, sounds) may keep its misses while it stays the same.
    unsigned long getGeneration() const { return _generation; }

    /// Absolute, ends with "/". Created when missing. Until set: the user's data folder
    /// ($XDG_DATA_HOME/ViradiVizi/, else ~/.local/share/ViradiVizi/). A folder that cannot be
    /// created or written is logged once, with the cause (folderProblem); writes into it then fail.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);
    /// Why the folder cannot be the writable folder, naming the cause ("it is a symbolic link to
    /// /x, which does not exist", "it is a file, not a folder", "it is on a read-only file system",
    /// "/a is a file, so it cannot be made"); "" when it is a writable folder or can be made.
    static std::string folderProblem(const std::string& dir);

    /// The whole file; nullopt when it is missing or unreadable (logged). An empty file gives "".
    /// A relative name is resolved through the search paths first.
    std::optional<std::string> getContents(const std::string& path) const;
    /// Writes atomically: a temporary file in the same folder, flush, fsync, rename over the
    /// target, fsync of the folder. Returns false (logged, the old file intact) on any failure.
    /// The temporary file is "<path>.tmp"; one left behind by a crash is replaced by the next write.
    /// A name lookup sees the written file at once.
    bool writeAtomic(const std::string& path, const std::string& data) const;
    /// The write of writeAtomic, without telling the name lookups: it reads nothing of Files but
    /// the test hooks below, so it may run on any thread. The data folder's writer (SaveWriter.h)
    /// writes with it on its own thread and tells the lookups afterwards (noteWritten) on the
    /// main thread. A failure is logged, unless error is given: then *error is the errno of the
    /// step that failed and the caller tells.
    bool writeDurably(const std::string& path, const std::string& data, int* error = nullptr) const;
    /// Writes several files of one folder, each replaced as a whole (a temporary copy renamed over
    /// it), and syncs them all at the end: one sync per file and one for the folder, instead of
    /// two per file. Until it returns true a crash may leave any of them old, new, or (after a
    /// power cut) unreadable: for a caller that holds the content durably elsewhere until then
    /// (SaveWriter.h's staged steps). Thread-safe and quiet as writeDurably; *failed (when given)
    /// is the path that failed.
    bool replaceFiles(const std::vector<std::pair<std::string, std::string>>& files, int* error = nullptr,
                      std::string* failed = nullptr) const;
    /// A file at the path was written, removed or renamed by the engine without Files: name
    /// lookups see it from now on.
    void noteWritten(const std::string& path) const { noteChanged(path); }
    /// The size in bytes of the file at the path (a relative name is resolved first); nullopt
    /// when there is none or it is a folder. Reads nothing of the file.
    std::optional<uint64_t> fileSize(const std::string& path) const;
    /// Removes a file; false on failure. A name lookup no longer finds it.
    bool removeFile(const std::string& path) const;
    /// Renames (moves) a file; false on failure. Name lookups see both ends at once.
    bool renameFile(const std::string& from, const std::string& to) const;

    /// Test hook: make the next atomic writes fail at the given stage (0 = off, 1 = before write,
    /// 2 = after the temporary file is written but before the rename, as if the process died).
    void setFailureInjection(int stage) { _failStage = stage; }
    /// Test hook: while not 0, every atomic write fails before anything is written, with this
    /// errno, as a full disk (ENOSPC) or a read-only file system (EROFS) makes it fail. Kept
    /// across reset(), so that it lasts over a restart of the game.
    void setWriteFault(int error) { _writeFault = error; }
    int writeFault() const { return _writeFault; }
    /// Test hook: runs in every atomic write once the temporary file is written and synced, just
    /// before it is renamed over the target, with the target's path (the moment at which a crash
    /// leaves the old file and a stray temporary one). Null: none. Kept across reset().
    void setCommitHook(std::function<void(const std::string& path)> hook) { _commitHook = std::move(hook); }

    void reset();

private:
    /// The files and the folders directly in one folder, as listed when a lookup first needed it.
    struct Listing {
        enum class State { LISTED, MISSING, UNLISTABLE } state = State::MISSING;
        std::unordered_set<std::string> files, folders;
    };
    std::string lookup(const std::string& name) const;
    bool inFolder(const std::string& dir, const std::string& key, const Listing& top,
                  const std::string& folderPart, const std::string& base) const;
    const Listing& listing(const std::string& key) const;
    /// The listing of the i-th search path, kept at hand so a lookup need not find it by name.
    const Listing& searchListing(size_t i) const;
    /// The search paths or the root changed: every listing and resolved name is dropped.
    void forget();
    /// A file at the path appeared or went away through Files.
    void noteChanged(const std::string& path) const;

    /// Sets the root and the two forms a lookup needs of it.
    void takeRoot(const std::string& dir);

    std::string _root;
    std::string _rootDir;  // the root ending with "/"
    std::string _rootKey;  // the root in normal form, its listing's key
    std::vector<std::string> _searchPaths;
    std::vector<std::string> _searchKeys;  // each search path in normal form, the listings' key
    std::string _writable;
    // Read by writeDurably on the writer's thread while a test sets them on its own.
    std::atomic<int> _failStage{0};
    std::atomic<int> _writeFault{0};
    std::function<void(const std::string&)> _commitHook;
    mutable unsigned long _generation = 0;
    mutable std::unordered_map<std::string, Listing> _listings;
    mutable std::vector<const Listing*> _searchListings;  // per search path, null until listed
    mutable std::unordered_map<std::string, std::string> _resolved;  // name -> full path or ""
    mutable std::unordered_set<std::string> _missLogged;
    mutable std::unordered_set<std::string> _writableLogged;
};

}  // namespace engine
