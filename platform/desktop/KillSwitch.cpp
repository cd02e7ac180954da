#include "KillSwitch.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include "DiskFaults.h"
#include "ForwardingVfs.h"
#include "engine/Files.h"
#include "engine/SaveWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKillAt = "VV_KILL_AT_WRITE";
constexpr const char* kRecordTo = "VV_RECORD_WRITES";
constexpr const char* kSoFar = "VV_WRITES_SO_FAR";
constexpr const char* kStatesSoFar = "VV_STATES_SO_FAR";
constexpr const char* kWriteFault = "VV_WRITE_FAULT";

struct State {
    std::string dataDir;
    std::string recordDir;
    long killAt = 0;   // 0: never
    long count = 0;    // durable writes begun, in every process of the run
    long states = 0;   // states recorded after the first, in every process of the run
    bool armed = false;  // the store write to kill is under way
};

State& state() {
    static State s;
    return s;
}

[[noreturn]] void die() {
    std::fflush(nullptr);
    ::_exit(KillSwitch::KILLED);
}

// The data folder's files as they are now (no temporary copy, no journal), into DIR/<n>.
void snapshot(long n) {
    State& s = state();
    const fs::path to = fs::path(s.recordDir) / std::to_string(n);
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(s.dataDir, ec)) {
        if (!e.is_regular_file()) continue;
        const std::string name = e.path().filename().string();
        auto endsWith = [&](const std::string& tail) {
            return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (endsWith(".tmp") || endsWith("-journal")) continue;
        fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing, ec);
        if (ec) std::fprintf(stderr, "KillSwitch: cannot copy %s: %s\n", name.c_str(), ec.message().c_str());
    }
}

// A durable write begins.
bool writeBegins() {
    State& s = state();
    ++s.count;
    return s.killAt == s.count;
}

// A hand-over reached the writer: the state it makes is recorded once it is on disk.
void recordState() {
    State& s = state();
    if (!engine::SaveWriter::getInstance().flush())
        std::fprintf(stderr, "KillSwitch: the writer failed; state %ld is what the folder holds\n", s.states + 1);
    snapshot(++s.states);
}

// The store's files, through a file layer over the default one with the writes watched.
bool installVfs() {
    engine::testing::ForwardingVfs::Hooks hooks;
    hooks.open = [](int flags) {
        if (flags & SQLITE_OPEN_WAL) {
            std::fprintf(stderr, "KillSwitch: the store writes ahead; only rollback journals are counted\n");
            std::exit(2);
        }
        // A journal is opened once per transaction: a store write begins.
        if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && writeBegins()) state().armed = true;
        return engine::testing::ForwardingVfs::GO_ON;
    };
    hooks.write = [](int flags, sqlite3_file* below, const void* data, int n, sqlite3_int64 at) {
        if (state().armed && (flags & SQLITE_OPEN_MAIN_DB)) {
            // Half a page reaches the file, as a crash in the middle of the write leaves it.
            below->pMethods->xWrite(below, data, n / 2, at);
            die();
        }
        return engine::testing::ForwardingVfs::GO_ON;
    };
    // The journal goes at the commit: a write that wrote nothing into the database ends here.
    hooks.deleted = [](int) {
        if (state().armed) die();
    };
    return engine::testing::ForwardingVfs::install("vv-watched", std::move(hooks)) != nullptr;
}

bool readNumber(const char* name, long& out) {
    const char* text = std::getenv(name);
    if (!text || !*text) return true;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || !end || *end != '\0' || v < 0) {
        std::fprintf(stderr, "KillSwitch: %s wants a whole number, not %s\n", name, text);
        return false;
    }
    out = v;
    return true;
}

}  // namespace

bool KillSwitch::installFromEnvironment(const std::string& dataDir) {
    State& s = state();
    const char* record = std::getenv(kRecordTo);
    if (!readNumber(kKillAt, s.killAt) || !readNumber(kSoFar, s.count) || !readNumber(kStatesSoFar, s.states))
        return false;
    if (record && *record) s.recordDir = record;
    if (const char* fault = std::getenv(kWriteFault); fault && *fault) {
        const std::string name = fault;
        if (name != "ENOSPC" && name != "EROFS") {
            std::fprintf(stderr, "KillSwitch: %s takes ENOSPC or EROFS, not %s\n", kWriteFault, fault);
            return false;
        }
        engine::testing::DiskFaults::set(name == "ENOSPC" ? ENOSPC : EROFS);
    }
    if (s.killAt == 0 && s.recordDir.empty()) return true;
    s.dataDir = dataDir;
    if (!s.recordDir.empty()) {
        if (s.states == 0) snapshot(0);
        engine::SaveWriter::getInstance().setHandOverHook(recordState);
    }
    if (!installVfs()) {
        std::fprintf(stderr, "KillSwitch: cannot watch the store's files\n");
        return false;
    }
    engine::Files::getInstance().setCommitHook([](const std::string&) {
        if (writeBegins()) die();
    });
    return true;
}

void KillSwitch::handOver() {
    if (state().killAt == 0 && state().recordDir.empty()) return;
    ::setenv(kSoFar, std::to_string(state().count).c_str(), 1);
    ::setenv(kStatesSoFar, std::to_string(state().states).c_str(), 1);
}

void KillSwitch::finish() {
    if (!state().recordDir.empty()) engine::SaveWriter::getInstance().flush();
}

long KillSwitch::count() { return state().count; }
