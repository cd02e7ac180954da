#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool isDir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder as an absolute path, so a path found under it is never looked up a second time.
std::string absoluteDir(const std::string& dir) {
    if (dir.empty()) return dir;
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(dir), ec);
    return ec ? dir : p.lexically_normal().string();
}

std::string rootFromEnvironment() {
    const char* env = std::getenv("VV_RESOURCES");
    return env ? absoluteDir(env) : "";
}

// The per-user data folder, used until the program sets a writable folder of its own.
std::string defaultWritablePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return withSlash(xdg) + "ViradiVizi/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/ViradiVizi/";
    return withSlash(fs::temp_directory_path().string()) + "ViradiVizi/";
}

// The first search path holding the name, then the resource root; "" when none does.
std::string lookup(const std::string& name, const std::vector<std::string>& searchPaths,
                   const std::string& root) {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isFile(name) ? name : "";
    for (const std::string& dir : searchPaths) {
        std::string candidate = dir + name;
        if (isFile(candidate)) return candidate;
    }
    if (!root.empty()) {
        std::string candidate = withSlash(root) + name;
        if (isFile(candidate)) return candidate;
    }
    return "";
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

Files& Files::getInstance() {
    static Files instance = [] {
        Files f;
        f.reset();
        return f;
    }();
    return instance;
}

void Files::setResourceRoot(const std::string& dir) { _root = absoluteDir(dir); }

void Files::addSearchPath(const std::string& path) {
    std::string full = isAbsolute(path) || _root.empty() ? path : withSlash(_root) + path;
    full = withSlash(full);
    _searchPaths.push_back(full);
    if (!isDir(full) && !contains(_missingPathLogged, full)) {
        _missingPathLogged.push_back(full);
        log("Files: search path does not exist (kept): %s", full.c_str());
    }
}

void Files::clearSearchPaths() { _searchPaths.clear(); }

std::string Files::fullPathForFilename(const std::string& name) const {
    std::string found = lookup(name, _searchPaths, _root);
    if (found.empty() && !contains(_missLogged, name)) {
        _missLogged.push_back(name);
        log("Files: file not found: %s", name.c_str());
    }
    return found;
}

bool Files::isFileExist(const std::string& nameOrPath) const {
    return !lookup(nameOrPath, _searchPaths, _root).empty();
}

std::string Files::getWritablePath() const {
    std::string dir = _writable.empty() ? defaultWritablePath() : _writable;
    std::error_code ec;
    if (!isDir(dir)) fs::create_directories(dir, ec);
    const char* problem = nullptr;
    if (!isDir(dir))
        problem = "cannot be created";
    else if (::access(dir.c_str(), W_OK | X_OK) != 0)
        problem = "is not writable";
    if (problem && !contains(_writableLogged, dir)) {
        _writableLogged.push_back(dir);
        log("Files: writable folder %s: %s", problem, dir.c_str());
    }
    return dir;
}

void Files::setWritablePath(const std::string& dir) {
    if (dir.empty()) {
        _writable.clear();
        return;
    }
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(dir), ec);
    _writable = withSlash(ec ? dir : p.lexically_normal().string());
    getWritablePath();  // creates it now, and logs once when that is impossible
}

std::optional<std::string> Files::getContents(const std::string& path) const {
    std::string full = isAbsolute(path) ? path : lookup(path, _searchPaths, _root);
    if (full.empty()) {
        log("Files: cannot read %s: not found", path.c_str());
        return std::nullopt;
    }
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        log("Files: cannot read %s: %s", full.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        log("Files: cannot read %s: %s", full.c_str(), S_ISDIR(st.st_mode) ? "is a folder" : std::strerror(errno));
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    if (st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            log("Files: cannot read %s: %s", full.c_str(), std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

bool Files::writeAtomic(const std::string& path, const std::string& data) const {
    if (path.empty() || path.back() == '/') {
        log("Files: cannot write \"%s\": not a file path", path.c_str());
        return false;
    }
    if (_failStage == 1) {
        log("Files: cannot write %s: failure injected before writing", path.c_str());
        return false;
    }
    fs::path parent = fs::path(path).parent_path();
    const std::string dir = parent.empty() ? std::string(".") : parent.string();
    // A fixed temporary name: one left behind by a crash is simply overwritten by the next save.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        log("Files: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data);
    if (ok) ok = ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        log("Files: cannot write %s: %s", path.c_str(), std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    if (_failStage == 2) {
        log("Files: cannot write %s: failure injected before the rename", path.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        log("Files: cannot write %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        if (::fsync(dfd) != 0 && errno != EINVAL && errno != EROFS) {
            log("Files: cannot sync folder %s: %s", dir.c_str(), std::strerror(errno));
            ok = false;
        }
        ::close(dfd);
    }
    return ok;
}

bool Files::removeFile(const std::string& path) const {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) log("Files: cannot remove %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

bool Files::renameFile(const std::string& from, const std::string& to) const {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    log("Files: cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
    return false;
}

void Files::reset() {
    _root = rootFromEnvironment();
    _searchPaths.clear();
    _writable.clear();
    _failStage = 0;
    _missLogged.clear();
    _missingPathLogged.clear();
    _writableLogged.clear();
}

}  // namespace engine
