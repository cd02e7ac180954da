/*
 * Finds, reads, checks and writes files for the engine. A name is looked up in the search paths in
 * order and then in the resource root, mostly from cached folder listings instead of the disk.
 * Bytes read from under the root are compared with the manifest of shipped files, and what does
 * not match is noted as damage and refused. Writes go through a temporary file and a rename, after
 * which noteChanged corrects the listings. The caches are filled from const methods, and every
 * change of root or search paths must end in forget.
 */
#include "engine/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/ContentHash.h"
#include "engine/Log.h"
#include "engine/ResourceReport.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// An empty folder stays empty: a slash would turn it into the file system's root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isFile(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a file counts as a file; so does anything else that is not
    // a folder.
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
    // An unset variable means no resource root, which the rest of the class treats as nothing to
    // search or verify there.
    return env ? absoluteDir(env) : "";
}

// The per-user data folder, used until the program sets a writable folder of its own.
std::string defaultWritablePath() {
    // A relative value is passed over, since it would depend on the working folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return withSlash(xdg) + "ViradiVizi/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/ViradiVizi/";
    return withSlash(fs::temp_directory_path().string()) + "ViradiVizi/";
}

// A folder in normal form, ending with "/": the key of its listing. A path of plain segments is
// in normal form already; only others go through the general (and slower) normalisation.
std::string folderKey(const std::string& dir) {
    bool plain = !dir.empty();
    for (size_t i = 0; plain && i < dir.size(); ++i) {
        if (dir[i] != '/' && dir[i] != '.') continue;
        if (dir[i] == '/') {
            plain = i + 1 == dir.size() || dir[i + 1] != '/';
        } else if (i == 0 || dir[i - 1] == '/') {
            // "." or ".." as a whole segment
            const size_t end = dir.find('/', i);
            // In "/a/../b" the segment at index 3 has length 2 and is "..", so the path is
            // normalised to "/b/". A name such as ".hidden" is longer and stays plain.
            const size_t length = (end == std::string::npos ? dir.size() : end) - i;
            plain = !(length == 1 || (length == 2 && dir[i + 1] == '.'));
        }
    }
    if (plain) return withSlash(dir);
    return withSlash(fs::path(dir).lexically_normal().string());
}

// What the key holds after its parent's key, without the slash ("b" of "/a/b/"); "" for "/".
std::string lastSegment(const std::string& key) {
    if (key.size() < 2) return "";
    // The search starts before the closing slash: in "/a/b/" it finds index 2, and the length 5 -
    // 2 - 2 leaves "b".
    const size_t slash = key.rfind('/', key.size() - 2);
    return slash == std::string::npos ? "" : key.substr(slash + 1, key.size() - slash - 2);
}

// Why the bytes are not the shipped file of the entry, or nullptr.
const char* mismatch(const std::string& bytes, const Manifest::Entry& shipped) {
    // Sizes are compared first: the hash is worked out only for bytes of the right length, and the
    // reason can say which way the size is off.
    if (bytes.size() != shipped.size) {
        if (bytes.empty()) return "it is empty";
        return bytes.size() < shipped.size ? "it is shorter than the shipped file" : "it is longer than the shipped file";
    }
    if (contentHash(bytes) != shipped.hash) return "its content differs from the shipped file";
    return nullptr;
}

// A relative name of plain segments ("a.png", "scenes/A.csb"): answered from the listings. Any
// other ("./a", "a//b", "../a", "a/") is looked up on the disk.
bool isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string_view segment(name.data() + start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// write may take only part of the data, so the loop goes on from where it stopped and retries
// after a signal. On failure errno is left for the caller to read.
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
    static Files instance;
    // A second static, so the reset runs exactly once, after the instance is built and before the
    // first caller gets it.
    static const bool ready = (instance.reset(), true);
    (void)ready;
    return instance;
}

void Files::setResourceRoot(const std::string& dir) {
    takeRoot(absoluteDir(dir));
    forget();
}

// Drops what depends on the root: manifest, damage, missing names and probes. The lookup caches
// are left to forget, which both callers run afterwards.
void Files::takeRoot(const std::string& dir) {
    _root = dir;
    _rootDir = withSlash(dir);
    _rootKey = dir.empty() ? "" : folderKey(_rootDir);
    _probes.clear();
    _manifest.reset();
    _damage.clear();
    _missingNames.clear();
}

