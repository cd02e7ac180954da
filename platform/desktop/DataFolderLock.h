#pragma once
// One program at a time on a data folder. The lock is an exclusive advisory lock (flock) on the
// folder itself, held while this object lives: nothing is written into the folder for it, and
// the system releases it when the program ends in any way, a crash or a kill included. Another
// program that asks for the same folder is refused at once instead of sharing its saves.
#include <string>

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Creates the folder when it is missing and takes its lock. False with the reason (one line
    /// that names the folder) when the folder cannot be made or opened, or another program holds it.
    /// On a file system that has no locks it warns and returns true: the game plays unguarded.
    bool acquire(const std::string& dir, std::string& error);
    /// Lets the folder go (before a process of our own takes it over).
    void release();
    bool held() const { return _fd >= 0; }

private:
    int _fd = -1;
};
