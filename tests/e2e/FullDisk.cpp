/*
 * Puts a layer between SQLite and its default file system that passes every call on, except that
 * writes and newly created side files are refused while a flag is set. The constructor registers
 * the layer as the default, so databases opened afterwards without naming a file system go through
 * vfsOpen, which gives each file the wrapping methods. setFull switches the flag and the failure
 * hook of Files together. The state is shared by the whole process, so only one FullDisk may exist
 * at a time.
 */
#include "FullDisk.h"

#include <sqlite3.h>

#include <cstring>
#include "engine/Files.h"

namespace e2e {

namespace {

// Set by the constructor before the layer is registered. Calls passed on hand over this pointer
// and not the layer's own, because the real functions may read their own data from it.
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs fullVfs;
bool diskFull = false;

// What SQLite holds for each open file. base must stay the first member, since SQLite only knows a
// sqlite3_file pointer and real() casts it back to File.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), out, n, at); }
int fileWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
    // Refused before the real file is touched, so no part of the data is written.
    if (diskFull) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), data, n, at);
}
// Goes through even when full, as do syncs, locks and deletions: none of them stores new data.
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int fileSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* out) { return real(f)->pMethods->xFileSize(real(f), out); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileReserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1 methods: no shared memory (the store keeps a rollback journal) and no memory map.
const sqlite3_io_methods kMethods = {1,        fileClose,   fileRead,       fileWrite,           fileTruncate,
                                     fileSync, fileSize,    fileLock,       fileUnlock,          fileReserved,
                                     fileControl, fileSectorSize, fileCharacteristics, nullptr, nullptr,
                                     nullptr,  nullptr,     nullptr,        nullptr};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose after a failed open too if the methods are set. Null keeps it from
    // closing a real file that was never opened.
    file->base.pMethods = nullptr;
    // The real file's own structure lies directly behind this one, in the space that szOsFile
    // reserves.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // A full disk cannot take a new journal either.
    if (diskFull && (flags & SQLITE_OPEN_CREATE) && !(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_FULL;
    // A main database can still be opened when full; its writes fail later, in fileWrite.
    int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
    if (rc == SQLITE_OK && file->real->pMethods) file->base.pMethods = &kMethods;
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) { return realVfs->xDelete(realVfs, name, syncDir); }
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs->xAccess(realVfs, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return realVfs->xFullPathname(realVfs, name, n, out); }
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { realVfs->xDlError(realVfs, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* lib, const char* symbol))(void) { return realVfs->xDlSym(realVfs, lib, symbol); }
void vfsDlClose(sqlite3_vfs*, void* lib) { realVfs->xDlClose(realVfs, lib); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int vfsSleep(sqlite3_vfs*, int us) { return realVfs->xSleep(realVfs, us); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }

}  // namespace

FullDisk::FullDisk() {
    // The default file system is registered by this call, so it must precede the search.
    sqlite3_initialize();
    realVfs = sqlite3_vfs_find(nullptr);
    // The size covers both structures: with 8-byte pointers File takes 16 bytes, so a real size of
    // 120 would give 136.
    fullVfs = {2, static_cast<int>(sizeof(File)) + realVfs->szOsFile, realVfs->mxPathname, nullptr, "vv-full-disk",
               nullptr, vfsOpen, vfsDelete, vfsAccess, vfsFullPathname, vfsDlOpen, vfsDlError, vfsDlSym,
               vfsDlClose, vfsRandomness, vfsSleep, vfsCurrentTime, vfsGetLastError, vfsCurrentTimeInt64,
               nullptr, nullptr, nullptr};
    sqlite3_vfs_register(&fullVfs, 1);
}

FullDisk::~FullDisk() {
    // Clears the hook in Files as well, which would otherwise outlive this object.
    setFull(false);
    sqlite3_vfs_unregister(&fullVfs);
    sqlite3_vfs_register(realVfs, 1);
}

void FullDisk::setFull(bool full) {
    diskFull = full;
    engine::Files::getInstance().setFailureInjection(full ? 1 : 0);
}

bool FullDisk::isFull() const { return diskFull; }

}  // namespace e2e