void Files::addSearchPath(const std::string& path) {
    // A relative path is taken from the root when there is one: "img" under "/r" becomes
    // "/r/img/".
    std::string full = isAbsolute(path) || _root.empty() ? path : withSlash(_root) + path;
    // Without a root, from the working folder: a path found there reads back as it was given.
    if (!isAbsolute(full)) full = absoluteDir(full);
    full = withSlash(full);
    // The two lists run in parallel: the path as given is used to build results, the normal form
    // at the same index to find its listing.
    _searchPaths.push_back(full);
    _searchKeys.push_back(folderKey(full));
    forget();
    if (!folderThere(_searchKeys.back()))
        ResourceReport::getInstance().missing(ResourceReport::Kind::SEARCH_PATH, full,
                                              "Files: search path does not exist (kept): " + full);
}

bool Files::folderThere(const std::string& key) const {
    // A folder below the root is there when its parent's listing holds it: the folder itself is
    // listed when a lookup needs it, not twice.
    if (!_rootKey.empty() && key.size() > _rootKey.size() && key.compare(0, _rootKey.size(), _rootKey) == 0) {
        const std::string name = lastSegment(key);
        // For the root "/r/" and the key "/r/img/", the name is "img" and the parent's key "/r/".
        // Answers go into _probes, apart from the lookup listings, so that checks made during
        // setup do not fix what later lookups see.
        const Listing& parent = listIn(_probes, key.substr(0, key.size() - name.size() - 1));
        if (parent.state == Listing::State::MISSING) return false;
        if (parent.state == Listing::State::LISTED) return parent.folders.count(name) != 0;
    }
    // Reached for the root itself, for folders outside it and when the parent exists but cannot be
    // listed.
    return listIn(_probes, key).state != Listing::State::MISSING;
}

void Files::clearSearchPaths() {
    _searchPaths.clear();
    _searchKeys.clear();
    forget();
}

// Drops every cached answer about where files are. _searchListings holds pointers into _listings,
// so the two must go together. The new _generation marks results from before as out of date.
void Files::forget() {
    _searchListings.clear();
    _listings.clear();
    _resolved.clear();
    _bare.clear();
    _bareBuilt = false;
    ++_generation;
}

const Files::Listing& Files::listing(const std::string& key) const { return listIn(_listings, key); }

// Returns the listing of a folder, reading it at the first request. The reference stays good while
// other folders are added, because an unordered_map does not move its elements; erasing the entry
// or clearing the map ends it.
const Files::Listing& Files::listIn(Listings& map, const std::string& key) const {
    auto found = map.find(key);
    if (found != map.end()) return found->second;
    // Below the root, the parent's listing tells whether the folder is there at all.
    if (!_rootKey.empty() && key.size() > _rootKey.size() && key.compare(0, _rootKey.size(), _rootKey) == 0) {
        const std::string name = lastSegment(key);
        const Listing& parent = listIn(map, key.substr(0, key.size() - name.size() - 1));
        if (parent.state == Listing::State::MISSING ||
            (parent.state == Listing::State::LISTED && parent.folders.count(name) == 0)) {
            // The absence is stored as well, so asking again costs neither the disk nor the walk
            // through the parents.
            Listing& missing = map[key];
            missing.state = Listing::State::MISSING;
            return missing;
        }
    }
    Listing& l = map[key];
    DIR* dir = ::opendir(key.c_str());
    if (!dir) {
        // Only a folder that is really absent is MISSING. With another error, such as denied
        // permission, files inside may still be reachable by name, so lookups then ask for each
        // one.
        l.state = errno == ENOENT || errno == ENOTDIR ? Listing::State::MISSING
                                                      : Listing::State::UNLISTABLE;
        return l;
    }
    l.state = Listing::State::LISTED;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        bool folder = entry->d_type == DT_DIR;
        // The entry type does not settle links, and some file systems give none. fstatat follows
        // the link, and one that leads nowhere is left out as if it were absent.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(fd, name, &st, 0) != 0) continue;
            folder = S_ISDIR(st.st_mode);
        }
        if (!folder)
            l.files.insert(name);
        else if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            l.folders.insert(name);
    }
    ::closedir(dir);
    return l;
}

const Files::Listing& Files::searchListing(size_t i) const {
    // Sized on first use after a clear; a null slot means that path has not been listed yet.
    if (_searchListings.size() != _searchPaths.size()) _searchListings.assign(_searchPaths.size(), nullptr);
    if (!_searchListings[i]) _searchListings[i] = &listing(_searchKeys[i]);
    return *_searchListings[i];
}

