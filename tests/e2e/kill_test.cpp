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
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "Common/DataManager.h"
#include "GameSession.h"
#include "KillSwitch.h"
#include "SavedState.h"

namespace fs = std::filesystem;

namespace {

using e2e::GameSession;
using namespace e2e::saved;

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
    std::set<std::string> restarted;  // the killed folders restarted: state and file names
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
        const long state = stateOf(dir, problem);
        if (state < 0)
            faults.push_back("the folder is no state the game passed through: " + problem);
        else if (!problem.empty())
            faults.push_back(problem);

        // A restart on the folder starts and plays on, and sets nothing aside. What a restart
        // meets is the state and the files a kill left beside it: each such folder is restarted
        // once (the story's first run under the sanitizers kills nearly two hundred times).
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        std::string leftovers = std::to_string(state);
        for (const std::string& name : names) leftovers += " " + name;
        if (!restarted.insert(leftovers).second) return faults;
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
                "%zu folders restarted, %zu faults\n",
                script.c_str(), states.size(), kills, storeKills, tableKills, restarted.size(), faults.size());
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, KillTest,
    ::testing::Values(Script{"play_through", std::string(VV_SOURCE_DIR) + "/tests/e2e/kill_play_through.txt"},
                      Script{"story_first_run", std::string(VV_SOURCE_DIR) + "/tests/scenarios/story_first_run.txt"}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

}  // namespace
