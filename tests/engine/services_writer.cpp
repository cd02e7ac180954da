// The data folder's writer: hand-overs seen at once and written off the caller's thread, in their
// order, a busy writer's backlog as one step, a table and the store made durable together, groups,
// failures kept and caught up, a step cut short finished at the next start, leftovers removed.
#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "DiskFaults.h"
#include "engine/Director.h"
#include "engine/SaveWriter.h"
#include "services_fixture.h"

using engine::Files;
using engine::SaveWriter;
using engine::testing::DiskFaults;
using namespace services_test;

namespace {

using Rows = std::map<std::string, std::string>;

class WriterTest : public ServicesTest {
protected:
    void TearDown() override {
        Files::getInstance().setCommitHook(nullptr);
        Files::getInstance().setFailureInjection(0);
        DiskFaults::set(0);
        ServicesTest::TearDown();
    }
    static SaveWriter& writer() { return SaveWriter::getInstance(); }
    std::string dbPath() const { return data + "UserDefault.sqlite"; }

    /// The rows of a table of the store's database, read through a connection of the test's own
    /// (empty when there is no database or no such table).
    Rows onDisk(const char* table = "data") const {
        Rows rows;
        sqlite3* db = nullptr;
        if (fs::exists(dbPath()) && sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            const std::string sql = std::string("SELECT * FROM ") + table;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW)
                    rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                        std::string(static_cast<const char*>(sqlite3_column_blob(st, 1)), size_t(sqlite3_column_bytes(st, 1)));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return rows;
    }
    /// The database's change counter: one more for every transaction that wrote it.
    uint32_t changeCounter() const {
        const std::string header = slurp(dbPath()).substr(0, 28);
        uint32_t n = 0;
        for (size_t i = 24; i < header.size(); ++i) n = (n << 8) | static_cast<unsigned char>(header[i]);
        return n;
    }
    std::optional<std::string> file(const std::string& name) const {
        if (!fs::exists(data + name)) return std::nullopt;
        return slurp(data + name);
    }
};

/// Holds the writer in the middle of its file writes (once the temporary copy is synced, before
/// the rename) until opened, and records what each write was writing and what the store's
/// database held then.
class Gate {
public:
    struct Seen {
        std::string name, content;
        Rows store, staged;
    };
    explicit Gate(std::function<Rows(const char*)> onDisk) : _onDisk(std::move(onDisk)) {
        Files::getInstance().setCommitHook([this](const std::string& path) {
            Seen seen{fs::path(path).filename().string(), slurp(path + ".tmp"), _onDisk("data"), _onDisk("staged")};
            std::unique_lock<std::mutex> lock(_m);
            _seen.push_back(std::move(seen));
            _changed.notify_all();
            _changed.wait(lock, [&] { return _open; });
        });
    }
    ~Gate() {
        open();
        Files::getInstance().setCommitHook(nullptr);
    }
    /// Waits until the writer is held at its n-th file write; false after two seconds.
    bool waitForWrite(size_t n) {
        std::unique_lock<std::mutex> lock(_m);
        return _changed.wait_for(lock, std::chrono::seconds(2), [&] { return _seen.size() >= n; });
    }
    void open() {
        std::lock_guard<std::mutex> lock(_m);
        _open = true;
        _changed.notify_all();
    }
    std::vector<Seen> seen() {
        std::lock_guard<std::mutex> lock(_m);
        return _seen;
    }

private:
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::function<Rows(const char*)> _onDisk;
    std::mutex _m;
    std::condition_variable _changed;
    bool _open = false;
    std::vector<Seen> _seen;
};

TEST_F(WriterTest, WhatIsHandedWhileTheWriterIsBusyIsOneStepCommittedBeforeItsFilesArePut) {
    Gate gate([this](const char* table) { return onDisk(table); });
    writer().writeFile("Item.csv", "items 1");
    ASSERT_TRUE(gate.waitForWrite(1)) << "the writer never wrote";
    const long stepsBefore = writer().counts().steps;

    // While the writer is held in its first write, the game goes on handing over.
    writer().changeStore({{"time", "10"}});
    writer().writeFile("Item.csv", "items 2");
    writer().writeFile("Condition.csv", "conditions 2");
    writer().changeStore({{"time", "11"}, {"touch", "3"}});
    EXPECT_EQ(writer().pendingContent("Item.csv"), "items 2") << "a reader sees the latest at once";
    EXPECT_EQ(writer().pendingContent("Condition.csv"), "conditions 2");
    std::string time;
    ASSERT_TRUE(writer().storeValue("time", time));
    EXPECT_EQ(time, "11");
    EXPECT_EQ(file("Item.csv"), std::nullopt);

    gate.open();
    ASSERT_TRUE(writer().flush());
    EXPECT_EQ(writer().counts().steps, stepsBefore + 2) << "the held step, then the backlog as one";
    EXPECT_EQ(writer().pendingContent("Item.csv"), std::nullopt);

    // The first content, then each file once with its latest; when the step's files were put, the
    // store held the step's values already and the database held both files' new content.
    const std::vector<Gate::Seen> seen = gate.seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].name, "Item.csv");
    EXPECT_EQ(seen[0].content, "items 1");
    EXPECT_TRUE(seen[0].store.empty());
    for (size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(seen[i].name);
        EXPECT_EQ(seen[i].content, seen[i].name == "Item.csv" ? "items 2" : "conditions 2");
        EXPECT_EQ(seen[i].store, (Rows{{"time", "11"}, {"touch", "3"}}));
        EXPECT_EQ(seen[i].staged, (Rows{{"Condition.csv", "conditions 2"}, {"Item.csv", "items 2"}}));
    }
    EXPECT_EQ(file("Item.csv"), "items 2");
    EXPECT_EQ(file("Condition.csv"), "conditions 2");
    EXPECT_EQ(onDisk(), (Rows{{"time", "11"}, {"touch", "3"}}));
    EXPECT_TRUE(onDisk("staged").empty()) << "the staged copies go once the files are in place";
    EXPECT_EQ(listing(data), (std::vector<std::string>{"Condition.csv", "Item.csv", "UserDefault.sqlite"}));
}

