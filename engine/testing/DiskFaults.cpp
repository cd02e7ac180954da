#include "DiskFaults.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>

#include "engine/Files.h"
#include "engine/SaveWriter.h"

namespace engine::testing {

namespace {

std::atomic<int> g_fault{0};
std::mutex g_syncsMutex;
std::map<std::thread::id, long> g_syncs;

void noteSync() {
    std::lock_guard<std::mutex> lock(g_syncsMutex);
    ++g_syncs[std::this_thread::get_id()];
}

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_faulty;

struct FaultyFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<FaultyFile*>(f)->real; }

int writeFault() { return g_fault == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE; }

int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), out, n, at); }
int fileWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
    if (g_fault) return writeFault();
    return real(f)->pMethods->xWrite(real(f), data, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (g_fault) return writeFault();
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file* f, int flags) {
    noteSync();
    return real(f)->pMethods->xSync(real(f), flags);
}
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

const sqlite3_io_methods kMethods = {3,           fileClose,   fileRead,           fileWrite,     fileTruncate,
                                     fileSync,    fileSize,    fileLock,           fileUnlock,    fileReserved,
                                     fileControl, fileSectorSize, fileCharacteristics, fileShmMap, fileShmLock,
                                     fileShmBarrier, fileShmUnmap, fileFetch,      fileUnfetch};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(f);
    faulty->base.pMethods = nullptr;
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    // A folder that cannot be written takes no new file: the journal cannot be made.
    const int fault = g_fault;
    if (fault && fault != ENOSPC && (flags & SQLITE_OPEN_CREATE) && !(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
    int rc = g_real->xOpen(g_real, name, faulty->real, flags, outFlags);
    if (rc == SQLITE_OK && faulty->real->pMethods) faulty->base.pMethods = &kMethods;
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (syncDir) noteSync();
    return g_real->xDelete(g_real, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* lib, const char* symbol))(void) { return g_real->xDlSym(g_real, lib, symbol); }
void vfsDlClose(sqlite3_vfs*, void* lib) { g_real->xDlClose(g_real, lib); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int vfsSleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

void install() {
    static const bool installed = [] {
        sqlite3_initialize();
        g_real = sqlite3_vfs_find(nullptr);
        g_faulty = {2, static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile, g_real->mxPathname, nullptr,
                    "vv-faulty", nullptr, vfsOpen, vfsDelete, vfsAccess, vfsFullPathname, vfsDlOpen, vfsDlError,
                    vfsDlSym, vfsDlClose, vfsRandomness, vfsSleep, vfsCurrentTime, vfsGetLastError,
                    vfsCurrentTimeInt64, nullptr, nullptr, nullptr};
        sqlite3_vfs_register(&g_faulty, 1);
        // The tables' syncs: the commit hook runs on the writing thread once the copy is synced.
        Files::getInstance().setCommitHook([](const std::string&) { noteSync(); });
        // A connection opened before goes through the file layer it was opened with: open anew.
        SaveWriter::getInstance().close();
        return true;
    }();
    (void)installed;
}

}  // namespace

void DiskFaults::set(int error) {
    install();
    g_fault = error;
    Files::getInstance().setWriteFault(error);
}

int DiskFaults::current() { return g_fault; }

std::map<std::thread::id, long> DiskFaults::syncingThreads() {
    install();
    std::lock_guard<std::mutex> lock(g_syncsMutex);
    return g_syncs;
}

void DiskFaults::forgetSyncs() {
    install();
    std::lock_guard<std::mutex> lock(g_syncsMutex);
    g_syncs.clear();
}

}  // namespace engine::testing
