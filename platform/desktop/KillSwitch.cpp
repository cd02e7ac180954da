#include "KillSwitch.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include "DiskFaults.h"
#include "engine/Files.h"
#include "engine/SaveWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKillAt = "VV_KILL_AT_WRITE";
constexpr const char* kRecordTo = "VV_RECORD_WRITES";
constexpr const char* kSoFar = "VV_WRITES_SO_FAR";
constexpr const char* kStatesSoFar = "VV_STATES_SO_FAR";
constexpr const char* kWriteFault = "VV_WRITE_FAULT";

struct State {
    std::string dataDir;
    std::string recordDir;
    long killAt = 0;   // 0: never
    long count = 0;    // durable writes begun, in every process of the run
    long states = 0;   // states recorded after the first, in every process of the run
    bool armed = false;  // the store write to kill is under way
};

State& state() {
    static State s;
    return s;
}

[[noreturn]] void die() {
    std::fflush(nullptr);
    ::_exit(KillSwitch::KILLED);
}

// The data folder's files as they are now (no temporary copy, no journal), into DIR/<n>.
void snapshot(long n) {
    State& s = state();
    const fs::path to = fs::path(s.recordDir) / std::to_string(n);
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(s.dataDir, ec)) {
        if (!e.is_regular_file()) continue;
        const std::string name = e.path().filename().string();
        auto endsWith = [&](const std::string& tail) {
            return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (endsWith(".tmp") || endsWith("-journal")) continue;
        fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing, ec);
        if (ec) std::fprintf(stderr, "KillSwitch: cannot copy %s: %s\n", name.c_str(), ec.message().c_str());
    }
}

// A durable write begins.
bool writeBegins() {
    State& s = state();
    ++s.count;
    return s.killAt == s.count;
}

// A hand-over reached the writer: the state it makes is recorded once it is on disk.
void recordState() {
    State& s = state();
    if (!engine::SaveWriter::getInstance().flush())
        std::fprintf(stderr, "KillSwitch: the writer failed; state %ld is what the folder holds\n", s.states + 1);
    snapshot(++s.states);
}

// The store's files, through the default file layer with the writes watched.
sqlite3_vfs* realVfs = nullptr;

struct WatchedFile {
    sqlite3_file base;
    sqlite3_file* real;
    int flags;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<WatchedFile*>(f)->real; }

int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), out, n, at); }
int fileWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
    if (state().armed && (reinterpret_cast<WatchedFile*>(f)->flags & SQLITE_OPEN_MAIN_DB)) {
        // Half a page reaches the file, as a crash in the middle of the write leaves it.
        real(f)->pMethods->xWrite(real(f), data, n / 2, at);
        die();
    }
    return real(f)->pMethods->xWrite(real(f), data, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int fileSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* out) { return real(f)->pMethods->xFileSize(real(f), out); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileReserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); }
void fileShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int fileFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return real(f)->pMethods->xFetch(real(f), at, n, out); }
int fileUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

const sqlite3_io_methods kMethods = {
    3,
    fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize,
    fileLock, fileUnlock, fileReserved, fileControl, fileSectorSize, fileCharacteristics,
    fileShmMap, fileShmLock, fileShmBarrier, fileShmUnmap,
    fileFetch, fileUnfetch};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* watched = reinterpret_cast<WatchedFile*>(f);
    watched->base.pMethods = nullptr;
    watched->real = reinterpret_cast<sqlite3_file*>(watched + 1);
    watched->flags = flags;
    if (flags & SQLITE_OPEN_WAL) {
        std::fprintf(stderr, "KillSwitch: the store writes ahead; only rollback journals are counted\n");
        std::exit(2);
    }
    // A journal is opened once per transaction: a store write begins.
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && writeBegins()) state().armed = true;
    int rc = realVfs->xOpen(realVfs, name, watched->real, flags, outFlags);
    if (rc == SQLITE_OK && watched->real->pMethods) watched->base.pMethods = &kMethods;
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    int rc = realVfs->xDelete(realVfs, name, syncDir);
    // The journal goes at the commit: a write that wrote nothing into the database ends here.
    if (state().armed) die();
    return rc;
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs->xAccess(realVfs, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return realVfs->xFullPathname(realVfs, name, n, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { realVfs->xDlError(realVfs, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* lib, const char* symbol))(void) { return realVfs->xDlSym(realVfs, lib, symbol); }
void vfsDlClose(sqlite3_vfs*, void* lib) { realVfs->xDlClose(realVfs, lib); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int vfsSleep(sqlite3_vfs*, int us) { return realVfs->xSleep(realVfs, us); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }

sqlite3_vfs watchedVfs;

bool installVfs() {
    sqlite3_initialize();
    realVfs = sqlite3_vfs_find(nullptr);
    if (!realVfs || realVfs->iVersion < 2) return false;
    // Version 2: the system-call hooks of version 3 are not passed on.
    watchedVfs = {2, static_cast<int>(sizeof(WatchedFile)) + realVfs->szOsFile, realVfs->mxPathname,
                  nullptr, "vv-watched", nullptr,
                  vfsOpen, vfsDelete, vfsAccess, vfsFullPathname,
                  vfsDlOpen, vfsDlError, vfsDlSym, vfsDlClose,
                  vfsRandomness, vfsSleep, vfsCurrentTime, vfsGetLastError, vfsCurrentTimeInt64,
                  nullptr, nullptr, nullptr};
    return sqlite3_vfs_register(&watchedVfs, 1) == SQLITE_OK;
}

bool readNumber(const char* name, long& out) {
    const char* text = std::getenv(name);
    if (!text || !*text) return true;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || !end || *end != '\0' || v < 0) {
        std::fprintf(stderr, "KillSwitch: %s wants a whole number, not %s\n", name, text);
        return false;
    }
    out = v;
    return true;
}

}  // namespace

bool KillSwitch::installFromEnvironment(const std::string& dataDir) {
    State& s = state();
    const char* record = std::getenv(kRecordTo);
    if (!readNumber(kKillAt, s.killAt) || !readNumber(kSoFar, s.count) || !readNumber(kStatesSoFar, s.states))
        return false;
    if (record && *record) s.recordDir = record;
    if (const char* fault = std::getenv(kWriteFault); fault && *fault) {
        const std::string name = fault;
        if (name != "ENOSPC" && name != "EROFS") {
            std::fprintf(stderr, "KillSwitch: %s takes ENOSPC or EROFS, not %s\n", kWriteFault, fault);
            return false;
        }
        engine::testing::DiskFaults::set(name == "ENOSPC" ? ENOSPC : EROFS);
    }
    if (s.killAt == 0 && s.recordDir.empty()) return true;
    s.dataDir = dataDir;
    if (!s.recordDir.empty()) {
        if (s.states == 0) snapshot(0);
        engine::SaveWriter::getInstance().setHandOverHook(recordState);
    }
    if (!installVfs()) {
        std::fprintf(stderr, "KillSwitch: cannot watch the store's files\n");
        return false;
    }
    engine::Files::getInstance().setCommitHook([](const std::string&) {
        if (writeBegins()) die();
    });
    return true;
}

void KillSwitch::handOver() {
    if (state().killAt == 0 && state().recordDir.empty()) return;
    ::setenv(kSoFar, std::to_string(state().count).c_str(), 1);
    ::setenv(kStatesSoFar, std::to_string(state().states).c_str(), 1);
}

void KillSwitch::finish() {
    if (!state().recordDir.empty()) engine::SaveWriter::getInstance().flush();
}

long KillSwitch::count() { return state().count; }