// folderPart must be empty or end with a slash: the loop steps to the character after each slash
// found. For the key "/r/", "scenes/ui/" and "A.csb" it goes through "/r/scenes/" and
// "/r/scenes/ui/" and then looks for "A.csb" among the files of the last.
bool Files::inFolder(const std::string& dir, const std::string& key, const Listing& top,
                     const std::string& folderPart, const std::string& base) const {
    // Down the folder part one listed folder at a time: a folder that its parent does not hold
    // is not asked of the disk.
    const Listing* parent = &top;
    std::string sub;  // the key of the folder reached, built only for a name with a folder part
    for (size_t start = 0; start < folderPart.size();) {
        if (parent->state == Listing::State::MISSING) return false;
        const size_t end = folderPart.find('/', start);
        const std::string segment = folderPart.substr(start, end - start);
        if (parent->state == Listing::State::LISTED && parent->folders.count(segment) == 0) return false;
        if (sub.empty()) sub = key;
        sub += segment;
        sub += '/';
        // If the parent could not be listed, the segment was not checked above and listing tries
        // to open the folder itself.
        parent = &listing(sub);
        start = end + 1;
    }
    const Listing& l = *parent;
    switch (l.state) {
        case Listing::State::LISTED: return l.files.count(base) != 0;
        case Listing::State::MISSING: return false;
        // Without a listing the disk has to answer, by the path as given and not by the key.
        case Listing::State::UNLISTABLE: return isFile(dir + folderPart + base);
    }
    return false;
}

// The first search path holding the name, then the resource root; "" when none does.
std::string Files::lookup(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isFile(name) ? name : "";
    // Names with dots, doubled slashes or a closing slash do not match listing entries. They are
    // asked of the disk each time and not remembered.
    if (!isPlainName(name)) {
        for (const std::string& dir : _searchPaths)
            if (isFile(dir + name)) return dir + name;
        if (!_root.empty() && isFile(_rootDir + name)) return _rootDir + name;
        return "";
    }
    // The first plain lookup ends the setup phase: the probes are dropped and the lookup listings
    // take over.
    if (!_probes.empty()) _probes.clear();
    auto known = _resolved.find(name);
    // Misses are remembered too, as an empty path.
    if (known != _resolved.end()) {
        // A missing shipped file counts as damage at every lookup, not only at the first.
        if (known->second.empty() && !_missingNames.empty()) noteMissing(name);
        return known->second;
    }

    const size_t slash = name.rfind('/');
    std::string found;
    if (slash == std::string::npos && bareIndex()) {
        auto first = _bare.find(name);
        // The stored number is the search path's index; one equal to the number of search paths
        // means the root.
        if (first != _bare.end()) found = (first->second < _searchPaths.size() ? _searchPaths[first->second] : _rootDir) + name;
    } else {
        const std::string folderPart = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        // The first hit ends the loop, so an earlier search path hides the same name in a later
        // one.
        for (size_t i = 0; i < _searchPaths.size() && found.empty(); ++i)
            if (inFolder(_searchPaths[i], _searchKeys[i], searchListing(i), folderPart, base))
                found = _searchPaths[i] + name;
        if (found.empty() && !_root.empty() && inFolder(_rootDir, _rootKey, listing(_rootKey), folderPart, base))
            found = _rootDir + name;
    }
    _resolved.emplace(name, found);
    if (found.empty()) noteMissing(name);
    return found;
}

// Merges the file names of all search paths and the root into one table, so a name without a
// folder takes a single find. _bareBuilt says that this was tried, _bareUsable whether it worked;
// both answers hold until the caches are dropped.
bool Files::bareIndex() const {
    if (_bareBuilt) return _bareUsable;
    _bareBuilt = true;
    _bareUsable = true;
    _bare.clear();
    std::vector<const Listing*> listings;
    size_t names = 0;
    // The round after the last search path stands for the root and is left out when there is none.
    for (size_t i = 0; i <= _searchPaths.size() && _bareUsable; ++i) {
        if (i == _searchPaths.size() && _root.empty()) break;
        const Listing& l = i < _searchPaths.size() ? searchListing(i) : listing(_rootKey);
        // One folder that cannot be listed spoils the table, since a file in it could come before
        // a later match. Lookups then go path by path.
        if (l.state == Listing::State::UNLISTABLE) _bareUsable = false;
        listings.push_back(&l);
        names += l.files.size();
    }
    _bare.reserve(names);
    for (size_t i = 0; i < listings.size() && _bareUsable; ++i)
        for (const std::string& file : listings[i]->files) _bare.emplace(file, i);  // the first path keeps it
    if (!_bareUsable) _bare.clear();
    return _bareUsable;
}

