/*
 * Builds a SQLite file layer that passes calls to the layer below it and lets a test's hooks step
 * in on some of them. install registers the layer as the default; SQLite then calls open, which
 * prepares a ForwardingFile and attaches kMethods, and later calls on that file arrive at the
 * functions in that table. File calls find their layer through the record, the others through
 * pAppData. The open, write and truncate hooks can answer instead of the layer below, while the
 * sync and delete hooks only watch. Hooks run without a lock on whichever thread SQLite is
 * working, so they must guard what they share.
 */
#include "ForwardingVfs.h"

#include <memory>
#include <vector>

namespace engine::testing {

// A file of the layer: the layer it belongs to, its open flags, and the file of the layer below,
// which SQLite allocates right behind it (szOsFile counts both).
struct ForwardingFile {
    // Must stay the first member: SQLite knows the record only as an sqlite3_file pointer, and
    // of() casts that pointer back.
    sqlite3_file base;
    ForwardingVfs* owner;
    // Kept from the open, so the write and truncate hooks can tell a main database from a journal.
    int flags;
    // Points into the same block of memory as this record, so it is never freed on its own.
    sqlite3_file* below;

    static ForwardingFile* of(sqlite3_file* f) { return reinterpret_cast<ForwardingFile*>(f); }
    static sqlite3_file* under(sqlite3_file* f) { return of(f)->below; }
    static const ForwardingVfs::Hooks& hooks(sqlite3_file* f) { return of(f)->owner->_hooks; }
    // pAppData holds the ForwardingVfs that install put there. The layer below must be called with
    // its own sqlite3_vfs, not this one, since it reads its own data from it.
    static sqlite3_vfs* lower(sqlite3_vfs* vfs) { return static_cast<ForwardingVfs*>(vfs->pAppData)->_below; }
    static const ForwardingVfs::Hooks& hooks(sqlite3_vfs* vfs) {
        return static_cast<ForwardingVfs*>(vfs->pAppData)->_hooks;
    }

    // Closes the file below only; the memory of both records belongs to SQLite.
    static int close(sqlite3_file* f) { return under(f)->pMethods->xClose(under(f)); }
    static int read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
        return under(f)->pMethods->xRead(under(f), out, n, at);
    }
    static int write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
        if (const auto& hook = hooks(f).write) {
            // SQLite's result codes are not negative, so GO_ON (-1) cannot be mistaken for one.
            // Any other answer ends the write here: SQLITE_FULL makes it fail, and SQLITE_OK makes
            // SQLite believe in a write that reached the file only if the hook did it through the
            // file below.
            int rc = hook(of(f)->flags, under(f), data, n, at);
            if (rc != ForwardingVfs::GO_ON) return rc;
        }
        return under(f)->pMethods->xWrite(under(f), data, n, at);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (const auto& hook = hooks(f).truncate) {
            int rc = hook(of(f)->flags);
            if (rc != ForwardingVfs::GO_ON) return rc;
        }
        return under(f)->pMethods->xTruncate(under(f), size);
    }
    static int sync(sqlite3_file* f, int flags) {
        // Told before the sync runs, so a sync that then fails is reported as well.
        if (const auto& hook = hooks(f).sync) hook();
        return under(f)->pMethods->xSync(under(f), flags);
    }
    static int size(sqlite3_file* f, sqlite3_int64* out) { return under(f)->pMethods->xFileSize(under(f), out); }
    static int lock(sqlite3_file* f, int level) { return under(f)->pMethods->xLock(under(f), level); }
    static int unlock(sqlite3_file* f, int level) { return under(f)->pMethods->xUnlock(under(f), level); }
    static int reserved(sqlite3_file* f, int* out) { return under(f)->pMethods->xCheckReservedLock(under(f), out); }
    static int control(sqlite3_file* f, int op, void* arg) { return under(f)->pMethods->xFileControl(under(f), op, arg); }
    static int sectorSize(sqlite3_file* f) { return under(f)->pMethods->xSectorSize(under(f)); }
    static int characteristics(sqlite3_file* f) { return under(f)->pMethods->xDeviceCharacteristics(under(f)); }
    static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return under(f)->pMethods->xShmMap(under(f), page, size, extend, out);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
        return under(f)->pMethods->xShmLock(under(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* f) { under(f)->pMethods->xShmBarrier(under(f)); }
    static int shmUnmap(sqlite3_file* f, int deleteFlag) { return under(f)->pMethods->xShmUnmap(under(f), deleteFlag); }
    static int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return under(f)->pMethods->xFetch(under(f), at, n, out);
    }
    static int unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return under(f)->pMethods->xUnfetch(under(f), at, p); }

    // The entries go by position and must keep the order of sqlite3_io_methods. Version 3 promises
    // SQLite the shared-memory and the fetch calls, which are passed on, so the file below must
    // offer them too. The table is static because open files keep pointing at it.
    static constexpr sqlite3_io_methods kMethods = {
        3,       close,       read,       write,           truncate, sync,    size,
        lock,    unlock,      reserved,   control,         sectorSize, characteristics,
        shmMap,  shmLock,     shmBarrier, shmUnmap,        fetch,    unfetch};

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        ForwardingFile* file = of(f);
        // SQLite calls xClose after a failed open if pMethods is set. It is cleared first, so that
        // an open refused by the hook does not lead to closing a file below that was never opened.
        file->base.pMethods = nullptr;
        file->owner = static_cast<ForwardingVfs*>(vfs->pAppData);
        file->flags = flags;
        // The file below starts right after this record. With 8-byte pointers the record takes 32
        // bytes, so it begins at byte 32 of the block whose size install gave as szOsFile.
        file->below = reinterpret_cast<sqlite3_file*>(file + 1);
        if (const auto& hook = hooks(vfs).open) {
            int rc = hook(flags);
            if (rc != ForwardingVfs::GO_ON) return rc;
        }
        // The name goes on as the same pointer, not a copy: SQLite keeps the URI parameters in
        // memory behind it, where the layer below may look for them.
        int rc = lower(vfs)->xOpen(lower(vfs), name, file->below, flags, outFlags);
        // Methods are attached only once the file below has its own, since the functions in the
        // table call through them.
        if (rc == SQLITE_OK && file->below->pMethods) file->base.pMethods = &kMethods;
        return rc;
    }
    static int remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
        int rc = lower(vfs)->xDelete(lower(vfs), name, syncDir);
        // Runs whatever the result of the delete, which the hook is not given.
        if (const auto& hook = hooks(vfs).deleted) hook(syncDir);
        return rc;
    }
    static int access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        return lower(vfs)->xAccess(lower(vfs), name, flags, out);
    }
    static int fullPathname(sqlite3_vfs* vfs, const char* name, int n, char* out) {
        return lower(vfs)->xFullPathname(lower(vfs), name, n, out);
    }
    static void* dlOpen(sqlite3_vfs* vfs, const char* name) { return lower(vfs)->xDlOpen(lower(vfs), name); }
    static void dlError(sqlite3_vfs* vfs, int n, char* out) { lower(vfs)->xDlError(lower(vfs), n, out); }
    // A function that returns a pointer to a function, the form in which xDlSym hands back a
    // symbol.
    static void (*dlSym(sqlite3_vfs* vfs, void* lib, const char* symbol))(void) {
        return lower(vfs)->xDlSym(lower(vfs), lib, symbol);
    }
    static void dlClose(sqlite3_vfs* vfs, void* lib) { lower(vfs)->xDlClose(lower(vfs), lib); }
    static int randomness(sqlite3_vfs* vfs, int n, char* out) { return lower(vfs)->xRandomness(lower(vfs), n, out); }
    static int sleep(sqlite3_vfs* vfs, int us) { return lower(vfs)->xSleep(lower(vfs), us); }
    static int currentTime(sqlite3_vfs* vfs, double* out) { return lower(vfs)->xCurrentTime(lower(vfs), out); }
    static int lastError(sqlite3_vfs* vfs, int n, char* out) { return lower(vfs)->xGetLastError(lower(vfs), n, out); }
    static int currentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
        return lower(vfs)->xCurrentTimeInt64(lower(vfs), out);
    }
};

