#pragma once
// A SQLite file layer over the default one, for tests and the desktop program's test switches:
// every call goes through to the layer that was the default when it was installed, after the
// hooks that are set, which may answer in its place. Installed layers live for the process and
// become the default, so a connection opened after install() goes through them (one opened before
// keeps its own layer). Several may be installed; the last one wraps the others.
#include <sqlite3.h>

#include <functional>

namespace engine::testing {

class ForwardingVfs {
public:
    /// A hook's answer that lets the call go through to the layer below.
    static constexpr int GO_ON = -1;

    struct Hooks {
        /// Before a file opens, with SQLite's open flags; an answer other than GO_ON fails the open.
        std::function<int(int flags)> open;
        /// Before a write of n bytes at an offset to a file opened with these flags; `below` is
        /// the file of the layer below (to write part of the data, say).
        std::function<int(int flags, sqlite3_file* below, const void* data, int n, sqlite3_int64 at)> write;
        /// Before a file is cut to a size.
        std::function<int(int flags)> truncate;
        /// Before a file is synced.
        std::function<void()> sync;
        /// After a file was deleted (syncDir: the folder is synced too).
        std::function<void(int syncDir)> deleted;
    };

    /// Registers the layer as SQLite's default under `name` (a string that outlives it); null
    /// when the default layer cannot be wrapped.
    static ForwardingVfs* install(const char* name, Hooks hooks);

private:
    ForwardingVfs() = default;
    sqlite3_vfs _vfs{};
    sqlite3_vfs* _below = nullptr;
    Hooks _hooks;
    friend struct ForwardingFile;
};

}  // namespace engine::testing