// Turns a failed lookup into a damage note when the manifest lists the file. The shipped name
// found is kept in _missingNames, so the next miss of the same name skips the search.
void Files::noteMissing(const std::string& name) const {
    if (auto known = _missingNames.find(name); known != _missingNames.end()) {
        noteDamage(known->second, "it is missing");
        return;
    }
    const Manifest& shipped = getManifest();
    if (shipped.state() != Manifest::State::SOUND || !shipped.hasFileNamed(name)) return;
    for (size_t i = 0; i <= _searchPaths.size(); ++i) {
        // The search path as the manifest would name it: with the root "/r/" and the path
        // "/r/img/", "a.png" is looked for as "img/a.png". In the last round the folder is empty,
        // which means the root itself.
        const std::string folder = i < _searchPaths.size() ? shippedName(_searchPaths[i]) : std::string();
        if (i < _searchPaths.size() && folder.empty()) continue;  // not under the root
        if (shipped.find(folder + name)) {
            _missingNames[name] = folder + name;
            noteDamage(folder + name, "it is missing");
            return;
        }
    }
}

// Loads the manifest once per root and keeps it in _manifest. A root without a manifest file gets
// the shared default object, so callers always have something to ask.
const Manifest& Files::getManifest() const {
    if (_manifest) return *_manifest;
    static const auto none = std::make_shared<const Manifest>();
    // The manifest last read, kept while its file stays the same: the engine is reset between a
    // run's installation check and its start, and between tests.
    struct Known {
        std::string path;
        struct stat st {};
        std::shared_ptr<const Manifest> manifest;
    };
    // Static, so it outlives takeRoot, which resets only _manifest.
    static Known last;
    _manifest = none;
    if (_root.empty()) return *_manifest;
    const std::string path = _rootDir + Manifest::FILE_NAME;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    auto manifest = std::make_shared<Manifest>();
    struct stat st {};
    if (fd < 0) {
        // An absent manifest means there is nothing to check against. Any other failure to open it
        // is recorded as unreadable instead, so it is not mistaken for an absent one.
        if (errno == ENOENT || errno == ENOTDIR) return *_manifest;
        manifest->setUnreadable(std::string("it cannot be opened: ") + std::strerror(errno));
    } else if (::fstat(fd, &st) == 0 && last.manifest && last.path == path && last.st.st_dev == st.st_dev &&
               last.st.st_ino == st.st_ino && last.st.st_size == st.st_size &&
               last.st.st_mtim.tv_sec == st.st_mtim.tv_sec && last.st.st_mtim.tv_nsec == st.st_mtim.tv_nsec &&
               last.st.st_ctim.tv_sec == st.st_ctim.tv_sec && last.st.st_ctim.tv_nsec == st.st_ctim.tv_nsec) {
        ::close(fd);
        // Same path, device, inode, size and both timestamps down to the nanosecond: the parsed
        // manifest is taken over without reading the file.
        _manifest = last.manifest;
    } else {
        // One byte more than the size lets the end show without growing the buffer: for 100 bytes
        // the first read fills 100 of 101, and the next returns 0.
        std::string bytes(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 16384, '\0');
        size_t have = 0;
        int err = 0;
        for (;;) {
            if (have == bytes.size()) bytes.resize(bytes.size() * 2);
            ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) err = errno;
                break;
            }
            have += static_cast<size_t>(n);
        }
        ::close(fd);
        bytes.resize(have);
        if (err == 0) {
            manifest->read(std::move(bytes));
            // Remembered only after a complete read, so a failed one is tried again after the next
            // change of root.
            last = {path, st, manifest};
        } else {
            manifest->setUnreadable(std::string("it cannot be read: ") + std::strerror(err));
        }
    }
    // Still the default object unless the remembered manifest was taken above.
    if (_manifest == none) _manifest = manifest;
    if (_manifest->state() == Manifest::State::DAMAGED)
        log("Files: installation damaged: %s cannot be read (%s)", Manifest::FILE_NAME, _manifest->why().c_str());
    return *_manifest;
}

std::string Files::shippedName(const std::string& fullPath) const {
    // The root ends with a slash, so "/r2/a" is not taken for a file under "/r/". The root itself
    // has no shipped name.
    if (_rootDir.empty() || fullPath.size() <= _rootDir.size() || fullPath.compare(0, _rootDir.size(), _rootDir) != 0)
        return "";
    std::string name = fullPath.substr(_rootDir.size());
    // A folder keeps its closing slash, "img/", so that noteMissing can put a file name straight
    // after it.
    if (!isPlainName(name) && !(name.back() == '/' && isPlainName(name.substr(0, name.size() - 1)))) {
        // "/r/img/../a.png" becomes "a.png", while a path that climbs out of the root starts with
        // ".." and gives no name.
        name = fs::path(name).lexically_normal().generic_string();
        if (name.empty() || name.compare(0, 2, "..") == 0) return "";
    }
    return name;
}

void Files::noteDamage(const std::string& shipped, const std::string& why) const {
    // Counts every report, while the log gets a line only when the reason for that file is new or
    // has changed.
    ++_damageCount;
    std::string& known = _damage[shipped];
    if (known == why) return;
    known = why;
    log("Files: installation damaged: %s cannot be read (%s)", shipped.c_str(), why.c_str());
}

