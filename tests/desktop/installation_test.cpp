// A damaged installation is not a damaged save. A player's data folder holds real progress (a
// condition done, an item got, saved by the game itself); then one shipped file is damaged or
// removed. The program must stop at start with one message naming the file and status 1, leave
// every saved file byte for byte as it was, and play on with the progress once the file is back.
// Also: --resources and VV_RESOURCES point the program at other resources, and one program at a
// time plays on a data folder.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include "../CaseName.h"
#include "ProgramRun.h"

namespace {

using namespace desktop_test;

// Every file in the folder and its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
        files[fs::relative(e.path(), dir).string()] = e.is_regular_file() ? readFile(e.path()) : "(folder)";
    return files;
}

// The names of the files that are not the same in both snapshots (added, removed or changed).
std::vector<std::string> changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : before) {
        auto it = after.find(name);
        if (it == after.end() || it->second != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : after)
        if (before.count(name) == 0) names.push_back(name);
    return names;
}

// The first half of a file: a copy cut off in the middle.
void truncate(const fs::path& file) {
    const std::string bytes = readFile(file);
    writeFile(file, bytes.substr(0, bytes.size() / 2));
}

const char* kProgress = "wait 4\ncomplete 2001\ngive 1004\nbackground\n";
const char* kProgressKept = "wait 4\nexpect condition 2001 done\nexpect item 1004 got\n";

class Installation : public ::testing::Test {
protected:
    TempDir dir;
    fs::path resources = dir / "resources";
    fs::path data = dir / "data";

    void SetUp() override {
        fs::copy(buildResources(), resources, fs::copy_options::recursive);
        // The player's progress, saved by the game on the way to the background.
        Outcome first = play(script("progress.txt", kProgress));
        ASSERT_EQ(first.status, 0) << first.err;
        ASSERT_TRUE(fs::exists(data / "Condition.csv"));
        ASSERT_TRUE(fs::exists(data / "Item.csv"));
    }

    std::string script(const std::string& name, const std::string& text) {
        writeFile(dir / name, text);
        return (dir / name).string();
    }
    Outcome play(const std::string& scriptPath, std::vector<std::string> extra = {},
             const std::map<std::string, std::string>& env = {}) {
        std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--script", scriptPath};
        if (env.count("VV_RESOURCES") == 0) {
            args.push_back("--resources");
            args.push_back(resources.string());
        }
        args.insert(args.end(), extra.begin(), extra.end());
        return runProgram(args, env);
    }

    // The damage, then a start that must be refused naming `shown` and change nothing; then the
    // shipped file back, and the progress is there.
    void expectRefused(const std::string& file, const std::function<void(const fs::path&)>& damage,
                       const std::string& why, const std::map<std::string, std::string>& env = {},
                       bool replay = true) {
        const fs::path target = resources / file;
        const fs::path backup = dir / "backup";
        fs::copy(target, backup, fs::copy_options::recursive);
        const std::map<std::string, std::string> before = snapshot(data);
        damage(target);

        Outcome run = play(script("kept.txt", kProgressKept), {}, env);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "game: installation damaged: " + file + " cannot be read (" + why +
                               "); the saved progress is left as it is\n");
        EXPECT_EQ(changed(before, snapshot(data)), std::vector<std::string>()) << "saved files changed";

        fs::remove_all(target);
        fs::copy(backup, target, fs::copy_options::recursive);
        fs::remove_all(backup);
        if (replay) expectProgressKept(env);
    }

    void expectProgressKept(const std::map<std::string, std::string>& env = {}) {
        Outcome repaired = play(script("kept.txt", kProgressKept), {}, env);
        EXPECT_EQ(repaired.status, 0) << repaired.err;
        EXPECT_FALSE(fs::exists(data / "Condition.csv.bad"));
        EXPECT_FALSE(fs::exists(data / "Item.csv.bad"));
    }
};

struct Damage {
    const char* what;
    std::string file;
    std::function<void(const fs::path&)> damage;
    std::string why;
};

void removeIt(const fs::path& f) { fs::remove_all(f); }
void emptyIt(const fs::path& f) { writeFile(f, ""); }
std::function<void(const fs::path&)> replaceWith(const std::string& bytes) {
    return [bytes](const fs::path& f) { writeFile(f, bytes); };
}
std::function<void(const fs::path&)> firstLineWith(const std::string& header) {
    return [header](const fs::path& f) {
        const std::string bytes = readFile(f);
        writeFile(f, header + bytes.substr(bytes.find('\n')));
    };
}
void folderInstead(const fs::path& f) {
    fs::remove(f);
    fs::create_directory(f);
}

const std::string kCsv = "res/CsvData/";

