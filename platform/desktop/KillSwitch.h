#pragma once
// A test-only switch of the desktop program that watches its durable writes, to see what a crash
// leaves behind. Every atomic file write (a table saved) and every transaction of the key-value
// store (one set outside a batch, or one batch) is a durable write, counted from 1 in the order
// they happen, across the processes of a script's "restart"s. The environment turns it on:
//
//   VV_KILL_AT_WRITE=K    ends the process with status KILLED in the middle of the K-th write: a
//                         file write once its temporary copy is written and synced, before the
//                         rename; a store write halfway through its first write into the database
//                         file, once its journal is written.
//   VV_RECORD_WRITES=DIR  copies the data folder's files into DIR/<n> as each write begins, n being
//                         the writes completed so far (so DIR/<n> is the folder after write n), and
//                         into DIR/<total> when the script ends.
//
// The store is watched through a SQLite file layer of its own, made the default, so that the
// engine needs no hook for it; table writes through Files' commit hook.
#include <string>

class KillSwitch {
public:
    /// The exit status of a process that the switch ended.
    static constexpr int KILLED = 77;

    /// Installs what the environment asks for, for the data folder. Without either variable it
    /// does nothing. False (with a message) when a variable's value is not usable.
    static bool installFromEnvironment(const std::string& dataDir);
    /// Before a "restart" starts the next process: it goes on counting from here.
    static void handOver();
    /// The script has ended in this process: the folder as it is now is the last snapshot.
    static void finish();
    /// Writes counted so far (tests).
    static long count();
};