// Decides whether bytes just read may be used. Files outside the root, files the manifest does not
// list and the manifest itself pass, as does everything when there is no manifest.
bool Files::verify(const std::string& fullPath, const std::string& bytes) const {
    if (_rootDir.empty() || fullPath.compare(0, _rootDir.size(), _rootDir) != 0) return true;
    const Manifest& shipped = getManifest();
    if (shipped.state() == Manifest::State::NONE) return true;
    const std::string name = shippedName(fullPath);
    if (name.empty() || name == Manifest::FILE_NAME) return true;
    // With a manifest that cannot be read nothing under the root can be confirmed, so each file is
    // refused.
    if (shipped.state() == Manifest::State::DAMAGED) {
        noteDamage(name, "the manifest of the shipped files cannot be read");
        return false;
    }
    const Manifest::Entry* entry = shipped.find(name);
    if (!entry) return true;
    if (const char* why = mismatch(bytes, *entry)) {
        noteDamage(name, why);
        return false;
    }
    if (!_damage.empty()) _damage.erase(name);  // sound again
    return true;
}

// Checks one shipped file without keeping its contents: the bytes go through the hasher a buffer
// at a time. Returns the reason for the damage, or "" when the file matches or there is nothing to
// compare it with.
std::string Files::checkShipped(const std::string& fullPath) const {
    const Manifest& shipped = getManifest();
    const std::string name = shippedName(fullPath);
    if (name.empty() || shipped.state() == Manifest::State::NONE) return "";
    if (shipped.state() == Manifest::State::DAMAGED) return "the manifest of the shipped files cannot be read";
    const Manifest::Entry* entry = shipped.find(name);
    if (!entry) return "";
    std::string why;
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOENT || errno == ENOTDIR ? "it is missing" : std::strerror(errno);
    } else {
        // A short read of a regular file is its end: a small file takes one read. The buffer is
        // small enough that a start does not grow its stack for it.
        ContentHasher hash;
        char buffer[16384];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = errno == EISDIR ? "it is a folder" : std::strerror(errno);
                break;
            }
            hash.add(buffer, static_cast<size_t>(n));
            // A file of 20000 bytes ends with the second read, 3616 bytes long. One whose size is
            // an exact multiple of the buffer needs one more read, which returns 0. Reading also
            // stops once the file is longer than shipped, as the verdict is then settled.
            if (static_cast<size_t>(n) < sizeof buffer || hash.size() > entry->size) break;
        }
        ::close(fd);
        if (why.empty()) {
            if (hash.size() != entry->size) {
                why = hash.size() == 0 ? "it is empty"
                      : hash.size() < entry->size ? "it is shorter than the shipped file"
                                                  : "it is longer than the shipped file";
            } else if (hash.value() != entry->hash) {
                why = "its content differs from the shipped file";
            }
        }
    }
    if (!why.empty()) noteDamage(name, why);
    else if (!_damage.empty()) _damage.erase(name);
    return why;
}

// Takes a full path or a name. A missing file has no path to derive its shipped name from, so
// _missingNames is asked before lookup.
std::string Files::getDamage(const std::string& nameOrPath) const {
    if (_damage.empty()) return "";
    std::string shipped;
    if (isAbsolute(nameOrPath)) {
        shipped = shippedName(nameOrPath);
    } else if (auto missing = _missingNames.find(nameOrPath); missing != _missingNames.end()) {
        shipped = missing->second;
    } else {
        shipped = shippedName(lookup(nameOrPath));
    }
    auto found = _damage.find(shipped);
    return found == _damage.end() ? "" : found->second;
}

// Brings the caches in line after a file was written, removed or renamed, correcting the one
// listing concerned instead of reading folders again.
void Files::noteChanged(const std::string& path) const {
    std::error_code ec;
    fs::path full = fs::absolute(fs::path(path), ec).lexically_normal();
    if (ec || !full.has_filename()) return;
    const std::string folder = withSlash(full.parent_path().string());
    auto l = _listings.find(folder);
    // If reopen drops nothing either, no cached answer depended on this folder and the rest can
    // stay.
    if (l == _listings.end()) {
        // No lookup has listed that folder; one that listed a folder above it without it may have.
        if (!reopen(folder)) return;
    } else if (l->second.state == Listing::State::MISSING) {
        // The folder is there after all: it and the folders above that lacked it are listed again
        // when next needed.
        reopen(folder);
    } else if (l->second.state == Listing::State::LISTED) {
        // The disk is asked what is there now, so the same call serves a write, a removal and both
        // ends of a rename.
        if (isFile(full.string()))
            l->second.files.insert(full.filename().string());
        else
            l->second.files.erase(full.filename().string());
    }
    // All results go, not just this name's: a new file in an early search path can hide one found
    // further on, and a removed one can uncover it.
    _resolved.clear();
    _bare.clear();
    _bareBuilt = false;
    _probes.clear();
    ++_generation;
}

