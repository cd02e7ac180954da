#pragma once
// A data folder on a disk that can be made full, for tests: while full, every atomic file write
// (a saved table) fails before it writes, as Files' failure hook makes it, and every write of the
// store's SQLite files fails with "database or disk is full", through a file layer made SQLite's
// default for the life of this object. Reads go on as before. Made before the game opens its
// store (before the session), ended after it has closed it.
namespace e2e {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void setFull(bool full);
    bool isFull() const;
};

}  // namespace e2e