TEST_F(WriterTest, AGroupReachesTheWriterWholeAtItsEnd) {
    const long stepsBefore = writer().counts().steps;
    {
        SaveWriter::Group group;
        writer().writeFile("Item.csv", "items");
        writer().changeStore({{"hint", "2"}});
        {
            SaveWriter::Group inner;
            writer().writeFile("Hint_English.csv", "hints");
        }
        EXPECT_TRUE(writer().inGroup());
        // Time enough for a writer that took it to have written it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(file("Item.csv"), std::nullopt);
        EXPECT_EQ(file("Hint_English.csv"), std::nullopt);
        EXPECT_TRUE(onDisk().empty());
        EXPECT_EQ(writer().pendingContent("Item.csv"), "items");
    }
    EXPECT_FALSE(writer().inGroup());
    ASSERT_TRUE(writer().flush());
    EXPECT_EQ(writer().counts().steps, stepsBefore + 1);
    EXPECT_EQ(file("Item.csv"), "items");
    EXPECT_EQ(file("Hint_English.csv"), "hints");
    EXPECT_EQ(onDisk(), (Rows{{"hint", "2"}}));
}

// A fresh folder gets its database from the first step: the table and the first values in one
// transaction, not one to make the table and another for the values.
TEST_F(WriterTest, AFreshFolderGetsItsStoreInOneTransaction) {
    writer().ready();
    EXPECT_FALSE(fs::exists(dbPath())) << "opening a fresh folder writes nothing";
    writer().changeStore({{"initialSetting", "true"}, {"isVib", "true"}, {"se", "100"}, {"bgm", "100"}});
    ASSERT_TRUE(writer().flush());
    EXPECT_EQ(changeCounter(), 1u);
    EXPECT_EQ(onDisk().size(), 4u);
}