// Erases the listings that deny the folder exists, and says whether there were any. For a new
// "/r/a/b/" it tests that folder, then "/r/a/" for lacking "b", then "/r/" for lacking "a", and
// stops at the root.
bool Files::reopen(const std::string& folder) const {
    bool dropped = false;
    auto drop = [&](std::unordered_map<std::string, Listing>::iterator it) {
        _listings.erase(it);
        dropped = true;
    };
    if (auto it = _listings.find(folder); it != _listings.end() && it->second.state == Listing::State::MISSING) drop(it);
    for (std::string child = folder;
         !_rootKey.empty() && child.size() > _rootKey.size() && child.compare(0, _rootKey.size(), _rootKey) == 0;) {
        const std::string name = lastSegment(child);
        const std::string parent = child.substr(0, child.size() - name.size() - 1);
        auto it = _listings.find(parent);
        if (it != _listings.end() && (it->second.state == Listing::State::MISSING ||
                                      (it->second.state == Listing::State::LISTED && it->second.folders.count(name) == 0)))
            drop(it);
        child = parent;
    }
    if (dropped) _searchListings.clear();  // they may point at the listings erased here
    return dropped;
}

std::string Files::fullPathForFilename(const std::string& name) const {
    std::string found = lookup(name);
    // The caller says what the miss means for the run (a placeholder drawn, a movie not played);
    // the lookup itself is a detail.
    if (found.empty() && _missLogged.insert(name).second) logVerbose("Files: file not found: %s", name.c_str());
    return found;
}

std::string Files::resolvePath(const std::string& nameOrPath) const { return lookup(nameOrPath); }

bool Files::isFileExist(const std::string& nameOrPath) const { return !lookup(nameOrPath).empty(); }

// Tries to create the folder when it is not there, and returns its path even if it cannot be used;
// a later write then fails with its own error. The complaint is logged once per folder.
std::string Files::getWritablePath() const {
    std::string dir = _writable.empty() ? defaultWritablePath() : _writable;
    std::error_code ec;
    if (!isDir(dir)) fs::create_directories(dir, ec);
    if (!isDir(dir) || ::access(dir.c_str(), W_OK | X_OK) != 0) {
        if (_writableLogged.insert(dir).second) {
            std::string why = folderProblem(dir);
            // folderProblem can find nothing wrong although creation failed; the error from
            // create_directories is then the better reason.
            if (why.empty()) why = ec ? ec.message() : "it cannot be used";
            log("Files: writable folder %s cannot be used: %s", dir.c_str(), why.c_str());
        }
    }
    return dir;
}

void Files::setWritablePath(const std::string& dir) {
    // An empty name goes back to the per-user default.
    if (dir.empty()) {
        _writable.clear();
        return;
    }
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(dir), ec);
    _writable = withSlash(ec ? dir : p.lexically_normal().string());
    getWritablePath();  // creates it now, and logs once when that is impossible
}

