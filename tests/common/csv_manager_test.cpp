// The registry of progress tables: one table per file name, saving, and the saved copies that
// survive a failed write or do not fit their table.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "CsvTestSupport.h"
#include "engine/Log.h"

using Strings = std::vector<std::string>;


// Drives the table registry through whole sessions: a test lays down default copies, reads and
// edits tables through CsvManager, saves them, and then looks at the files or at what the next
// session reads. The session boundary is restart(), after which the registry has to be fetched
// again and tables come from disk, from the saved copy if it fits and otherwise from the default.
// Failed writes are observed through SaveWriter, whose flush() reports whether the pending content
// got out. The later tests compare file identity as well as bytes, to tell a table that was
// skipped from one rewritten with the same content.
class CsvManagerTest : public CsvTest {};

namespace {
// Has no byte order mark, a plain \n between lines and none after the last. That is the form
// save() writes, so saved files can be compared with such strings byte for byte.
const std::string kItems = "id,isGet,isUse,name\n1001,0,0,Coin\n1002,0,0,Key\n1003,0,0,Rope";
const std::string kConditions = "id,isComplate,name\n2001,0,Tutorial\n2002,0,Door";
const std::string kHints = "id,text,conditionId,conditionKey,isOpen\n3000,Look,2001,isComplate,0";
}  // namespace

TEST_F(CsvManagerTest, RegistryHandsOutOneTablePerName) {
    writeDefault("Item.csv", kItems);
    CsvManager* registry = CsvManager::getInstance();
    ASSERT_EQ(registry, CsvManager::getInstance());
    CsvData* first = registry->getCsvData("Item.csv");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(registry->getCsvData("Item.csv"), first);
    // Edited through the pointer and read back through the registry, which works only if both
    // reach the same table rather than a copy.
    first->setValue("1002", "isGet", "1");
    EXPECT_EQ(registry->getCsvData("Item.csv")->getValue("1002", "isGet"), "1");

    EXPECT_TRUE(registry->setValue("Item.csv", "1003", "isUse", "1"));
    EXPECT_TRUE(registry->addValue("Item.csv", {"1004", "0", "0", "Bag"}));
    EXPECT_TRUE(registry->removeValue("Item.csv", "1001"));
    // From 1001, 1002, 1003, adding 1004 and removing 1001 leaves these three. The new row goes
    // last, and the pointer taken before the edits sees them all.
    EXPECT_EQ(first->getValues("id"), (Strings{"1002", "1003", "1004"}));
    EXPECT_EQ(first->getValue("1003", "isUse"), "1");
    // The table lives in the registry, not in the release pool.
    driver->advanceFrames(2);
    EXPECT_EQ(registry->getCsvData("Item.csv"), first);
}

TEST_F(CsvManagerTest, EditsReachTheDiskOnlyThroughSave) {
    writeDefault("Item.csv", kItems);
    CsvManager::getInstance()->setValue("Item.csv", "1001", "isGet", "1");
    restart();
    // The edit was never saved, so the new session falls back to the default's 0.
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getValue("1001", "isGet"), "0");

    // The restart dropped the first edit, so it has to be made again before the save.
    CsvManager::getInstance()->setValue("Item.csv", "1001", "isGet", "1");
    ASSERT_TRUE(CsvManager::getInstance()->save("Item.csv"));
    restart();
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getValue("1001", "isGet"), "1");
}

TEST_F(CsvManagerTest, SaveOfATableNotYetHeldReadsItFirst) {
    // The byte order mark, the \r\n line ends and the final line break are all absent from
    // kConditions, so the match below shows that save() both loads the table and writes it in its
    // own form.
    writeDefault("Condition.csv", "\xEF\xBB\xBF" "id,isComplate,name\r\n2001,0,Tutorial\r\n2002,0,Door\r\n");
    ASSERT_TRUE(CsvManager::getInstance()->save("Condition.csv"));
    EXPECT_EQ(readSaved("Condition.csv"), kConditions);
}