ForwardingVfs* ForwardingVfs::install(const char* name, Hooks hooks) {
    // Registers the built-in layers if that has not happened yet, so that there is a default to
    // find.
    sqlite3_initialize();
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    // currentTimeInt64 passes on a call that a layer has only from version 2 on.
    if (!below || below->iVersion < 2) return nullptr;
    // Kept for the process: SQLite holds the layer as long as it is registered.
    static std::vector<std::unique_ptr<ForwardingVfs>> layers;
    // The constructor is private, which rules out make_unique. The layer lives on the heap because
    // SQLite keeps the address of _vfs and pAppData points at the object; moving the pointer into
    // the list leaves both valid.
    std::unique_ptr<ForwardingVfs> layer(new ForwardingVfs());
    // Found before this layer is registered; looked up afterwards, the default would be this
    // layer, and its calls would never end.
    layer->_below = below;
    layer->_hooks = std::move(hooks);
    // Version 2: the system-call hooks of version 3 are not passed on.
    layer->_vfs = {2,
                   static_cast<int>(sizeof(ForwardingFile)) + below->szOsFile,
                   below->mxPathname,
                   nullptr,
                   name,
                   layer.get(),
                   ForwardingFile::open,
                   ForwardingFile::remove,
                   ForwardingFile::access,
                   ForwardingFile::fullPathname,
                   ForwardingFile::dlOpen,
                   ForwardingFile::dlError,
                   ForwardingFile::dlSym,
                   ForwardingFile::dlClose,
                   ForwardingFile::randomness,
                   ForwardingFile::sleep,
                   ForwardingFile::currentTime,
                   ForwardingFile::lastError,
                   ForwardingFile::currentTimeInt64,
                   nullptr,
                   nullptr,
                   nullptr};
    // The 1 makes it the default. The hooks are already in place, as a connection may use the
    // layer from here on. If registering fails, the unique_ptr frees the layer.
    if (sqlite3_vfs_register(&layer->_vfs, 1) != SQLITE_OK) return nullptr;
    layers.push_back(std::move(layer));
    return layers.back().get();
}

}  // namespace engine::testing