// Reads a whole file, or gives nothing when it is missing, unreadable, a folder or not the shipped
// content. An absolute path is opened without a lookup, so the log can name the real error.
std::optional<std::string> Files::getContents(const std::string& path) const {
    std::string full = isAbsolute(path) ? path : lookup(path);
    if (full.empty()) {
        log("Files: cannot read %s: not found", path.c_str());
        return std::nullopt;
    }
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because logging may change errno before it is tested below.
        const int err = errno;
        log("Files: cannot read %s: %s", full.c_str(), std::strerror(err));
        if (err == ENOENT || err == ENOTDIR) {
            const std::string shipped = shippedName(full);
            if (!shipped.empty() && getManifest().find(shipped)) noteDamage(shipped, "it is missing");
        }
        return std::nullopt;
    }
    struct stat st {};
    // Opening a folder for reading succeeds, so it has to be caught here. If fstat fails, the
    // zeroed st is not a folder and errno gives the reason.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        log("Files: cannot read %s: %s", full.c_str(), folder ? "is a folder" : std::strerror(errno));
        ::close(fd);
        if (const std::string shipped = shippedName(full); folder && !shipped.empty() && getManifest().find(shipped))
            noteDamage(shipped, "it is a folder");
        return std::nullopt;
    }
    // Straight into the string: the size the folder gives, then on until the end (a file that
    // grows while it is read is read whole).
    std::string data;
    size_t have = 0;
    // One spare byte, as for the manifest, so a file of the expected size is read without growing
    // the string. Size 0 still gets a buffer, as some special files report no size.
    data.resize(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096);
    for (;;) {
        if (have == data.size()) data.resize(data.size() * 2);
        ssize_t n = ::read(fd, data.data() + have, data.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            log("Files: cannot read %s: %s", full.c_str(), std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    data.resize(have);
    ::close(fd);
    // Checked only when complete, because size and hash cover the whole file.
    if (!verify(full, data)) return std::nullopt;
    return data;
}

// The listings are corrected after a failure too: writeDurably can fail at the folder sync, when
// the new file is already in place.
bool Files::writeAtomic(const std::string& path, const std::string& data) const {
    const bool ok = writeDurably(path, data);
    if (!path.empty()) noteChanged(path);
    return ok;
}

// Writes the data beside the target, syncs it and renames it over the target, so a reader sees the
// old file or the new one but no half-written one. The lookup caches are not touched; writeAtomic
// does that.
bool Files::writeDurably(const std::string& path, const std::string& data, int* error) const {
    auto failed = [&](int err) {
        if (error) *error = err;
        return false;
    };
    // A caller that takes the errno tells of the failure itself.
    auto tell = [&](const char* what, const std::string& where, const char* detail) {
        if (!error) logLine(std::string("Files: ") + what + " " + where + ": " + detail);
    };
    if (path.empty() || path.back() == '/') {
        tell("cannot write", "\"" + path + "\"", "not a file path");
        return failed(EINVAL);
    }
    if (_failStage == 1) {
        tell("cannot write", path, "failure injected before writing");
        return failed(EIO);
    }
    if (const int fault = _writeFault) {
        tell("cannot write", path, std::strerror(fault));
        return failed(fault);
    }
    fs::path parent = fs::path(path).parent_path();
    const std::string dir = parent.empty() ? std::string(".") : parent.string();
    // A fixed temporary name: one left behind by a crash is simply overwritten by the next save.
    std::string tmp = path + ".tmp";
    // O_NOFOLLOW makes the open fail if the temporary name is a symbolic link, instead of writing
    // through it to another file.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const int err = errno;
        tell("cannot write", path, std::strerror(err));
        return failed(err);
    }
    bool ok = writeAll(fd, data);
    // Synced before the rename, so that after a crash the final name does not point to data that
    // never reached the disk.
    if (ok) ok = ::fsync(fd) == 0;
    // Taken before close, which could overwrite it; it is used only if ok is false.
    int err = errno;
    // A failed close may report a late write error, so it counts, but it does not replace an
    // earlier one.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        tell("cannot write", path, std::strerror(err));
        ::unlink(tmp.c_str());
        return failed(err);
    }
    if (_commitHook) _commitHook(path);
    // The temporary file stays behind here, as it would if the process stopped at this point.
    if (_failStage == 2) {
        tell("cannot write", path, "failure injected before the rename");
        return failed(EIO);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        tell("cannot write", path, std::strerror(err));
        ::unlink(tmp.c_str());
        return failed(err);
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        // EINVAL and EROFS mean that this folder cannot be synced at all, and do not fail the
        // write. After any other error the result is false although the new file is already in
        // place.
        if (::fsync(dfd) != 0 && errno != EINVAL && errno != EROFS) {
            err = errno;
            tell("cannot sync folder", dir, std::strerror(err));
            ok = false;
        }
        ::close(dfd);
    }
    return ok ? true : failed(err);
}

// Replaces several files, each by its own rename, and syncs them together at the end. They must
// share one folder, since only that of the first is synced. A failure part of the way leaves the
// earlier files replaced, and the content counts as durable only when this returns true.
bool Files::replaceFiles(const std::vector<std::pair<std::string, std::string>>& files, int* error,
                         std::string* failed) const {
    auto fail = [&](const std::string& path, int err) {
        if (error) *error = err;
        if (failed) *failed = path;
        if (!error) log("Files: cannot write %s: %s", path.c_str(), std::strerror(err));
        return false;
    };
    if (files.empty()) return true;
    if (_failStage == 1) return fail(files.front().first, EIO);
    if (const int fault = _writeFault) return fail(files.front().first, fault);
    for (const auto& [path, data] : files) {
        const std::string tmp = path + ".tmp";
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return fail(path, errno);
        const bool ok = writeAll(fd, data);
        // Read before close can change it; it matters only when the write failed.
        const int err = errno;
        ::close(fd);
        if (!ok) {
            ::unlink(tmp.c_str());
            return fail(path, err);
        }
        if (_commitHook) _commitHook(path);
        if (_failStage == 2) return fail(path, EIO);
        if (::rename(tmp.c_str(), path.c_str()) != 0) {
            const int renameErr = errno;
            ::unlink(tmp.c_str());
            return fail(path, renameErr);
        }
    }
    // Everything in place: now make it durable, the files and then their folder.
    for (const auto& [path, data] : files) {
        // The renames are done, so each file is opened again by its final name to be synced; a
        // read-only descriptor is enough for fsync.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return fail(path, errno);
        const bool ok = ::fsync(fd) == 0;
        const int err = errno;
        ::close(fd);
        if (!ok) return fail(path, err);
    }
    fs::path parent = fs::path(files.front().first).parent_path();
    const std::string dir = parent.empty() ? std::string(".") : parent.string();
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        // errno is looked at only when fsync has failed, with the same two exceptions as in
        // writeDurably.
        const bool ok = ::fsync(dfd) == 0 || errno == EINVAL || errno == EROFS;
        const int err = errno;
        ::close(dfd);
        if (!ok) return fail(dir, err);
    }
    return true;
}