TEST_F(CsvManagerTest, SaveAllWritesEveryHeldTable) {
    writeDefault("Item.csv", kItems);
    writeDefault("Condition.csv", kConditions);
    writeDefault("Hint_English.csv", kHints);
    writeDefault("Other.csv", "id,x\n1,0");
    CsvManager* registry = CsvManager::getInstance();

    // Nothing held: nothing written.
    EXPECT_TRUE(registry->saveAll());
    // Looks at the extension only, so other files in the writable folder do not matter here.
    for (const auto& entry : std::filesystem::directory_iterator(files().getWritablePath())) {
        EXPECT_NE(entry.path().extension(), ".csv") << entry.path();
    }

    // None of these tables was asked for before: setValue() itself makes the registry read and
    // hold them, which is what puts them within reach of saveAll().
    registry->setValue("Item.csv", "1002", "isGet", "1");
    registry->setValue("Condition.csv", "2001", "isComplate", "1");
    registry->setValue("Hint_English.csv", "3000", "isOpen", "1");
    EXPECT_TRUE(registry->saveAll());
    EXPECT_EQ(readSaved("Item.csv"), "id,isGet,isUse,name\n1001,0,0,Coin\n1002,1,0,Key\n1003,0,0,Rope");
    EXPECT_EQ(readSaved("Condition.csv"), "id,isComplate,name\n2001,1,Tutorial\n2002,0,Door");
    EXPECT_EQ(readSaved("Hint_English.csv"),
              "id,text,conditionId,conditionKey,isOpen\n3000,Look,2001,isComplate,1");
    // Other.csv has a default copy but was never requested, so it is not held and saveAll() leaves
    // it alone.
    EXPECT_FALSE(readSaved("Other.csv").has_value());
}

TEST_F(CsvManagerTest, RefusedNamesAreNotFound) {
    CsvManager* registry = CsvManager::getInstance();
    ::testing::internal::CaptureStdout();
    // A name that leads out of the folder or into a subfolder gives no table, and the editing
    // calls below report false for the same kind of name.
    EXPECT_EQ(registry->getCsvData("../Item.csv"), nullptr);
    EXPECT_FALSE(registry->save("../Item.csv"));
    EXPECT_FALSE(registry->addValue("a/b.csv", {"1"}));
    EXPECT_FALSE(registry->setValue("..", "1", "x", "y"));
    EXPECT_FALSE(registry->removeValue("c\\d.csv", "1"));
    // This call also ends the capture, so it has to come before the checks for their failure
    // messages to reach the console.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("保存できませんでした。 NotFound fileName = ../Item.csv\n"), std::string::npos);
    EXPECT_NE(printed.find("追加できませんでした。 NotFound fileName = a/b.csv\n"), std::string::npos);
    EXPECT_NE(printed.find("更新できませんでした。 NotFound fileName = ..\n"), std::string::npos);
    // Unlike the other three operations, a refused removal prints no message with the file name.
    EXPECT_EQ(printed.find("c\\d.csv"), std::string::npos);
    // The refused names left nothing behind in the registry that could make a full save fail.
    EXPECT_TRUE(registry->saveAll());
}

