// Saving as a player meets it, with the data folder's writer: a disk that is full for a while or
// for good, a folder that cannot be written, damaged saved copies, and a frame that never syncs.
// Each run plays the first run of the story (or a part of it) and reads the folder as the next
// start reads it; a reference run records every state the game passes through.
//
// The full and read-only disks come from the test disk of engine/testing (DiskFaults.h), so these
// tests always run; where mounting works (root), a small tmpfs that is really full or read-only is
// played on too.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include "DiskFaults.h"
#include "GameSession.h"
#include "SavedState.h"
#include "ScriptReader.h"
#include "Common/CsvData.h"
#include "engine/Director.h"
#include "engine/SaveWriter.h"

namespace {

using e2e::GameSession;
using engine::SaveWriter;
using engine::testing::DiskFaults;
using namespace e2e::saved;

const std::string kFirstRun = std::string(VV_SOURCE_DIR) + "/tests/scenarios/story_first_run.txt";
const std::string kSecondRun = std::string(VV_SOURCE_DIR) + "/tests/scenarios/story_second_run.txt";

scenario::Script script(const std::string& path) {
    scenario::Script s = scenario::readScript(readFile(path));
    EXPECT_TRUE(s.ok()) << path;
    return s;
}

fs::path makeFolder(const char* what) {
    std::string pattern = (fs::temp_directory_path() / (std::string("vv-saving-") + what + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

/// Plays the commands from..to of the script in the session; before each command, before(i) runs.
/// False (a test failure naming the line) when a command fails.
bool playRange(GameSession& session, const scenario::Script& s, size_t from, size_t to,
               const std::function<void(size_t)>& before = nullptr) {
    for (size_t i = from; i < to && i < s.commands.size(); ++i) {
        if (before) before(i);
        std::string error;
        if (!session.play(s.commands[i], error)) {
            ADD_FAILURE() << "line " << s.commands[i].line << ": " << scenario::describe(s.commands[i]) << ": " << error;
            return false;
        }
    }
    return true;
}

/// Every state the first run passes through, as the next start would read the folder after each
/// hand-over to the writer; recorded once for the whole test program.
const std::vector<FolderState>& firstRunStates() {
    static const std::vector<FolderState> states = [] {
        std::vector<FolderState> out;
        const fs::path root = makeFolder("reference");
        const fs::path dir = root / "data";
        fs::create_directories(dir);
        std::string problem;
        out.push_back(readAsNextStart(dir, root / "scratch", problem));
        SaveWriter::getInstance().setHandOverHook([&] {
            SaveWriter::getInstance().flush();
            out.push_back(readAsNextStart(dir, root / "scratch", problem));
        });
        {
            HeadlessGame::Options options;
            options.dataDir = dir.string();
            GameSession session(options);
            const scenario::Script s = script(kFirstRun);
            playRange(session, s, 0, s.commands.size());
        }
        SaveWriter::getInstance().setHandOverHook(nullptr);
        EXPECT_TRUE(problem.empty()) << problem;
        std::error_code ec;
        fs::remove_all(root, ec);
        return out;
    }();
    return states;
}

/// The last index of the states at which the folder's state occurs; -1 when it is none of them.
long lastStateOf(const FolderState& state) {
    const std::vector<FolderState>& states = firstRunStates();
    for (long i = static_cast<long>(states.size()) - 1; i >= 0; --i)
        if (states[static_cast<size_t>(i)] == state) return i;
    return -1;
}

/// A file's size with its first and last 64 KiB: enough to tell it from another without reading
/// a huge one whole.
struct Fingerprint {
    uintmax_t size = 0;
    std::string head, tail;
    bool operator==(const Fingerprint& o) const { return size == o.size && head == o.head && tail == o.tail; }
};

Fingerprint fingerprint(const fs::path& path) {
    Fingerprint f;
    std::error_code ec;
    f.size = fs::file_size(path, ec);
    if (ec) return f;
    std::ifstream in(path, std::ios::binary);
    const size_t part = 64 * 1024;
    f.head.resize(std::min<uintmax_t>(part, f.size));
    in.read(f.head.data(), static_cast<std::streamsize>(f.head.size()));
    f.tail.resize(std::min<uintmax_t>(part, f.size));
    in.seekg(static_cast<std::streamoff>(f.size - f.tail.size()));
    in.read(f.tail.data(), static_cast<std::streamsize>(f.tail.size()));
    return f;
}

class SavingTest : public ::testing::Test {
protected:
    fs::path root, dir;
    void SetUp() override {
        ASSERT_GT(firstRunStates().size(), 100u);
        DiskFaults::set(0);
        root = makeFolder("run");
        ASSERT_FALSE(root.empty());
        dir = root / "data";
        fs::create_directories(dir);
    }
    void TearDown() override {
        DiskFaults::set(0);
        SaveWriter::getInstance().setHandOverHook(nullptr);
        if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
        if (HasFailure()) {
            std::printf("saving test: the folder is kept in %s\n", root.c_str());
            return;
        }
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    HeadlessGame::Options options() const {
        HeadlessGame::Options o;
        o.dataDir = dir.string();
        return o;
    }
    FolderState folder() {
        std::string problem;
        FolderState state = readAsNextStart(dir, root / "scratch", problem);
        EXPECT_TRUE(problem.empty()) << problem;
        return state;
    }
    /// A small tmpfs on the data folder; false (the test says why and skips) where mounting is
    /// not allowed.
    bool mountTmpfs(const char* size) {
        const std::string options = std::string("size=") + size + ",mode=0755";
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            std::printf("saving test: cannot mount a tmpfs here (%s): the test disk plays its part\n",
                        std::strerror(errno));
            return false;
        }
        mounted = true;
        return true;
    }
    /// Fills the data folder's file system with one file, leaving about `room` bytes.
    void fill(size_t room) {
        const std::string chunk(4096, 'f');
        FILE* filler = std::fopen((dir / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        while (std::fwrite(chunk.data(), 1, chunk.size(), filler) == chunk.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
        if (room > 0) fs::resize_file(dir / "filler", fs::file_size(dir / "filler") > room ? fs::file_size(dir / "filler") - room : 0);
    }
    bool mounted = false;
};

// A full disk for a while, as the player goes on playing: the changes are kept and, once there is
// room again, the folder catches up with the latest state; the second run of the story then
// plays on it.
TEST_F(SavingTest, AFullDiskForAWhileEndsWithTheFolderOfARunThatNeverFailed) {
    const scenario::Script first = script(kFirstRun);
    struct Case {
        const char* what;
        size_t from, to;  // the commands the disk is full for
    } cases[] = {{"from the title to the field", 2, 60}, {"through the middle of the story", 150, 420}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir);
        engine::LogCapture log;
        {
            GameSession session(options());
            SaveWriter::getInstance().setRetryDelays(0.001, 0.01);
            ASSERT_TRUE(playRange(session, first, 0, first.commands.size(), [&](size_t i) {
                if (i == c.from) DiskFaults::set(ENOSPC);
                if (i == c.to) DiskFaults::set(0);
            }));
        }
        EXPECT_TRUE(SaveWriter::getInstance().status().saved) << SaveWriter::getInstance().status().why;
        EXPECT_TRUE(folder() == firstRunStates().back()) << describe(folder());
        EXPECT_EQ(log.count("SaveWriter: progress cannot be saved"), 1u);
        EXPECT_EQ(log.count("messageBox: ViradiVizi: Your progress cannot be saved."), 1u) << "the player is told once";
        EXPECT_TRUE(log.contains("progress is saved again"));
    }
    GameSession second(options());
    const scenario::Script s = script(kSecondRun);
    EXPECT_TRUE(playRange(second, s, 0, s.commands.size()));
}

// A disk that stays full: the folder keeps the last state that could be written, tables and store
// together, and the session ends saying since when progress was not saved.
TEST_F(SavingTest, ADiskThatStaysFullKeepsTheLastStateThatCouldBeWritten) {
    const scenario::Script first = script(kFirstRun);
    long handedWhenFull = -1;
    long handed = 0;
    SaveWriter::getInstance().setHandOverHook([&] { ++handed; });
    engine::LogCapture log;
    {
        GameSession session(options());
        SaveWriter::getInstance().setRetryDelays(0.001, 0.01);
        ASSERT_TRUE(playRange(session, first, 0, first.commands.size(), [&](size_t i) {
            if (i != 300) return;
            handedWhenFull = handed;
            DiskFaults::set(ENOSPC);
        }));
    }
    const SaveWriter::Status status = SaveWriter::getInstance().status();
    EXPECT_FALSE(status.saved);
    EXPECT_GT(status.unsavedSince, 0);
    EXPECT_NE(status.why.find("full"), std::string::npos) << status.why;
    DiskFaults::set(0);
    const long at = lastStateOf(folder());
    EXPECT_GE(at, 0) << "the folder is no state the game passed through: " << describe(folder());
    EXPECT_LE(at, handedWhenFull);
    EXPECT_EQ(log.count("messageBox: ViradiVizi: Your progress cannot be saved."), 1u);
    EXPECT_TRUE(log.contains("progress not saved since"));
}

// The same on a file system that really is full, where mounting one is allowed: full for a while
// (the filler goes away in the middle of the story), and with only 32 KiB free all along.
TEST_F(SavingTest, ARealFullDiskIsCaughtUpOrKeepsOneState) {
    if (!mountTmpfs("256k")) GTEST_SKIP() << "no tmpfs";
    const scenario::Script first = script(kFirstRun);
    fill(0);
    engine::LogCapture log;
    {
        GameSession session(options());
        SaveWriter::getInstance().setRetryDelays(0.001, 0.01);
        ASSERT_TRUE(playRange(session, first, 0, first.commands.size(), [&](size_t i) {
            if (i == 200) fs::remove(dir / "filler");
        }));
    }
    EXPECT_TRUE(SaveWriter::getInstance().status().saved) << SaveWriter::getInstance().status().why;
    EXPECT_TRUE(log.contains("No space left on device") || log.contains("database or disk is full"))
        << "the disk was full";
    EXPECT_TRUE(log.contains("SaveWriter: progress is saved again"));
    fs::remove(dir / "filler");
    EXPECT_TRUE(folder() == firstRunStates().back()) << describe(folder());
    {
        GameSession second(options());
        const scenario::Script s = script(kSecondRun);
        EXPECT_TRUE(playRange(second, s, 0, s.commands.size()));
    }

    // 32 KiB free from the start.
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    fill(32 * 1024);
    {
        GameSession session(options());
        SaveWriter::getInstance().setRetryDelays(0.001, 0.01);
        ASSERT_TRUE(playRange(session, first, 0, first.commands.size()));
    }
    std::printf("saving test: with 32 KiB free the first run %s\n",
                SaveWriter::getInstance().status().saved ? "was saved to its end"
                                                         : ("stopped saving: " + SaveWriter::getInstance().status().why).c_str());
    fs::remove(dir / "filler");
    const long at = lastStateOf(folder());
    EXPECT_GE(at, 0) << "the folder is no state the game passed through: " << describe(folder());
    if (SaveWriter::getInstance().status().saved) {
        EXPECT_EQ(at, static_cast<long>(firstRunStates().size()) - 1);
    }
}

// A folder that cannot be written: the game plays on from what the folder holds, the folder stays
// byte for byte as it was, and the session says so.
TEST_F(SavingTest, AFolderThatCannotBeWrittenStaysAsItWasAndTheGamePlaysOn) {
    // The play-through of the kill test up to its restart: the toolbox opened, the scoop got.
    const scenario::Script playThrough = script(std::string(VV_SOURCE_DIR) + "/tests/e2e/kill_play_through.txt");
    size_t restartAt = 0;
    while (restartAt < playThrough.commands.size() && playThrough.commands[restartAt].name != "restart") ++restartAt;
    ASSERT_LT(restartAt, playThrough.commands.size());
    {
        GameSession session(options());
        ASSERT_TRUE(playRange(session, playThrough, 0, restartAt));
    }
    ASSERT_TRUE(SaveWriter::getInstance().status().saved);
    const FolderState before = folder();
    ASSERT_FALSE(before.tables.empty());

    struct Case {
        const char* what;
        std::function<bool()> lock;
        std::function<void()> unlock;
    } cases[] = {
        {"the test disk", [] { DiskFaults::set(EROFS); return true; }, [] { DiskFaults::set(0); }},
        {"a read-only tmpfs",
         [this] {
             // The folder's files on a tmpfs of their own, remounted read-only.
             const fs::path keep = root / "keep";
             fs::create_directories(keep);
             for (const fs::directory_entry& e : fs::directory_iterator(dir)) fs::copy(e.path(), keep / e.path().filename());
             if (!mountTmpfs("1m")) return false;
             for (const fs::directory_entry& e : fs::directory_iterator(keep)) fs::copy(e.path(), dir / e.path().filename());
             return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         [this] {
             ::umount2(dir.c_str(), MNT_DETACH);
             mounted = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.lock()) {
            std::printf("saving test: %s cannot be made here\n", c.what);
            c.unlock();
            continue;
        }
        engine::LogCapture log;
        {
            GameSession session(options());
            SaveWriter::getInstance().setRetryDelays(0.001, 0.01);
            // The start finds the progress the folder holds and plays on; the back button saves.
            EXPECT_TRUE(session.playLines("wait 3.5\nexpect scene TitleScene\nwait 8\ntap fade\nwait 9.5\n"
                                          "expect scene GameScene\nwait 2.5\nexpect view HomeLayer\n"
                                          "expect item 1006 got\nexpect condition 2016 done\nright\nwait 0.6\n"
                                          "tap @view/right/mat\nexpect view PicnicView\nback\nwait 0.3\n"
                                          "expect view HomeLayer\nbackground\nwait 1\nforeground\n"));
        }
        const SaveWriter::Status status = SaveWriter::getInstance().status();
        EXPECT_FALSE(status.saved);
        EXPECT_FALSE(status.why.empty());
        EXPECT_EQ(log.count("messageBox: ViradiVizi: Your progress cannot be saved."), 1u);
        EXPECT_TRUE(folder() == before) << describe(folder());
        c.unlock();
        EXPECT_TRUE(folder() == before) << "the folder itself";
    }
}

// Every durable write is made by the writer's thread: the frame, and this test's thread that runs
// it, never sync.
TEST_F(SavingTest, NoDurableWriteIsMadeOnTheFrameThread) {
    const scenario::Script first = script(kFirstRun);
    DiskFaults::forgetSyncs();
    {
        GameSession session(options());
        ASSERT_TRUE(playRange(session, first, 0, first.commands.size()));
        session.game().background();
        session.game().foreground();
    }
    const std::map<std::thread::id, long> syncs = DiskFaults::syncingThreads();
    long total = 0;
    for (const auto& [thread, n] : syncs) total += n;
    EXPECT_GT(total, 20) << "the run made no durable write";
    EXPECT_EQ(syncs.count(std::this_thread::get_id()), 0u) << "the frame's thread synced";
}

// A saved copy that is damaged (garbage after its rows, cut short, empty, in another encoding,
// far too large) is set aside, byte for byte, and the default copy read; the rest of the save is
// kept; the damaged bytes are never written back.
TEST_F(SavingTest, ADamagedSavedCopyIsSetAsideAndTheRestOfTheSaveKept) {
    const scenario::Script first = script(kFirstRun);
    // The first run up to the toolbox's scoop in the hand: conditions 2015 and 2016 done, item
    // 1006 got.
    size_t upTo = 0;
    for (size_t i = 0; i < first.commands.size(); ++i)
        if (scenario::describe(first.commands[i]) == "expect item 1006 got") upTo = i + 1;
    ASSERT_GT(upTo, 0u);
    {
        GameSession session(options());
        ASSERT_TRUE(playRange(session, first, 0, upTo));
    }
    const fs::path saved = root / "saved";
    fs::copy(dir, saved);
    const std::string items = readFile(saved / "Item.csv"), conditions = readFile(saved / "Condition.csv");

    struct Case {
        const char* what;
        std::string file;
        std::function<void(const fs::path&)> damage;
        const char* reason;
    } cases[] = {
        {"a line of garbage after the rows", "Item.csv",
         [&](const fs::path& p) { std::ofstream(p, std::ios::app) << "\nzzzz garbage"; }, "cells where the table has"},
        {"binary garbage after the rows", "Item.csv",
         [&](const fs::path& p) { std::ofstream(p, std::ios::app | std::ios::binary) << std::string("\x01\xff\x00\x7f", 4); },
         "control byte"},
        {"64 MiB of garbage after the rows", "Item.csv",
         [&](const fs::path& p) {
             std::ofstream out(p, std::ios::app | std::ios::binary);
             const std::string chunk(1 << 20, 'g');
             for (int i = 0; i < 64; ++i) out << chunk;
         },
         "more than a saved table can be"},
        {"cut in the middle", "Item.csv", [&](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); },
         "fewer rows than the default copy"},
        {"cut inside its last row", "Condition.csv",
         [&](const fs::path& p) { fs::resize_file(p, readFile(p).rfind('\n') + 6); }, "cells where the table has"},
        {"empty", "Item.csv", [&](const fs::path& p) { fs::resize_file(p, 0); }, "it is empty"},
        {"Latin-1 instead of UTF-8", "Item.csv",
         [&](const fs::path& p) {
             std::string bytes = readFile(p);
             bytes.replace(bytes.find("\n1001"), 1, "\n\xe9");  // a lone Latin-1 e-acute
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
         },
         "not UTF-8 text"},
        {"UTF-16", "Item.csv",
         [&](const fs::path& p) {
             std::string bytes = readFile(p), wide = "\xff\xfe";
             for (char ch : bytes) wide += std::string(1, ch) + '\0';
             std::ofstream(p, std::ios::binary | std::ios::trunc) << wide;
         },
         "not UTF-8 text"},
        {"huge (a sparse file of 1 GiB)", "Item.csv",
         [&](const fs::path& p) { fs::resize_file(p, 1ull << 30); }, "more than a saved table can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::copy(saved, dir);
        c.damage(dir / c.file);
        const Fingerprint damaged = fingerprint(dir / c.file);
        const std::string kept = c.file == "Item.csv" ? "Condition.csv" : "Item.csv";
        const std::string keptBytes = c.file == "Item.csv" ? conditions : items;
        engine::LogCapture log;
        {
            GameSession session(options());
            // What the player sees: the damaged table's progress starts again, the rest is there.
            EXPECT_TRUE(session.playLines(c.file == "Item.csv"
                                              ? "wait 3.5\nexpect scene TitleScene\nexpect item 1006 none\n"
                                                "expect condition 2015 done\nexpect condition 2016 done\n"
                                              : "wait 3.5\nexpect scene TitleScene\nexpect item 1006 got\n"
                                                "expect condition 2015 open\n"));
            session.game().background();
        }
        EXPECT_TRUE(log.contains("the saved copy of " + c.file + " does not fit the table"));
        EXPECT_TRUE(log.contains(c.reason)) << "the reason is told";
        EXPECT_TRUE(fingerprint(dir / (c.file + ".bad")) == damaged) << "set aside as it was";
        EXPECT_EQ(readFile(dir / kept), keptBytes) << "the rest of the save is kept";
        // Never written back: what the session saved reads at the next start without a word.
        EXPECT_FALSE(fingerprint(dir / c.file) == damaged);
        EXPECT_LT(fs::file_size(dir / c.file), CsvData::SAVED_COPY_LIMIT);
        engine::LogCapture next;
        {
            GameSession session(options());
            EXPECT_TRUE(session.playLines(c.file == "Item.csv" ? "wait 3.5\nexpect item 1006 none\n"
                                                               : "wait 3.5\nexpect condition 2015 open\n"));
        }
        EXPECT_FALSE(next.contains("does not fit the table"));
        fs::remove(dir / (c.file + ".bad"));
    }
}

}  // namespace