std::optional<uint64_t> Files::fileSize(const std::string& path) const {
    const std::string full = isAbsolute(path) ? path : lookup(path);
    struct stat st {};
    // Folders and files that cannot be reached give no size, which keeps them apart from an empty
    // file with size 0.
    if (full.empty() || ::stat(full.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

// Explains why a folder cannot be written to, or returns "" when it can, or when it is missing but
// could be made. It only looks and creates nothing.
std::string Files::folderProblem(const std::string& dir) {
    if (dir.empty()) return "no folder was named";
    std::string path = dir;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    auto linkTarget = [](const std::string& link) {
        std::error_code ec;
        fs::path target = fs::read_symlink(link, ec);
        return ec ? std::string("?") : target.string();
    };
    struct stat st {};
    // lstat looks at the link itself, which is why the closing slashes were cut off: with one, the
    // link would be followed.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            struct stat to {};
            if (::stat(path.c_str(), &to) != 0)
                return "it is a symbolic link to " + linkTarget(path) + ", which " +
                       (errno == ENOENT ? std::string("does not exist") : "cannot be reached (" + std::string(std::strerror(errno)) + ")");
            if (!S_ISDIR(to.st_mode)) return "it is a symbolic link to " + linkTarget(path) + ", which is not a folder";
        } else if (!S_ISDIR(st.st_mode)) {
            return "it is a file, not a folder";
        }
        // Making a file in a folder takes both the right to write and the right to enter it.
        if (::access(path.c_str(), W_OK | X_OK) != 0)
            return errno == EROFS ? "it is on a read-only file system" : "it is not writable (" + std::string(std::strerror(errno)) + ")";
        return "";
    }
    // Other errors, such as a parent that may not be entered, say nothing about whether the folder
    // exists, so they are returned as they are.
    if (errno != ENOENT && errno != ENOTDIR) return std::strerror(errno);
    // Missing: it can be made when the nearest folder above it that exists takes a new folder.
    fs::path above = fs::path(path).parent_path();
    // For "/data/a/b" with only "/data" present, "/data/a" is passed over and "/data" decides. A
    // relative path runs out as an empty parent, and "/" is its own parent, which ends the loop
    // below.
    while (!above.empty()) {
        const std::string a = above.string();
        if (::lstat(a.c_str(), &st) == 0) {
            struct stat to {};
            if (::stat(a.c_str(), &to) != 0)
                return a + " is a symbolic link to " + linkTarget(a) + ", which does not exist, so it cannot be made";
            if (!S_ISDIR(to.st_mode)) return a + " is a file, so it cannot be made";
            if (::access(a.c_str(), W_OK | X_OK) != 0)
                return errno == EROFS ? "it cannot be made on the read-only file system of " + a
                                      : "it cannot be made in " + a + " (" + std::strerror(errno) + ")";
            return "";
        }
        if (above == above.parent_path()) break;
        above = above.parent_path();
    }
    return "";
}

bool Files::removeFile(const std::string& path) const {
    if (::unlink(path.c_str()) == 0) {
        noteChanged(path);
        return true;
    }
    // A file that was already gone gives false but no log line.
    if (errno != ENOENT) log("Files: cannot remove %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

bool Files::renameFile(const std::string& from, const std::string& to) const {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        // Both names are reported, since the two ends may lie in different folders with listings
        // of their own.
        noteChanged(from);
        noteChanged(to);
        return true;
    }
    log("Files: cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
    return false;
}

// Back to the starting state, with the root read from the environment again. _generation is raised
// by forget and not set back to 0, so a number kept from before the reset does not match
// afterwards.
void Files::reset() {
    takeRoot(rootFromEnvironment());
    _searchPaths.clear();
    _searchKeys.clear();
    forget();
    _writable.clear();
    _failStage = 0;
    _missLogged.clear();
    _writableLogged.clear();
}

}  // namespace engine