TEST_F(CsvManagerTest, FailedWriteKeepsTheOldSavedCopy) {
    writeDefault("Item.csv", kItems);
    writeDefault("Condition.csv", kConditions);
    CsvManager* registry = CsvManager::getInstance();
    registry->setValue("Item.csv", "1001", "isGet", "1");
    // Only read, so that the registry holds a second, unchanged table during the saves that
    // follow.
    registry->getCsvData("Condition.csv");
    ASSERT_TRUE(registry->saveAll());
    // The copy to be protected: 1001 has isGet 1 and 1002 still has 0. The assertion above makes
    // sure there is a file to dereference.
    const std::string before = *readSaved("Item.csv");
    engine::SaveWriter& writer = engine::SaveWriter::getInstance();

    // Killed between writing the temporary file and the rename, then refused before writing; each
    // time the session ends before writes work again.
    for (int stage : {2, 1}) {
        SCOPED_TRACE(stage);
        registry->setValue("Item.csv", "1002", "isGet", "1");
        files().setFailureInjection(stage);
        // Cleared for each stage, so that the messages counted below belong to this failure alone.
        driver->log().clear();
        registry->saveAll();
        // The result of the saveAll() above is not checked; flush() is the call that must report
        // that the content did not reach the disk.
        EXPECT_FALSE(writer.flush());
        EXPECT_TRUE(writer.isFailing());
        // While it fails, a save says so, and the log has told once why.
        EXPECT_FALSE(registry->save("Item.csv"));
        EXPECT_FALSE(registry->saveAll());
        // Three saves were asked for during this failure, yet the reason appears once.
        EXPECT_EQ(driver->log().count("progress cannot be saved (cannot write Item.csv"), 1u);
        EXPECT_EQ(files().getContents(savedPath("Item.csv")), before);

        // The next start reads the old copy intact, whatever the dead write left behind, and
        // removes the temporary copy a write cut short.
        restart();
        // Lifted only after the restart. Were it lifted before, the ending session could still get
        // its change out and the old copy would not be put to the test.
        files().setFailureInjection(0);
        EXPECT_TRUE(driver->log().contains("progress not saved since"));
        // The failure is remembered across the restart, even though writes would work by now.
        EXPECT_FALSE(writer.status().saved);
        // The pointer from the ended session must not be used again, and the next pass of the loop
        // edits through this one.
        registry = CsvManager::getInstance();
        CsvData* items = registry->getCsvData("Item.csv");
        EXPECT_EQ(items->getValue("1001", "isGet"), "1");
        // The edit saved before the failure is there, while the one made during it is lost, so the
        // table matches the old copy and not a mixture.
        EXPECT_EQ(items->getValue("1002", "isGet"), "0");
        EXPECT_EQ(items->getCount(), 3);
        // The old copy was accepted as it stood and not set aside as unfit.
        EXPECT_FALSE(std::filesystem::exists(savedPath("Item.csv.bad")));
        EXPECT_FALSE(std::filesystem::exists(savedPath("Item.csv.tmp")));
        // Held again so that the next stage, too, saves with two tables in the registry.
        registry->getCsvData("Condition.csv");
    }

    // Once writes work again the change goes through.
    registry->setValue("Item.csv", "1002", "isGet", "1");
    EXPECT_TRUE(registry->saveAll());
    restart();
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getValue("1002", "isGet"), "1");
}

// A write that fails for a while is kept and tried again: once writes go through, the folder
// catches up with the latest content, the changes made in between included.
TEST_F(CsvManagerTest, AFailureThatPassesIsCaughtUp) {
    writeDefault("Item.csv", kItems);
    engine::SaveWriter& writer = engine::SaveWriter::getInstance();
    writer.setRetryDelays(0.001, 0.004);
    CsvManager* registry = CsvManager::getInstance();
    ASSERT_NE(registry->getCsvData("Item.csv"), nullptr);
    ASSERT_TRUE(registry->saveAll());
    const std::string before = *readSaved("Item.csv");
    // ENOSPC is the system's error for a full disk; its message text is what the status is
    // expected to carry further down.
    files().setWriteFault(ENOSPC);
    registry->setValue("Item.csv", "1001", "isGet", "1");
    registry->saveAll();
    EXPECT_FALSE(writer.flush());
    registry->setValue("Item.csv", "1003", "isUse", "1");
    // Reported as not saved, but the edit to 1003 is still taken over as the latest content to
    // write.
    EXPECT_FALSE(registry->saveAll());
    EXPECT_EQ(files().getContents(savedPath("Item.csv")), before);
    EXPECT_FALSE(writer.status().saved);
    EXPECT_NE(writer.status().why.find("No space left on device"), std::string::npos) << writer.status().why;

    files().setWriteFault(0);
    // No further saveAll() is made after the fault is lifted: flush() alone has to bring out what
    // was kept.
    EXPECT_TRUE(writer.flush());
    EXPECT_FALSE(writer.isFailing());
    EXPECT_TRUE(writer.status().saved);
    // Holds both the edit made before the first failure (1001) and the one made while writes were
    // failing (1003).
    EXPECT_EQ(readSaved("Item.csv"), "id,isGet,isUse,name\n1001,1,0,Coin\n1002,0,0,Key\n1003,0,1,Rope");
    EXPECT_TRUE(driver->log().contains("progress is saved again"));
}