class DamagedTable : public Installation, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedTable, StopsTheStartAndLeavesTheSavedCopiesUntouched) {
    const Damage& d = GetParam();
    expectRefused(d.file, d.damage, d.why);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedTables, DamagedTable,
    ::testing::Values(
        Damage{"Condition missing", kCsv + "Condition.csv", removeIt, "it is missing"},
        Damage{"Condition empty", kCsv + "Condition.csv", emptyIt, "it is empty"},
        Damage{"Condition garbage", kCsv + "Condition.csv", replaceWith("garbage\n"),
               "its header does not start with the column id"},
        Damage{"Condition binary", kCsv + "Condition.csv",
               replaceWith(std::string("id,isComplate\n2001,") + std::string("\0\x01\xff", 3)),
               "it is not UTF-8 text"},
        Damage{"Condition header only", kCsv + "Condition.csv", replaceWith("id,isComplate,name\n"), "it has no rows"},
        Damage{"Condition header and blank Windows lines", kCsv + "Condition.csv",
               replaceWith("\xEF\xBB\xBFid,isComplate,name\r\n\r\n\r\n"), "it has no rows"},
        Damage{"Condition line breaks only", kCsv + "Condition.csv", replaceWith("\r\n\n\r\n"), "it is empty"},
        Damage{"Condition column renamed", kCsv + "Condition.csv", firstLineWith("id,done,name"),
               "its header lacks the column isComplate"},
        Damage{"Condition a folder", kCsv + "Condition.csv", folderInstead, "it is missing"},
        Damage{"Item missing", kCsv + "Item.csv", removeIt, "it is missing"},
        Damage{"Item cut in its header", kCsv + "Item.csv", replaceWith("id,isGe"), "its header lacks the column isGet"},
        Damage{"Sentence missing", kCsv + "Sentence2.csv", removeIt, "it is missing"},
        Damage{"Sentence without English", kCsv + "Sentence2.csv", firstLineWith("id,Englisch,Japanese"),
               "its header lacks the column English"},
        Damage{"FileName garbage", kCsv + "FileName.csv", replaceWith("\x89PNG\r\n\x1a\n"), "it is not UTF-8 text"},
        Damage{"English hints missing", kCsv + "Hint_English.csv", removeIt, "it is missing"},
        Damage{"French hints damaged", kCsv + "Hint_French.csv", firstLineWith("id,text"),
               "its header lacks the column conditionId"}),
    testnames::by([](const Damage& d) { return d.what; }));

// Every shipped scene file, cut off in the middle, then removed.
TEST_F(Installation, EveryDamagedOrMissingSceneFileStopsTheStart) {
    std::vector<std::string> scenes;
    for (const fs::directory_entry& e : fs::directory_iterator(resources / "scenes"))
        if (e.path().extension() == ".csb") scenes.push_back(e.path().filename().string());
    std::sort(scenes.begin(), scenes.end());
    ASSERT_GT(scenes.size(), 50u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        expectRefused("scenes/" + scene, truncate, "it is not a scene file", {}, false);
        if (HasFailure()) return;
    }
    expectProgressKept();
    for (const char* scene : {"SplashScene.csb", "TitleScene.csb", "FrameLayer.csb", "GameScene.csb"}) {
        SCOPED_TRACE(scene);
        expectRefused(std::string("scenes/") + scene, removeIt, "it is missing");
    }
}

TEST_F(Installation, ALanguageWithoutItsHintTablePlaysWithTheEnglishHints) {
    fs::remove(resources / kCsv / "Hint_Polish.csv");
    Outcome run = play(script("kept.txt", kProgressKept), {"--lang", "Polish"});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(Installation, TheResourcesFolderComesFromTheEnvironmentAsFromTheOption) {
    // The damaged copy is read only when the program reads the test's folder.
    expectRefused(kCsv + "Condition.csv", emptyIt, "it is empty", {{"VV_RESOURCES", resources.string()}});
    Outcome build = play(script("kept.txt", kProgressKept), {}, {{"VV_RESOURCES", ""}});
    EXPECT_EQ(build.status, 0) << build.err;
}

TEST_F(Installation, ASecondProgramOnTheSameDataFolderIsRefused) {
    // The first one plays for a long time of game time; it holds the folder while it runs.
    const fs::path out = dir / "first.out", err = dir / "first.err";
    pid_t first = startProgram({"--headless", "--data-dir", data.string(), "--resources", resources.string(),
                                "--frames", "100000000"},
                               out, err);
    ASSERT_GT(first, 0);
    int probe = ::open(data.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(probe, 0);
    bool held = false;
    for (int i = 0; i < 500 && !held; ++i) {
        if (::flock(probe, LOCK_EX | LOCK_NB) == 0) {
            ::flock(probe, LOCK_UN);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            held = true;
        }
    }
    ::close(probe);
    ASSERT_TRUE(held) << "the first program never took the folder";

    Outcome second = play(script("kept.txt", kProgressKept));
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "game: another game is running on the data folder " + data.string() + "; close it first\n");
    EXPECT_EQ(second.out, "");

    ::kill(first, SIGKILL);
    waitProgram(first);
    // The system let the folder go with the killed program.
    Outcome after = play(script("kept.txt", kProgressKept));
    EXPECT_EQ(after.status, 0) << after.err;
}

}  // namespace
