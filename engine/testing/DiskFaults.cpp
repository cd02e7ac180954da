#include "DiskFaults.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>

#include "ForwardingVfs.h"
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

int writeFault() { return g_fault == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE; }

void install() {
    static const bool installed = [] {
        ForwardingVfs::Hooks hooks;
        // A folder that cannot be written takes no new file: the journal cannot be made.
        hooks.open = [](int flags) {
            const int fault = g_fault;
            if (fault && fault != ENOSPC && (flags & SQLITE_OPEN_CREATE) && !(flags & SQLITE_OPEN_MAIN_DB))
                return SQLITE_CANTOPEN;
            return ForwardingVfs::GO_ON;
        };
        hooks.write = [](int, sqlite3_file*, const void*, int, sqlite3_int64) {
            return g_fault ? writeFault() : ForwardingVfs::GO_ON;
        };
        hooks.truncate = [](int) { return g_fault ? writeFault() : ForwardingVfs::GO_ON; };
        hooks.sync = noteSync;
        hooks.deleted = [](int syncDir) {
            if (syncDir) noteSync();
        };
        ForwardingVfs::install("vv-faulty", std::move(hooks));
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