TEST_F(CsvManagerTest, SavedCopyThatDoesNotFitIsSetAside) {
    struct Case { std::string why, saved; };
    // Together these give the conditions a saved copy must meet: the default's header, at least as
    // many rows, complete rows, valid UTF-8 without control bytes and a bounded size. The zero
    // byte needs the explicit length 61, since a plain literal would end at it. The overlong form
    // splits its literal before Coin because C is a hex digit and would otherwise be drawn into
    // the escape.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"only a line break", "\n"},
        {"header differs", "id,isGot,isUse,name\n1001,1,0,Coin\n1002,0,0,Key\n1003,0,0,Rope"},
        {"fewer rows", "id,isGet,isUse,name\n1001,1,0,Coin\n1002,0,0,Key"},
        {"cut in the header", "id,isG"},
        {"cut inside its last row", "id,isGet,isUse,name\n1001,1,0,Coin\n1002,0,0,Key\n1003,0"},
        {"a line of garbage after the rows", "id,isGet,isUse,name\n1001,1,0,Coin\n1002,0,0,Key\n1003,0,0,Rope\nzzz"},
        {"binary bytes after the rows", "id,isGet,isUse,name\n1001,1,0,Coin\n1002,0,0,Key\n1003,0,0,Rope\x01\x02"},
        {"a zero byte", std::string("id,isGet,isUse,name\n1001,1,0,Co\0in\n1002,0,0,Key\n1003,0,0,Rope", 61)},
        {"Latin-1, not UTF-8", "id,isGet,isUse,name\n1001,1,0,Caf\xe9" "\n1002,0,0,Key\n1003,0,0,Rope"},
        {"an overlong UTF-8 form", "id,isGet,isUse,name\n1001,1,0,\xc0\xaf" "Coin\n1002,0,0,Key\n1003,0,0,Rope"},
        {"larger than a saved table can be",
         "id,isGet,isUse,name\n1001,1,0,Coin\n1002,0,0,Key\n1003,0,0,Rope," + std::string(CsvData::SAVED_COPY_LIMIT, 'x')},
    };
    writeDefault("Item.csv", kItems);
    for (const Case& c : cases) {
        // Drops the table held from the previous case, so that the request below reads the copy
        // just written instead of returning the table in memory.
        restart();
        writeSaved("Item.csv", c.saved);
        driver->log().clear();
        CsvData* items = CsvManager::getInstance()->getCsvData("Item.csv");
        ASSERT_NE(items, nullptr) << c.why;
        EXPECT_EQ(items->getCount(), 3) << c.why;
        // The saved copies that contain row 1001 give it isGet 1, so a 0 can only have come from
        // the default.
        EXPECT_EQ(items->getValue("1001", "isGet"), "0") << c.why;
        EXPECT_TRUE(driver->log().contains("Item.csv:デフォルトデータ")) << c.why;
        EXPECT_TRUE(driver->log().contains("the saved copy of Item.csv does not fit the table")) << c.why;
        EXPECT_TRUE(driver->log().contains("Item.csv.bad")) << c.why;
        EXPECT_FALSE(readSaved("Item.csv").has_value()) << c.why;
        // The rejected bytes are kept unchanged under the new name. The test does not delete this
        // file between cases, so from the second case on it must also have replaced the previous
        // one.
        EXPECT_EQ(files().getContents(savedPath("Item.csv.bad")), c.saved) << c.why;
        // Saving again writes a sound copy that the next start prefers.
        items->setValue("1003", "isUse", "1");
        ASSERT_TRUE(CsvManager::getInstance()->saveAll()) << c.why;
        restart();
        driver->log().clear();
        // The default has 0 in this cell, so a 1 shows that the rewritten copy was read.
        EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getValue("1003", "isUse"), "1");
        EXPECT_TRUE(driver->log().contains("Item.csv:保存済みデータ")) << c.why;
        ASSERT_TRUE(files().removeFile(savedPath("Item.csv")));
    }
}

