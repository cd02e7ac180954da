// A damaged installation is not a damaged save. A player's data folder holds real progress (a
// condition done, an item got, saved by the game itself); then one shipped file that the start
// reads (a table, the first screen's scene file, the manifest of the shipped files) is cut off,
// changed in one byte, grown, emptied or removed. The program must stop at start with one message
// naming the file and status 1, leave every saved file byte for byte as it was, and play on with
// the progress once the file is back. A shipped file that the start does not read does not stop
// it. Also: --resources and VV_RESOURCES point the program at other resources, and one program at
// a time plays on a data folder.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include "../CaseName.h"
#include "ProgramRun.h"
#include "engine/Manifest.h"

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

// One bit of the middle byte flipped: the size stays.
void changeOneByte(const fs::path& file) {
    std::string bytes = readFile(file);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
    writeFile(file, bytes);
}

void append(const fs::path& file) { writeFile(file, readFile(file) + "\nappended"); }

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

class DamagedFile : public Installation, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, StopsTheStartAndLeavesTheSavedCopiesUntouched) {
    const Damage& d = GetParam();
    expectRefused(d.file, d.damage, d.why);
}

// Every file the start reads, damaged in each way: the tables (each saved copy is compared with
// one), the first screen's scene file and the manifest that the others are checked against.
std::vector<Damage> startFiles() {
    std::vector<Damage> cases;
    for (const std::string& file :
         {kCsv + "Condition.csv", kCsv + "Item.csv", kCsv + "Sentence2.csv", kCsv + "FileName.csv",
          kCsv + "Hint_English.csv", kCsv + "Hint_French.csv", std::string("scenes/SplashScene.csb")}) {
        cases.push_back({"truncated", file, truncate, "it is shorter than the shipped file"});
        cases.push_back({"one byte changed", file, changeOneByte, "its content differs from the shipped file"});
        cases.push_back({"appended", file, append, "it is longer than the shipped file"});
        cases.push_back({"empty", file, emptyIt, "it is empty"});
        cases.push_back({"missing", file, removeIt, "it is missing"});
    }
    const std::string manifest = engine::Manifest::FILE_NAME;
    cases.push_back({"truncated", manifest, truncate, "it ends before its seal"});
    cases.push_back({"one byte changed", manifest, changeOneByte, "its seal does not match its content"});
    cases.push_back({"appended", manifest, append, "it goes on after its seal"});
    cases.push_back({"empty", manifest, emptyIt, "it is empty"});
    cases.push_back({"missing", manifest, removeIt, "it is missing"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(StartFiles, DamagedFile, ::testing::ValuesIn(startFiles()),
                         testnames::by([](const Damage& d) { return d.file + " " + d.what; }));

// Tables changed in the ways a hand, an editor or a broken copy changes them: each is caught by
// its size or its bytes, whatever it looks like.
INSTANTIATE_TEST_SUITE_P(
    ShippedTables, DamagedFile,
    ::testing::Values(
        Damage{"Condition garbage", kCsv + "Condition.csv", replaceWith("garbage\n"), "it is shorter than the shipped file"},
        Damage{"Condition binary", kCsv + "Condition.csv",
               replaceWith(std::string("id,isComplate\n2001,") + std::string("\0\x01\xff", 3)),
               "it is shorter than the shipped file"},
        Damage{"Condition header only", kCsv + "Condition.csv", replaceWith("id,isComplate,name\n"),
               "it is shorter than the shipped file"},
        Damage{"Condition header and blank Windows lines", kCsv + "Condition.csv",
               replaceWith("\xEF\xBB\xBFid,isComplate,name\r\n\r\n\r\n"), "it is shorter than the shipped file"},
        Damage{"Condition line breaks only", kCsv + "Condition.csv", replaceWith("\r\n\n\r\n"),
               "it is shorter than the shipped file"},
        Damage{"Condition column renamed", kCsv + "Condition.csv", firstLineWith("id,done,name"),
               "it is shorter than the shipped file"},
        Damage{"Condition column renamed to its length", kCsv + "Condition.csv", firstLineWith("id,isComplete,name"),
               "its content differs from the shipped file"},
        Damage{"Condition a folder", kCsv + "Condition.csv", folderInstead, "it is a folder"},
        Damage{"Item cut in its header", kCsv + "Item.csv", replaceWith("id,isGe"), "it is shorter than the shipped file"},
        Damage{"Sentence without English", kCsv + "Sentence2.csv", firstLineWith("id,Englisch,Japanese"),
               "it is shorter than the shipped file"},
        Damage{"FileName garbage", kCsv + "FileName.csv", replaceWith("\x89PNG\r\n\x1a\n"),
               "it is shorter than the shipped file"},
        Damage{"French hints damaged", kCsv + "Hint_French.csv", firstLineWith("id,text"),
               "it is shorter than the shipped file"}),
    testnames::by([](const Damage& d) { return d.what; }));

// The start reads only what it needs: a damaged shipped file of any other kind (the other scene
// files, the boards, the particle files, the pictures) leaves it going and the saves as they were;
// the screen that needs the file refuses it when it is read (tests/shell/shipped_damage_test.cpp).
TEST_F(Installation, AShippedFileTheStartDoesNotReadDoesNotStopIt) {
    const std::vector<std::string> startFiles = {"scenes/SplashScene.csb", "manifest.txt"};
    engine::Manifest manifest;
    manifest.read(readFile(resources / engine::Manifest::FILE_NAME));
    ASSERT_EQ(manifest.state(), engine::Manifest::State::SOUND) << manifest.why();
    size_t checked = 0;
    for (const engine::Manifest::Entry& entry : manifest.entries()) {
        const std::string file(entry.path);
        if (file.compare(0, kCsv.size(), kCsv) == 0 || file == "scenes/SplashScene.csb") continue;
        SCOPED_TRACE(file);
        const fs::path target = resources / file;
        const std::string bytes = readFile(target);
        const std::map<std::string, std::string> before = snapshot(data);
        truncate(target);
        Outcome run = play(script("start.txt", "wait 0.1\n"));
        writeFile(target, bytes);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(changed(before, snapshot(data)), std::vector<std::string>()) << "saved files changed";
        ++checked;
        if (HasFailure()) return;
    }
    // Every kind is among them.
    for (const char* kind : {".csb", ".plist", ".png"})
        EXPECT_TRUE(std::any_of(manifest.entries().begin(), manifest.entries().end(),
                                [&](const engine::Manifest::Entry& e) { return e.path.ends_with(kind); }))
            << kind;
    EXPECT_GT(checked, 100u);
    expectProgressKept();
}

// An installation that ships no hint table for a language: its manifest lists none.
TEST_F(Installation, ALanguageWithoutItsHintTablePlaysWithTheEnglishHints) {
    const std::string polish = kCsv + "Hint_Polish.csv";
    engine::Manifest manifest;
    manifest.read(readFile(resources / engine::Manifest::FILE_NAME));
    ASSERT_EQ(manifest.state(), engine::Manifest::State::SOUND) << manifest.why();
    std::vector<engine::Manifest::File> shipped;
    for (const engine::Manifest::Entry& e : manifest.entries())
        if (e.path != polish) shipped.push_back({std::string(e.path), e.size, e.hash});
    ASSERT_EQ(shipped.size() + 1, manifest.entries().size());
    writeFile(resources / engine::Manifest::FILE_NAME, engine::Manifest::write(shipped));
    fs::remove(resources / polish);
    Outcome run = play(script("kept.txt", kProgressKept), {"--lang", "Polish"});
    EXPECT_EQ(run.status, 0) << run.err;
}

// A shipped table that goes missing is damage, for a language as for the rest.
TEST_F(Installation, AShippedHintTableThatIsMissingStopsTheStart) {
    expectRefused(kCsv + "Hint_Polish.csv", removeIt, "it is missing", {}, false);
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
