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
// A folder under the resource root is found through its parent's listing, so a search path that
// does not exist costs no question of its own to the disk.
//
// Shipped files: the resource root may hold the build's manifest (Manifest.h), the size and hash
// of every file shipped under it. While it does, every read of a file that it lists is checked
// against it: a file that differs in any byte from the shipped one, or that is missing, is damaged.
// The read gives nullopt, and a lookup of a missing one finds nothing, with one log line naming the
// file: "Files: installation damaged: res/a.png cannot be read (it is shorter than the shipped
// file)". A file the manifest does not list is read as it is. A manifest that is there but does not
// read (cut off, grown, changed) makes every shipped file damaged. Without a manifest under the
// root nothing is checked (test fixtures).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "engine/Manifest.h"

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

    /// The resource root's manifest, read when first needed (NONE without one or without a root).
    const Manifest& getManifest() const;
    /// Why the shipped file that the name or path stands for is damaged, as the last read or
    /// lookup of it found ("it is missing", "it is longer than the shipped file", ...); "" when it
    /// is not (or is not a shipped file).
    std::string getDamage(const std::string& nameOrPath) const;
    /// Counts every read and every lookup that met a damaged shipped file, so a screen that sees it
    /// change while it is built knows that a file it needs is damaged.
    unsigned long getDamageCount() const { return _damageCount; }
    /// Reads the shipped file at the path only to check it against the manifest, keeping none of
    /// its bytes: "" when it is the shipped file, else why not ("it is missing", ...), noted as
    /// damage. "" as well for a file the manifest does not list, or without a manifest.
    std::string checkShipped(const std::string& fullPath) const;
    /// The path of a file under the resource root relative to it ("res/a.png"); "" for any other.
    std::string shippedName(const std::string& fullPath) const;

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
    using Listings = std::unordered_map<std::string, Listing>;
    std::string lookup(const std::string& name) const;
    /// The name that no search path holds: a damaged installation when the manifest lists it
    /// where a search path (or the root) would have found it.
    void noteMissing(const std::string& name) const;
    /// False (the damage noted) when the bytes read from the path are not the shipped ones.
    bool verify(const std::string& fullPath, const std::string& bytes) const;
    void noteDamage(const std::string& shipped, const std::string& why) const;
    bool inFolder(const std::string& dir, const std::string& key, const Listing& top,
                  const std::string& folderPart, const std::string& base) const;
    const Listing& listing(const std::string& key) const;
    /// The listing of the folder in the map, listing it when it is not there yet; a folder under
    /// the root that its parent's listing lacks is missing without asking the disk.
    const Listing& listIn(Listings& map, const std::string& key) const;
    /// Whether the folder of the key is there, for addSearchPath: from its parent's listing when it
    /// lies below the root (the folder itself is not listed for it), else from its own.
    bool folderThere(const std::string& key) const;
    /// Whether the bare name's first search path (or the root) is known from the listings; false
    /// when a search path cannot be listed, and the name must be asked folder by folder.
    bool bareIndex() const;
    /// The listing of the i-th search path, kept at hand so a lookup need not find it by name.
    const Listing& searchListing(size_t i) const;
    /// The search paths or the root changed: every listing and resolved name is dropped.
    void forget();
    /// A file at the path appeared or went away through Files.
    void noteChanged(const std::string& path) const;
    /// Drops the folder's listing when it says missing, and those of the folders above it under the
    /// root that lack it, to be listed again; true when any was dropped.
    bool reopen(const std::string& folder) const;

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
    mutable Listings _listings;
    /// The listings addSearchPath took to tell whether a path exists; a lookup lists afresh, so a
    /// folder that appears after its path was added is found.
    mutable Listings _probes;
    /// Bare file name -> index of the first search path that holds it (the root: the count of
    /// paths); built from the listings when a bare name is first looked up, dropped with them or
    /// whenever one of them changes (its names are the listings' own).
    mutable std::unordered_map<std::string_view, size_t> _bare;
    mutable bool _bareBuilt = false, _bareUsable = false;
    mutable std::shared_ptr<const Manifest> _manifest;  // null until first needed
    mutable std::unordered_map<std::string, std::string> _damage;       // shipped name -> why
    mutable std::unordered_map<std::string, std::string> _missingNames; // looked-up name -> shipped name
    mutable unsigned long _damageCount = 0;
    mutable std::vector<const Listing*> _searchListings;  // per search path, null until listed
    mutable std::unordered_map<std::string, std::string> _resolved;  // name -> full path or ""
    mutable std::unordered_set<std::string> _missLogged;
    mutable std::unordered_set<std::string> _writableLogged;
};

}  // namespace engine