TEST_F(CsvManagerTest, SavedCopyThatFitsIsReadAsItIs) {
    writeDefault("Item.csv", kItems);
    // More rows than the default and its own line form; it is not merged with the default.
    writeSaved("Item.csv", "\xEF\xBB\xBFid,isGet,isUse,name\r\n1001,1,1,Coin\r\n1003,1,0,Rope\r\n"
                           "1002,0,0,Key\r\n1009,0,0,New\r\n");
    CsvData* items = CsvManager::getInstance()->getCsvData("Item.csv");
    // The order and the extra row 1009 are those of the saved copy. Sorting it or merging it with
    // the default would give another list.
    EXPECT_EQ(items->getValues("id"), (Strings{"1001", "1003", "1002", "1009"}));
    EXPECT_EQ(items->getValue("1001", "isUse"), "1");
    EXPECT_FALSE(std::filesystem::exists(savedPath("Item.csv.bad")));

    // With no default copy to compare with, a readable saved copy is used.
    writeSaved("Extra.csv", "id,x\n1,5");
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Extra.csv")->getValue("1", "x"), "5");
}

namespace {

// Each saved copy in the writable folder: its bytes and the file it is (a save puts a new file
// in place, so a copy that was not written keeps its inode).
struct SavedCopy {
    std::string bytes;
    ino_t inode;
    // Bytes alone would miss a table that was rewritten with the same content; the inode reveals
    // it.
    bool operator==(const SavedCopy& o) const { return bytes == o.bytes && inode == o.inode; }
};

// Flushes first, so that content still waiting to be written is on disk before the folder is
// listed.
std::map<std::string, SavedCopy> savedCopies(const std::string& folder) {
    engine::SaveWriter::getInstance().flush();
    std::map<std::string, SavedCopy> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The extension is the part after the last dot, so Item.csv.tmp and Item.csv.bad are
        // passed over too.
        if (entry.path().extension() != ".csv") continue;
        struct stat st {};
        ::stat(entry.path().c_str(), &st);
        copies[entry.path().filename()] = {*engine::Files::getInstance().getContents(entry.path()),
                                           st.st_ino};
    }
    return copies;
}

// Drops the inodes, for comparing two full saves where the files are expected to be new but their
// content equal.
std::map<std::string, std::string> bytesOf(const std::map<std::string, SavedCopy>& copies) {
    std::map<std::string, std::string> bytes;
    for (const auto& [name, copy] : copies) bytes[name] = copy.bytes;
    return bytes;
}

}  // namespace

