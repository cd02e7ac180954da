#pragma once
// The file utility: search paths, the writable folder, whole-file reads and atomic writes.
// No game code touches the file system any other way.
#include <optional>
#include <string>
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
    /// resource root. A path that does not exist is kept (it may appear later) and logged once.
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    void clearSearchPaths();
    /// A bare name resolves to the first search path that holds it, then to the resource root;
    /// an absolute path that exists is returned as it is. A miss returns "" and logs the name once.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& nameOrPath) const;

    /// Absolute, ends with "/". Created when missing. Until set: the user's data folder
    /// ($XDG_DATA_HOME/ViradiVizi/, else ~/.local/share/ViradiVizi/). A folder that cannot be
    /// created or written is logged once; writes into it then fail.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    /// The whole file; nullopt when it is missing or unreadable (logged). An empty file gives "".
    /// A relative name is resolved through the search paths first.
    std::optional<std::string> getContents(const std::string& path) const;
    /// Writes atomically: a temporary file in the same folder, flush, fsync, rename over the
    /// target, fsync of the folder. Returns false (logged, the old file intact) on any failure.
    /// The temporary file is "<path>.tmp"; one left behind by a crash is replaced by the next write.
    bool writeAtomic(const std::string& path, const std::string& data) const;
    bool removeFile(const std::string& path) const;
    /// Renames (moves) a file; false on failure.
    bool renameFile(const std::string& from, const std::string& to) const;

    /// Test hook: make the next atomic writes fail at the given stage (0 = off, 1 = before write,
    /// 2 = after the temporary file is written but before the rename, as if the process died).
    void setFailureInjection(int stage) { _failStage = stage; }

    void reset();

private:
    std::string _root;
    std::vector<std::string> _searchPaths;
    std::string _writable;
    int _failStage = 0;
    mutable std::vector<std::string> _missLogged;
    std::vector<std::string> _missingPathLogged;
    mutable std::vector<std::string> _writableLogged;
};

}  // namespace engine
