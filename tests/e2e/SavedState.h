#pragma once
// A data folder's saved state as the next start reads it, for the tests of saving: the tables'
// bytes and the store's rows, read from a copy of the folder on which a cut-short step has been
// finished; and the desktop program run on a folder with a test switch's environment.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include "engine/Log.h"
#include "engine/SaveWriter.h"

namespace e2e::saved {

namespace fs = std::filesystem;

inline constexpr const char* kStore = "UserDefault.sqlite";

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

/// The saved tables of a data folder: file name -> bytes (the store, its journal and stray
/// temporary copies are not tables).
inline std::map<std::string, std::string> tables(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name.rfind(kStore, 0) == 0 || endsWith(name, ".tmp")) continue;
        out[name] = readFile(e.path());
    }
    return out;
}

/// The store of a folder as the next start reads it: its rows, or why it cannot be read. The
/// store and its journal are copied first, so the folder itself stays as the kill left it.
struct StoreRead {
    std::map<std::string, std::string> rows;
    std::string problem;  // "" when it passed the integrity check and read
};

inline StoreRead readStore(const fs::path& dir, const fs::path& scratch) {
    StoreRead r;
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    if (!fs::exists(dir / kStore)) return r;
    for (const char* suffix : {"", "-journal"})
        if (fs::exists(dir / (std::string(kStore) + suffix)))
            fs::copy_file(dir / (std::string(kStore) + suffix), scratch / (std::string(kStore) + suffix), ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((scratch / kStore).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        r.problem = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return r;
    }
    auto each = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    };
    auto text = [](sqlite3_stmt* st, int i) {
        const void* b = sqlite3_column_blob(st, i);
        return b ? std::string(static_cast<const char*>(b), size_t(sqlite3_column_bytes(st, i))) : std::string();
    };
    std::string verdict;
    if (!each("PRAGMA integrity_check", [&](sqlite3_stmt* st) { verdict += text(st, 0); }) || verdict != "ok") {
        r.problem = "integrity check: " + verdict;
    } else {
        bool hasTable = false;
        each("SELECT 1 FROM sqlite_master WHERE name = 'data'", [&](sqlite3_stmt*) { hasTable = true; });
        if (hasTable && !each("SELECT key, value FROM data", [&](sqlite3_stmt* st) { r.rows[text(st, 0)] = text(st, 1); }))
            r.problem = std::string("cannot read: ") + sqlite3_errmsg(db);
    }
    sqlite3_close_v2(db);
    return r;
}

/// Runs the desktop program on the script in the folder with the environment; its exit status
/// (-1 when it did not exit). Its output goes to the log file.
inline int runGame(const std::string& script, const fs::path& dataDir, const std::map<std::string, std::string>& env,
            const fs::path& logFile) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
        ::execl(VV_GAME_PROGRAM, VV_GAME_PROGRAM, "--headless", "--script", script.c_str(), "--data-dir",
                dataDir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline std::vector<std::string> setAside(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().find(".bad") != std::string::npos) out.push_back(e.path().filename().string());
    return out;
}

/// One state of a data folder: its tables and its store's rows.
struct FolderState {
    std::map<std::string, std::string> tables;
    std::map<std::string, std::string> store;
    bool operator==(const FolderState& o) const { return tables == o.tables && store == o.store; }
};

/// The folder as the next start reads it: copied to scratch, a cut-short step finished there.
inline FolderState readAsNextStart(const fs::path& dir, const fs::path& scratch, std::string& problem) {
    engine::LogCapture quiet;
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file()) fs::copy_file(e.path(), scratch / e.path().filename(), ec);
    if (!engine::SaveWriter::recoverFolder(scratch.string())) problem = "a cut-short step could not be finished";
    FolderState state;
    state.tables = tables(scratch);
    StoreRead store = readStore(scratch, scratch.string() + "-store");
    if (!store.problem.empty()) problem = "the store: " + store.problem;
    state.store = store.rows;
    return state;
}

inline std::string describe(const FolderState& state) {
    std::string text;
    for (const auto& [name, bytes] : state.tables) text += name + " (" + std::to_string(bytes.size()) + " bytes), ";
    return text + std::to_string(state.store.size()) + " stored values";
}

}  // namespace e2e::saved