TEST_F(CsvManagerTest, SaveAllWritesOnlyTheTablesThatChangedAndEndsAsAFullSave) {
    writeDefault("Item.csv", kItems);
    writeDefault("Condition.csv", kConditions);
    writeDefault("Hint_English.csv", kHints);
    writeDefault("Hint_French.csv", kHints);
    const std::vector<std::string> names = {"Item.csv", "Condition.csv", "Hint_English.csv",
                                            "Hint_French.csv"};
    // A saved copy in another line form than save() writes: it fits, but a save rewrites it.
    writeSaved("Hint_French.csv", "\xEF\xBB\xBF" + kHints + "\r\n");
    CsvManager* registry = CsvManager::getInstance();
    // saveAll() covers held tables only, so all four are loaded before the first step.
    for (const std::string& name : names) ASSERT_NE(registry->getCsvData(name), nullptr);

    // One edit and the files the following saveAll() may write. The edits run inside the loop
    // below, not when the table is built.
    struct Step {
        const char* what;
        std::function<void()> edit;
        std::vector<std::string> written;
    } steps[] = {
        {"first save: no copy yet, or one in another form", [] {},
         {"Item.csv", "Condition.csv", "Hint_English.csv", "Hint_French.csv"}},
        {"nothing changed", [] {}, {}},
        {"one cell", [&] { registry->setValue("Condition.csv", "2002", "isComplate", "1"); },
         {"Condition.csv"}},
        {"a cell set to what it holds",
         [&] { registry->setValue("Item.csv", "1001", "isGet", "0"); }, {}},
        {"a cell changed and put back", [&] {
             // The two edits cancel out, and no write is expected. What counts is whether the
             // content differs from the saved copy, not whether setValue() was called.
             registry->setValue("Hint_English.csv", "3000", "isOpen", "1");
             registry->setValue("Hint_English.csv", "3000", "isOpen", "0");
         }, {}},
        {"a row added and one removed in two tables", [&] {
             // Item.csv grows to four rows, while Hint_French.csv loses its only row and is saved
             // as a header alone.
             registry->addValue("Item.csv", {"1004", "0", "0", "Bag"});
             registry->removeValue("Hint_French.csv", "3000");
         }, {"Item.csv", "Hint_French.csv"}},
    };
    // The steps share one registry and one folder and build on each other, so their order matters:
    // "nothing changed" holds only because the first step has already written every table.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Taken anew in each step, because the table-by-table save at the end of the previous one
        // may have replaced files.
        const auto before = savedCopies(files().getWritablePath());
        step.edit();
        ASSERT_TRUE(registry->saveAll());
        const auto after = savedCopies(files().getWritablePath());
        std::vector<std::string> written;
        for (const auto& [name, copy] : after) {
            auto old = before.find(name);
            // Counts as written if the file is new, or if its bytes or its inode changed.
            if (old == before.end() || !(old->second == copy)) written.push_back(name);
        }
        std::vector<std::string> expected = step.written;
        // The names found come out of a std::map in sorted order, while a step may list its own in
        // another order, as the last one does.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(written, expected);

        // Byte for byte what writing every table gives.
        for (const std::string& name : names) ASSERT_TRUE(registry->getCsvData(name)->save());
        EXPECT_EQ(bytesOf(savedCopies(files().getWritablePath())), bytesOf(after));
    }
}

TEST_F(CsvManagerTest, ATableReadFromItsSavedCopyIsWrittenOnlyOnceItChanges) {
    writeDefault("Item.csv", kItems);
    // Already in the form save() writes, unlike the Hint_French.csv copy in the test above, so
    // reading it leaves nothing to rewrite.
    writeSaved("Item.csv", "id,isGet,isUse,name\n1001,1,0,Coin\n1002,0,0,Key\n1003,0,0,Rope");
    CsvManager* registry = CsvManager::getInstance();
    ASSERT_NE(registry->getCsvData("Item.csv"), nullptr);
    const auto read = savedCopies(files().getWritablePath());
    ASSERT_TRUE(registry->saveAll());
    // Compares inodes as well, so even a rewrite with equal bytes would fail here.
    EXPECT_EQ(savedCopies(files().getWritablePath()), read);

    registry->setValue("Item.csv", "1002", "isUse", "1");
    ASSERT_TRUE(registry->saveAll());
    // The isGet 1 of row 1001 exists only in the saved copy, so the write carries over what was
    // read along with the new edit.
    EXPECT_EQ(readSaved("Item.csv"), "id,isGet,isUse,name\n1001,1,0,Coin\n1002,0,1,Key\n1003,0,0,Rope");
    restart();
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getValue("1002", "isUse"), "1");
}
