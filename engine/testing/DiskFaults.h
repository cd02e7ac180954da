#pragma once
// A disk that fails, for tests: while a fault is set, every durable write of the data folder fails
// as on a full disk or a read-only file system, the tables' (through Files' write fault) and the
// store's database's (through a SQLite file layer of its own, made the default). It also records
// which threads sync the data folder's files, so a test can tell that the frame never syncs.
//
// The file layer is installed by the first call; the data folder's writer is closed then, so that
// its next database connection goes through it.
#include <map>
#include <thread>

namespace engine::testing {

class DiskFaults {
public:
    /// While not 0, every write fails with this errno: ENOSPC as on a full disk (the store's
    /// database says SQLITE_FULL), EROFS or EACCES as on a folder that cannot be written (the
    /// store's journal cannot be made). 0: writes go through again.
    static void set(int error);
    static int current();

    /// The threads that synced a table or the store's database since the last forgetSyncs, with
    /// how many syncs each made. The first call starts the record.
    static std::map<std::thread::id, long> syncingThreads();
    static void forgetSyncs();
};

}  // namespace engine::testing
