// The game killed in the middle of each durable write of a play-through (a table saved, a store
// transaction), one process per write, with the kill switch of the desktop program. After each
// kill: every table reads as the last completed save or the one before, never a mix; the store
// passes SQLite's integrity check and holds what it held after the one or the other; a restart on
// the same folder starts and plays, with nothing set aside, no assertion, and the settings'
// first-start defaults in place.
//
// CI plays tests/e2e/kill_play_through.txt. Another script:
//   VV_KILL_SCRIPT=tests/scenarios/field_first_run.txt build/default/tests/e2e_tests --gtest_filter='Kill.*'
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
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
#include "Common/DataManager.h"
#include "GameSession.h"
#include "KillSwitch.h"

namespace fs = std::filesystem;

namespace {

using e2e::GameSession;

constexpr const char* kStore = "UserDefault.sqlite";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

/// The saved tables of a data folder: file name -> bytes (the store, its journal and stray
/// temporary copies are not tables).
std::map<std::string, std::string> tables(const fs::path& dir) {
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

StoreRead readStore(const fs::path& dir, const fs::path& scratch) {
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
int runGame(const std::string& script, const fs::path& dataDir, const std::map<std::string, std::string>& env,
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

std::vector<std::string> setAside(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().find(".bad") != std::string::npos) out.push_back(e.path().filename().string());
    return out;
}

std::string scriptPath() {
    const char* chosen = std::getenv("VV_KILL_SCRIPT");
    if (chosen && *chosen) return fs::absolute(chosen).string();
    return std::string(VV_SOURCE_DIR) + "/tests/e2e/kill_play_through.txt";
}

struct KillTest : ::testing::Test {
    fs::path root;
    long storeKills = 0;  // kills that left a journal beside the store
    long tableKills = 0;  // kills that left a table's temporary copy
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vv-kill-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        if (HasFailure()) {
            std::printf("kill test: the folders are kept in %s\n", root.c_str());
            return;
        }
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    /// What went wrong after the kill at write k (empty: nothing).
    std::vector<std::string> checkKill(long k, const fs::path& records) {
        std::vector<std::string> faults;
        const fs::path dir = root / ("kill_" + std::to_string(k));
        fs::create_directories(dir);
        const int status = runGame(scriptPath(), dir, {{"VV_KILL_AT_WRITE", std::to_string(k)}}, root / "kill.log");
        if (status != KillSwitch::KILLED) {
            faults.push_back("the run to write " + std::to_string(k) + " ended with status " + std::to_string(status) +
                             " instead of being killed (" + readFile(root / "kill.log") + ")");
            return faults;
        }
        // The kill came in the middle of a write: a journal or a temporary copy is left.
        bool journal = fs::exists(dir / (std::string(kStore) + "-journal")) &&
                       fs::file_size(dir / (std::string(kStore) + "-journal")) > 0;
        bool temporary = false;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            temporary = temporary || endsWith(e.path().filename().string(), ".tmp");
        storeKills += journal;
        tableKills += temporary;
        if (journal == temporary) faults.push_back("the kill did not come in the middle of one write");

        // Every table as the last completed save or the one before.
        const fs::path before = records / std::to_string(k - 1), after = records / std::to_string(k);
        std::map<std::string, std::string> left = tables(dir), was = tables(before), is = tables(after);
        std::map<std::string, bool> names;
        for (auto* m : {&left, &was, &is})
            for (const auto& [name, bytes] : *m) names[name] = true;
        for (const auto& entry : names) {
            const std::string& name = entry.first;
            auto value = [&](std::map<std::string, std::string>& m) {
                auto it = m.find(name);
                return it == m.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
            };
            if (value(left) != value(was) && value(left) != value(is))
                faults.push_back(name + " is neither the last save nor the one before");
        }
        StoreRead store = readStore(dir, root / "scratch");
        if (!store.problem.empty()) {
            faults.push_back("the store: " + store.problem);
        } else if (store.rows != readStore(before, root / "scratch").rows &&
                   store.rows != readStore(after, root / "scratch").rows) {
            faults.push_back("the store holds neither what it held after the last write nor the one before");
        }

        // A restart on the folder starts and plays on, and sets nothing aside.
        {
            HeadlessGame::Options options;
            options.dataDir = dir.string();
            GameSession session(options);
            if (!session.playLines("wait 3.5\nexpect scene TitleScene\nwait 8\ntap fade\nwait 9.5\n"
                                   "expect scene GameScene\nwait 4\n"))
                faults.push_back("the restart did not reach the game scene");
            for (const std::string& a : session.driver().log().assertions()) faults.push_back("assertion: " + a);
            DataManager* data = DataManager::getInstance();
            if (!data->isInitialSetting() || !data->isVib() || data->getSeVolume() != 100 || data->getBgmVolume() != 100)
                faults.push_back("the first-start settings are not all there");
        }
        for (const std::string& name : setAside(dir)) faults.push_back(name + " was set aside");
        StoreRead restarted = readStore(dir, root / "scratch");
        if (!restarted.problem.empty()) faults.push_back("the store after the restart: " + restarted.problem);
        for (std::string& f : faults) f = "write " + std::to_string(k) + ": " + f;
        return faults;
    }
};

TEST_F(KillTest, EveryWriteOfAPlayThroughSurvivesAKillInItsMiddle) {
    // A run that is not killed records the folder as each write begins: the states to compare to.
    const fs::path records = root / "records";
    fs::create_directories(root / "reference");
    ASSERT_EQ(runGame(scriptPath(), root / "reference", {{"VV_RECORD_WRITES", records.string()}}, root / "reference.log"), 0)
        << readFile(root / "reference.log");
    long writes = -1;
    while (fs::exists(records / std::to_string(writes + 1))) ++writes;
    ASSERT_GT(writes, 0) << "the play-through made no durable write";

    std::vector<std::string> faults;
    for (long k = 1; k <= writes; ++k)
        for (const std::string& f : checkKill(k, records)) faults.push_back(f);
    // One past the last write: the run is not killed and ends as the reference did.
    const fs::path past = root / "past";
    fs::create_directories(past);
    EXPECT_EQ(runGame(scriptPath(), past, {{"VV_KILL_AT_WRITE", std::to_string(writes + 1)}}, root / "past.log"), 0);
    EXPECT_EQ(tables(past), tables(records / std::to_string(writes)));

    std::printf("kill test: %s: %ld durable writes, %ld kills (%ld in a store transaction, %ld in a table save), "
                "%zu faults\n",
                scriptPath().c_str(), writes, writes, storeKills, tableKills, faults.size());
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