TEST_F(WriterTest, AFailingStepIsKeptToldOnceAndCaughtUpWhenWritesGoThrough) {
    writer().setRetryDelays(0.002, 0.01);
    std::vector<std::string> told;
    writer().setFailureListener([&](const std::string& why) { told.push_back(why); });

    struct Case {
        const char* what;
        int error;
        std::string reason;
    } cases[] = {{"a full disk", ENOSPC, "database or disk is full"},
                 {"a folder that cannot be written", EROFS, "unable to open database file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writer().writeFile("Item.csv", "before");
        writer().writeFile("Condition.csv", "before");
        ASSERT_TRUE(writer().flush());
        driver->advanceFrames(30);
        const double handedAt = engine::Director::getInstance().getTotalTime();
        logs.clear();
        DiskFaults::set(c.error);
        writer().changeStore({{"time", "1"}});
        writer().writeFile("Item.csv", "during");
        EXPECT_FALSE(writer().flush());
        EXPECT_TRUE(writer().isFailing());
        EXPECT_FALSE(writer().status().saved);
        EXPECT_DOUBLE_EQ(writer().status().unsavedSince, handedAt);
        EXPECT_NE(writer().status().why.find(c.reason), std::string::npos) << writer().status().why;
        // More changes while it fails: kept with the failed step.
        driver->advanceFrames(2);
        writer().changeStore({{"time", "2"}});
        writer().writeFile("Condition.csv", "also during");
        EXPECT_FALSE(writer().flush());
        EXPECT_EQ(file("Item.csv"), "before");
        EXPECT_EQ(file("Condition.csv"), "before");
        EXPECT_EQ(logs.count("SaveWriter: progress cannot be saved"), 1u) << "said once while it lasts";

        // Writes go through again: the writer catches up by itself, without being waited for.
        DiskFaults::set(0);
        for (int i = 0; i < 400 && writer().isFailing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(writer().isFailing());
        EXPECT_TRUE(writer().status().saved);
        EXPECT_EQ(file("Item.csv"), "during");
        EXPECT_EQ(file("Condition.csv"), "also during");
        EXPECT_EQ(onDisk().at("time"), "2");
        EXPECT_TRUE(logs.contains("progress is saved again"));
    }
    // The player is told once a session, at the start of a frame on the main thread.
    driver->advanceFrames(1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("database or disk is full"), std::string::npos) << told[0];
}

TEST_F(WriterTest, WhatCannotBeWrittenByTheEndOfTheSessionIsToldAsLost) {
    writer().changeStore({{"time", "5"}});
    ASSERT_TRUE(writer().flush());
    DiskFaults::set(ENOSPC);
    driver->advanceFrames(60);
    const double handedAt = engine::Director::getInstance().getTotalTime();
    ASSERT_GT(handedAt, 0.9);
    writer().changeStore({{"time", "6"}});
    logs.clear();
    writer().close();
    DiskFaults::set(0);
    char since[64];
    std::snprintf(since, sizeof since, "progress not saved since %.2f s of game time", handedAt);
    EXPECT_TRUE(logs.contains(since));
    EXPECT_FALSE(writer().status().saved);
    EXPECT_DOUBLE_EQ(writer().status().unsavedSince, handedAt);
    EXPECT_EQ(onDisk().at("time"), "5");
    // The next session reads what reached the disk.
    std::string time;
    ASSERT_TRUE(writer().storeValue("time", time));
    EXPECT_EQ(time, "5");
}

// Killed (here: failed) between the step's commit and its files: the step is in the database, and
// the next start puts it in place before anything reads the folder.
TEST_F(WriterTest, AStepCutShortBetweenItsCommitAndItsFilesIsFinishedAtTheNextStart) {
    writer().writeFile("Item.csv", "old items");
    writer().writeFile("Condition.csv", "old conditions");
    ASSERT_TRUE(writer().flush());
    Files::getInstance().setFailureInjection(2);
    {
        SaveWriter::Group group;
        writer().writeFile("Item.csv", "new items");
        writer().writeFile("Condition.csv", "new conditions");
        writer().changeStore({{"time", "7"}});
    }
    EXPECT_FALSE(writer().flush());
    logs.clear();
    writer().close();
    EXPECT_TRUE(logs.contains("the next start puts it in place"));
    EXPECT_FALSE(logs.contains("are lost"));
    EXPECT_TRUE(writer().status().saved) << "nothing is lost";
    Files::getInstance().setFailureInjection(0);
    EXPECT_EQ(file("Item.csv"), "old items");
    EXPECT_EQ(onDisk().at("time"), "7");
    EXPECT_EQ(onDisk("staged").size(), 2u);

    // The next start: readers see the step's content at once; the writer puts it in place.
    logs.clear();
    writer().ready();
    EXPECT_TRUE(logs.contains("found a save that was cut short"));
    EXPECT_EQ(writer().pendingContent("Item.csv"), "new items");
    EXPECT_EQ(writer().pendingContent("Condition.csv"), "new conditions");
    ASSERT_TRUE(writer().flush());
    EXPECT_EQ(file("Item.csv"), "new items");
    EXPECT_EQ(file("Condition.csv"), "new conditions");
    EXPECT_TRUE(onDisk("staged").empty());
    EXPECT_FALSE(fs::exists(data + "Item.csv.tmp"));
}

TEST_F(WriterTest, LeftoverTemporaryCopiesAreRemovedAtTheStart) {
    put("data/Item.csv", "items");
    put("data/Item.csv.tmp", "half a table");
    put("data/Hint_English.csv.tmp", "");
    put("data/notes.txt", "not ours to touch");
    fs::create_directories(data + "folder.tmp");
    logs.clear();
    writer().ready();
    EXPECT_EQ(listing(data), (std::vector<std::string>{"Item.csv", "folder.tmp", "notes.txt"}));
    EXPECT_TRUE(logs.contains("removed " + data + "Item.csv.tmp"));
    EXPECT_TRUE(logs.contains("removed " + data + "Hint_English.csv.tmp"));
    EXPECT_EQ(slurp(data + "Item.csv"), "items");
}

TEST_F(WriterTest, AnotherWritableFolderIsServedOnceTheOldOneIsWritten) {
    writer().writeFile("Item.csv", "first folder");
    Files::getInstance().setWritablePath(dir + "/second");
    writer().writeFile("Item.csv", "second folder");
    ASSERT_TRUE(writer().flush());
    EXPECT_EQ(slurp(data + "Item.csv"), "first folder");
    EXPECT_EQ(slurp(dir + "/second/Item.csv"), "second folder");
}

}  // namespace
