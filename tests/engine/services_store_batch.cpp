// Batches of the key-value store: their sets are durable together when the batch ends, and a
// process that dies inside a batch leaves the store as it was before it.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "services_fixture.h"

using engine::KeyValueStore;
using namespace services_test;

namespace {

class StoreBatchTest : public ServicesTest {
protected:
    static KeyValueStore& store() { return KeyValueStore::getInstance(); }

    /// Runs body in a child process on the same data folder, which then dies at once (no
    /// destructors, no end of any batch). The child's exit status, or -1.
    int inDyingChild(const std::function<void()>& body) {
        store().close();  // the child opens its own connection
        pid_t pid = fork();
        if (pid == 0) {
            body();
            _exit(0);
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    /// The value as another connection reads the file.
    std::optional<std::string> onDisk(const std::string& key) const {
        sqlite3* db = nullptr;
        std::optional<std::string> out;
        const std::string path = data + "UserDefault.sqlite";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM data WHERE key = ?1", -1, &st, nullptr) ==
                SQLITE_OK) {
                sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW)
                    out = std::string(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                      size_t(sqlite3_column_bytes(st, 0)));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
};

TEST_F(StoreBatchTest, ADeathInsideABatchLeavesTheStoreAsItWasBeforeIt) {
    store().setIntegerForKey("time", 300);
    store().setBoolForKey("1_1", true);
    store().setStringForKey("Language", "Traditional");

    struct Case {
        const char* what;
        std::function<void()> body;
        int time;
        bool flag;
        std::string language;
    } cases[] = {
        {"dies before the end",
         [] {
             store().beginBatch();
             store().setIntegerForKey("time", 0);
             store().setBoolForKey("1_1", false);
             store().deleteValueForKey("Language");
             // Read back inside the batch, it has every change: and then the process dies.
             if (store().getIntegerForKey("time", -1) != 0 || store().hasKey("Language")) _exit(3);
         },
         300, true, "Traditional"},
        {"dies before the outer end of nested batches",
         [] {
             KeyValueStore::Batch outer;
             {
                 KeyValueStore::Batch inner;
                 store().setIntegerForKey("time", 1);
             }
             store().setBoolForKey("1_1", false);
             _exit(0);
         },
         300, true, "Traditional"},
        {"dies right after the end",
         [] {
             {
                 KeyValueStore::Batch batch;
                 store().setIntegerForKey("time", 0);
                 store().setBoolForKey("1_1", false);
             }
             _exit(0);
         },
         0, false, "Traditional"},
        {"dies right after a set outside a batch",
         [] {
             store().setStringForKey("Language", "Simplified");
             _exit(0);
         },
         0, false, "Simplified"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(inDyingChild(c.body), 0);
        EXPECT_EQ(store().getIntegerForKey("time", -1), c.time);
        EXPECT_EQ(store().getBoolForKey("1_1"), c.flag);
        EXPECT_EQ(store().getStringForKey("Language"), c.language);
    }
}

TEST_F(StoreBatchTest, ABatchReachesTheFileOnlyAtItsOutermostEnd) {
    store().setIntegerForKey("kept", 7);
    store().beginBatch();
    store().setIntegerForKey("time", 12);
    store().beginBatch();
    store().deleteValueForKey("kept");
    store().setIntegerForKey("time", 13);  // the last set of a key wins
    store().endBatch();
    EXPECT_TRUE(store().inBatch());
    EXPECT_EQ(store().getIntegerForKey("time"), 13);
    EXPECT_FALSE(store().hasKey("kept"));
    EXPECT_EQ(onDisk("time"), std::nullopt);
    EXPECT_EQ(onDisk("kept"), "7");

    store().endBatch();
    EXPECT_FALSE(store().inBatch());
    EXPECT_EQ(onDisk("time"), "13");
    EXPECT_EQ(onDisk("kept"), std::nullopt);

    // An end too many changes nothing and says so.
    logs.clear();
    store().endBatch();
    EXPECT_TRUE(logs.contains("never begun"));
    store().setIntegerForKey("time", 14);
    EXPECT_EQ(onDisk("time"), "14");
}

TEST_F(StoreBatchTest, ClosingInsideABatchWritesWhatItHolds) {
    KeyValueStore::Batch batch;
    store().setIntegerForKey("hint", 2);
    store().close();
    EXPECT_EQ(onDisk("hint"), "2");
    // The batch goes on after the close.
    store().setIntegerForKey("hint", 3);
    EXPECT_EQ(onDisk("hint"), "2");
    EXPECT_EQ(store().getIntegerForKey("hint"), 3);
}

TEST_F(StoreBatchTest, ABatchThatCannotBeWrittenLivesInMemoryForTheSession) {
    put("blocker", "a file where the folder should be");
    engine::Files::getInstance().setWritablePath(dir + "/blocker/save");
    {
        KeyValueStore::Batch batch;
        store().setBoolForKey("isTape", true);
        store().setIntegerForKey("hint", 3);
    }
    EXPECT_TRUE(store().getBoolForKey("isTape"));
    EXPECT_EQ(store().getIntegerForKey("hint"), 3);
    EXPECT_TRUE(logs.contains("in memory"));
}

TEST_F(StoreBatchTest, DamageFoundWhenABatchEndsIsRecoveredAndTheBatchKept) {
    store().setIntegerForKey("before", 1);
    {
        KeyValueStore::Batch batch;
        store().setIntegerForKey("a", 2);
        store().setIntegerForKey("b", 3);
        put("data/UserDefault.sqlite", std::string(8192, '\x5a'));  // overwritten in place
        logs.clear();
    }
    EXPECT_TRUE(logs.contains("UserDefault.sqlite.bad"));
    store().close();
    EXPECT_EQ(store().getIntegerForKey("a"), 2);
    EXPECT_EQ(store().getIntegerForKey("b"), 3);
    EXPECT_EQ(onDisk("b"), "3");
}

}  // namespace
