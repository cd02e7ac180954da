// The game killed in the middle of each durable write of a play-through (a table written in place,
// a transaction of the store's database), one process per write, with the kill switch of the
// desktop program, while the data folder's writer saves on its own thread. A reference run records
// every state the game passes through (the folder after each hand-over to the writer). After each
// kill the folder, read as the next start reads it (a cut-short step finished), is one of those
// states: its tables and its store together, never a table from one moment beside the store from
// another; the store passes SQLite's integrity check; a restart on the same folder starts and
// plays, with nothing set aside, no leftover temporary copy, no assertion, and the settings'
// first-start defaults in place. The writes a run makes depend on how the writer's thread groups
// what it is handed, so the runs go on, killing at write 1, 2, ..., until one ends before its
// write comes; that run must end in the reference run's last state.
//
// CI plays tests/e2e/kill_play_through.txt (a trip to the background and a restart) and the whole
// first run of the story. Another script:
//   VV_KILL_SCRIPT=tests/scenarios/field_first_run.txt build/default/tests/e2e_tests --gtest_filter='Scripts/Kill*'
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
#include "engine/SaveWriter.h"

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

/// One state of a data folder: its tables and its store's rows.
struct FolderState {
    std::map<std::string, std::string> tables;
    std::map<std::string, std::string> store;
    bool operator==(const FolderState& o) const { return tables == o.tables && store == o.store; }
};

/// The folder as the next start reads it: copied to scratch, a cut-short step finished there.
FolderState readAsNextStart(const fs::path& dir, const fs::path& scratch, std::string& problem) {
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

std::string describe(const FolderState& state) {
    std::string text;
    for (const auto& [name, bytes] : state.tables) text += name + " (" + std::to_string(bytes.size()) + " bytes), ";
    return text + std::to_string(state.store.size()) + " stored values";
}

struct Script {
    const char* name;
    std::string path;
};

std::string chosenScript() {
    const char* chosen = std::getenv("VV_KILL_SCRIPT");
    return chosen && *chosen ? fs::absolute(chosen).string() : "";
}

struct KillTest : ::testing::TestWithParam<Script> {
    fs::path root;
    std::string script;
    std::vector<FolderState> states;  // every state the reference run passed through, in order
    long storeKills = 0;  // kills that left a journal beside the store
    long tableKills = 0;  // kills that left a table's temporary copy
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vv-kill-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        script = chosenScript().empty() ? GetParam().path : chosenScript();
    }
    void TearDown() override {
        if (HasFailure()) {
            std::printf("kill test: the folders are kept in %s\n", root.c_str());
            return;
        }
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    /// The index of the recorded state the folder is in (as the next start reads it), or -1.
    long stateOf(const fs::path& dir, std::string& problem) {
        const FolderState now = readAsNextStart(dir, root / "scratch", problem);
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i] == now) return static_cast<long>(i);
        problem += (problem.empty() ? "" : "; ") + std::string("it holds ") + describe(now);
        return -1;
    }

    /// What went wrong after the kill at write k (empty: nothing); ended is set when the run was
    /// not killed, having fewer writes.
    std::vector<std::string> checkKill(long k, bool& ended) {
        std::vector<std::string> faults;
        const fs::path dir = root / ("kill_" + std::to_string(k));
        fs::create_directories(dir);
        const int status = runGame(script, dir, {{"VV_KILL_AT_WRITE", std::to_string(k)}}, root / "kill.log");
        std::error_code ec;
        if (status == 0) {
            ended = true;
            std::string problem;
            const FolderState last = readAsNextStart(dir, root / "scratch", problem);
            if (!(last == states.back()))
                faults.push_back("the run that was not killed ended in another state than the reference: it holds " +
                                 describe(last) + ", the reference " + describe(states.back()) + problem);
        } else if (status != KillSwitch::KILLED) {
            faults.push_back("the run ended with status " + std::to_string(status) + " instead of being killed (" +
                             readFile(root / "kill.log") + ")");
        } else {
            faults = checkKilledFolder(dir);
        }
        for (std::string& f : faults) f = "write " + std::to_string(k) + ": " + f;
        if (faults.empty()) fs::remove_all(dir, ec);
        return faults;
    }

    std::vector<std::string> checkKilledFolder(const fs::path& dir) {
        std::vector<std::string> faults;
        // The kill came in the middle of a write: a journal or a temporary copy is left.
        bool journal = fs::exists(dir / (std::string(kStore) + "-journal")) &&
                       fs::file_size(dir / (std::string(kStore) + "-journal")) > 0;
        bool temporary = false;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            temporary = temporary || endsWith(e.path().filename().string(), ".tmp");
        storeKills += journal;
        tableKills += temporary;
        if (journal == temporary) faults.push_back("the kill did not come in the middle of one write");

        // Tables and store together as the game had them at one moment.
        std::string problem;
        if (stateOf(dir, problem) < 0)
            faults.push_back("the folder is no state the game passed through: " + problem);
        else if (!problem.empty())
            faults.push_back(problem);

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
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            if (endsWith(e.path().filename().string(), ".tmp"))
                faults.push_back("the restart left " + e.path().filename().string());
        StoreRead restarted = readStore(dir, root / "scratch");
        if (!restarted.problem.empty()) faults.push_back("the store after the restart: " + restarted.problem);
        return faults;
    }
};

TEST_P(KillTest, EveryWriteOfAPlayThroughSurvivesAKillInItsMiddle) {
    const fs::path records = root / "records";
    fs::create_directories(root / "reference");
    ASSERT_EQ(runGame(script, root / "reference", {{"VV_RECORD_WRITES", records.string()}}, root / "reference.log"), 0)
        << readFile(root / "reference.log");
    for (long n = 0; fs::exists(records / std::to_string(n)); ++n) {
        std::string problem;
        states.push_back(readAsNextStart(records / std::to_string(n), root / "scratch", problem));
        ASSERT_TRUE(problem.empty()) << "state " << n << ": " << problem;
    }
    ASSERT_GT(states.size(), 1u) << "the play-through handed nothing to the writer";

    std::vector<std::string> faults;
    bool ended = false;
    long kills = 0;
    for (long k = 1; !ended && k <= 20000; ++k) {
        for (const std::string& f : checkKill(k, ended)) faults.push_back(f);
        if (!ended) ++kills;
    }
    EXPECT_TRUE(ended) << "every run was killed";

    std::printf("kill test: %s: %zu states, %ld kills (%ld in a store transaction, %ld in a table write), "
                "%zu faults\n",
                script.c_str(), states.size(), kills, storeKills, tableKills, faults.size());
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, KillTest,
    ::testing::Values(Script{"play_through", std::string(VV_SOURCE_DIR) + "/tests/e2e/kill_play_through.txt"},
                      Script{"story_first_run", std::string(VV_SOURCE_DIR) + "/tests/scenarios/story_first_run.txt"}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

}  // namespace
