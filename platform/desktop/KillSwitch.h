#pragma once
// A test-only switch of the desktop program that watches its durable writes, to see what a crash
// leaves behind. Every atomic file write the data folder's writer makes (a table written in place)
// and every transaction of the store's database (a step's commit, or dropping a step's staged
// copies) is a durable write, counted from 1 in the order they happen, across the processes of a
// script's "restart"s. Which writes a run makes depends on how the writer's thread happens to
// group what it is handed; the states the game passes through do not. The environment turns it on:
//
//   VV_KILL_AT_WRITE=K    ends the process with status KILLED in the middle of the K-th write: a
//                         file write once its temporary copy is written and synced, before the
//                         rename; a store write halfway through its first write into the database
//                         file, once its journal is written.
//   VV_RECORD_WRITES=DIR  records every state the game passes through: at the start, DIR/0 is the
//                         data folder's files; after each hand-over that reaches the writer, the
//                         writer is waited for and DIR/<n> is the folder then, n counting the
//                         hand-overs (across restarts too). So DIR/0 ... DIR/<last> are exactly the
//                         folders that a kill may leave (as the next start reads them).
//   VV_WRITE_FAULT=ENOSPC every durable write fails from the start, as on a full disk (EROFS: as
//                         on a read-only folder), through the test disk of engine/testing
//                         (DiskFaults.h).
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
    /// The script has ended in this process: the writer is waited for (a last state recorded).
    static void finish();
    /// Writes counted so far (tests).
    static long count();
};
