// The key-value store: typed values in SQLite, seen at once and durable once the data folder's
// writer has synced them, opaque data, recovery, batches.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/SaveWriter.h"
#include "services_fixture.h"

using engine::Files;
using engine::KeyValueStore;
using namespace services_test;

namespace {

// Drives the store through its public calls and checks the result twice: through its own getters,
// and through a separate read-only SQLite connection to the same file. Sets are visible to getters
// at once, flush() waits for the writer and reports whether the write succeeded, and close()
// writes what is pending, so the next call reopens the store from the file. Tests therefore close
// before reading when they mean to check the file rather than the session. The damage tests swap
// the database file's bytes and expect the old file under a ".bad" name. The batch tests build on
// the same fixture and add a forked child that dies at a chosen moment.
class StoreTest : public ServicesTest {
protected:
    std::string dbPath() const { return data + "UserDefault.sqlite"; }

    /// Reads a row through a second connection, as another process would see the file.
    std::optional<std::string> onDisk(const std::string& key) const {
        // The result is nullopt for a missing row, but also when the file cannot be opened or has
        // no data table, so a nullopt expectation means more next to another key that does read
        // back.
        sqlite3* db = nullptr;
        std::optional<std::string> out;
        // Read-only mode does not create a missing file, so looking at the disk cannot itself
        // produce the database under test.
        if (sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM data WHERE key = ?1", -1, &st, nullptr) ==
                SQLITE_OK) {
                sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
                // The column's memory belongs to the statement, so the bytes are copied out before
                // the finalize below. Taking pointer and length together keeps values that are not
                // plain C strings intact.
                if (sqlite3_step(st) == SQLITE_ROW)
                    out = std::string(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                      size_t(sqlite3_column_bytes(st, 0)));
            }
            // Runs after a failed prepare too, where the statement is null and this does nothing.
            // It has to come before the close, which refuses while a statement is still alive.
            sqlite3_finalize(st);
        }
        // A failed open can still leave a handle that has to be released, so this is outside the
        // success branch.
        sqlite3_close(db);
        return out;
    }
    // Static so that the captureless lambdas used as test cases further down can call it without a
    // fixture pointer.
    static KeyValueStore& store() { return KeyValueStore::getInstance(); }
};

// The first four reads use the built-in defaults, the next four pass their own. The final hasKey
// shows that asking with a default of 100 does not store that 100.
TEST_F(StoreTest, KeysNeverWrittenGiveTheDefaults) {
    EXPECT_FALSE(store().getBoolForKey("initialSetting"));
    EXPECT_EQ(store().getIntegerForKey("bgm"), 0);
    EXPECT_EQ(store().getFloatForKey("volume"), 0.0f);
    EXPECT_EQ(store().getStringForKey("Language"), "");
    EXPECT_TRUE(store().getBoolForKey("initialSetting", true));
    EXPECT_EQ(store().getIntegerForKey("bgm", 100), 100);
    EXPECT_EQ(store().getFloatForKey("volume", 0.5f), 0.5f);
    EXPECT_EQ(store().getStringForKey("Language", "Simplified"), "Simplified");
    EXPECT_FALSE(store().hasKey("bgm"));
}

TEST_F(StoreTest, EveryTypeIsDurableOnceTheWriterHasSyncedIt) {
    store().setBoolForKey("isVib", true);
    store().setBoolForKey("flg", false);
    store().setIntegerForKey("time", 123456);
    // The two ends of the int range: the minimum has no positive counterpart, so a reader that
    // parses the digits first and negates afterwards would overflow here.
    store().setIntegerForKey("neg", std::numeric_limits<int>::min());
    store().setIntegerForKey("max", std::numeric_limits<int>::max());
    // 0.1 has no exact binary form, and the later comparison is exact, so the stored text must
    // carry enough digits to give back the same float. How that text looks is left open, which is
    // why the disk check only asks that the row exists.
    store().setFloatForKey("f", 0.1f);
    store().setFloatForKey("tiny", 1e-30f);
    store().setStringForKey("Language", "Traditional");
    // Seen at once, before the writer is waited for.
    EXPECT_EQ(store().getIntegerForKey("time"), 123456);
    // Writing happens off the caller's thread, so the second connection may see nothing until this
    // returns. The disk checks below depend on it, hence ASSERT.
    ASSERT_TRUE(store().flush());

    // Another connection sees every value: nothing waits in a transaction.
    EXPECT_EQ(onDisk("isVib"), "true");
    EXPECT_EQ(onDisk("flg"), "false");
    EXPECT_EQ(onDisk("time"), "123456");
    EXPECT_EQ(onDisk("Language"), "Traditional");
    ASSERT_TRUE(onDisk("f").has_value());

    // Pass 0 reads the open session and ends by closing the store, so pass 1 has to load the same
    // values from the file. The close at the end of pass 1 makes the overwrite that follows reopen
    // the store by a set.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "open" : "after close and reopen");
        EXPECT_TRUE(store().getBoolForKey("isVib"));
        // The default is true, so a false result can only come from the stored "false".
        EXPECT_FALSE(store().getBoolForKey("flg", true));
        EXPECT_EQ(store().getIntegerForKey("time"), 123456);
        EXPECT_EQ(store().getIntegerForKey("neg"), std::numeric_limits<int>::min());
        EXPECT_EQ(store().getIntegerForKey("max"), std::numeric_limits<int>::max());
        EXPECT_EQ(store().getFloatForKey("f"), 0.1f);
        EXPECT_EQ(store().getFloatForKey("tiny"), 1e-30f);
        EXPECT_EQ(store().getStringForKey("Language"), "Traditional");
        EXPECT_TRUE(store().hasKey("flg"));
        store().close();
    }

    store().setIntegerForKey("time", 7);  // overwrite
    store().deleteValueForKey("Language");
    // No flush comes first: close() itself has to write the overwrite and the delete that are
    // still pending.
    store().close();
    EXPECT_EQ(store().getIntegerForKey("time"), 7);
    EXPECT_FALSE(store().hasKey("Language"));
    EXPECT_EQ(store().getStringForKey("Language", "gone"), "gone");
}

TEST_F(StoreTest, KeysAndValuesAreOpaqueData) {
    std::string odd;
    // One string with every byte value from 1 to 255, which is not valid UTF-8, so the store must
    // not check or convert the text it is given.
    for (int c = 1; c < 256; ++c) odd += static_cast<char>(c);
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\"",
        "'); DROP TABLE data;--",
        "'); DROP TABLE x;--",
        "%s %d %n",
        "line\nbreak\ttab\r",
        "日本語のテキスト",
        odd,
        std::string(100000, 'z'),
        "",
        "?1",
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each text serves as a key whose value is the next text, and the modulo wraps the last
        // one, "?1", round to "it's". The second set stores each text again under a plain key, so
        // a failure shows whether key or value was at fault.
        store().setStringForKey(texts[i], texts[(i + 1) % texts.size()]);
        store().setStringForKey("value" + std::to_string(i), texts[i]);
    }
    store().close();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(store().getStringForKey(texts[i], "missing"), texts[(i + 1) % texts.size()]) << i;
        EXPECT_EQ(store().getStringForKey("value" + std::to_string(i)), texts[i]) << i;
    }
    // This key is texts[2], so its value is texts[3]. Had the key been spliced into the SQL
    // instead of bound, the table could not be read here.
    EXPECT_EQ(onDisk("'); DROP TABLE data;--"), texts[3]);
}

// The expectations fix the conversion rules: surrounding spaces are ignored, any non-zero number
// is true (-7 too), fractions are cut off (3.75 gives 3), exponents count for integers (1e3 gives
// 1000), and a number too large for int stops at the maximum instead of wrapping.
TEST_F(StoreTest, StoredTextIsReadLeniently) {
    struct Case {
        std::string text;
        bool asBool;
        int asInt;
        float asFloat;
    } cases[] = {
        {"true", true, 1, 1.0f},     {"false", false, 0, 0.0f},  {"1", true, 1, 1.0f},
        {"0", false, 0, 0.0f},       {"TRUE", true, 1, 1.0f},    {" 42 ", true, 42, 42.0f},
        {"-7", true, -7, -7.0f},     {"3.75", true, 3, 3.75f},   {"+5", true, 5, 5.0f},
        {"1e3", true, 1000, 1000.0f}, {"99999999999", true, std::numeric_limits<int>::max(), 99999999999.0f},
    };
    for (const Case& c : cases) {
        store().setStringForKey("k", c.text);
        EXPECT_EQ(store().getBoolForKey("k"), c.asBool) << c.text;
        EXPECT_EQ(store().getIntegerForKey("k"), c.asInt) << c.text;
        EXPECT_EQ(store().getFloatForKey("k"), c.asFloat) << c.text;
    }
    // Text that is no number at all falls back to the default.
    store().setStringForKey("k", "banana");
    // Both defaults are tried, so the answer must follow the caller's default and not some fixed
    // reading of the text.
    EXPECT_TRUE(store().getBoolForKey("k", true));
    EXPECT_FALSE(store().getBoolForKey("k", false));
    EXPECT_EQ(store().getIntegerForKey("k", 9), 9);
    EXPECT_EQ(store().getFloatForKey("k", 2.5f), 2.5f);
}

TEST_F(StoreTest, ADamagedDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> damage;
    } cases[] = {
        {"not a database",
         [&](const std::string& path) { put(path.substr(dir.size() + 1), "definitely not SQLite\n"); }},
        {"malformed pages",
         [&](const std::string& path) {
             // A real database whose inner pages are overwritten with garbage.
             {
                 sqlite3* db = nullptr;
                 sqlite3_open(path.c_str(), &db);
                 sqlite3_exec(db, "CREATE TABLE data (key TEXT PRIMARY KEY, value TEXT)", 0, 0, 0);
                 // One transaction around the 400 inserts, since otherwise each would be committed
                 // and synced on its own.
                 sqlite3_exec(db, "BEGIN", 0, 0, 0);
                 for (int i = 0; i < 400; ++i) {
                     std::string sql = "INSERT INTO data VALUES ('k" + std::to_string(i) + "', '" +
                                       std::string(200, 'v') + "')";
                     sqlite3_exec(db, sql.c_str(), 0, 0, 0);
                 }
                 sqlite3_exec(db, "COMMIT", 0, 0, 0);
                 sqlite3_close(db);
             }
             std::string bytes = slurp(path);
             // The rows hold 400 times 200 characters, about 80,000 bytes, so the file is well
             // past this bound and has many pages after the first to damage. A failing ASSERT here
             // leaves only the lambda, not the test.
             ASSERT_GT(bytes.size(), 16384u);
             // The first 4096 bytes stay as they were, so the file still begins with a valid
             // SQLite header and the damage lies further in. The pattern starts with 3 at offset
             // 4096 (4096 * 7 + 3, cut to a byte), then 10, 17 and so on.
             for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
             // put() takes a path relative to the test's folder, so the folder and the slash after
             // it are cut off the full path.
             put(path.substr(dir.size() + 1), bytes);
         }},
        {"damage that only a full integrity check sees (one byte of an index page of a real store)",
         [&](const std::string& path) {
             put(path.substr(dir.size() + 1), slurp(std::string(VV_FIXTURE_DIR) + "/store/index_damage.sqlite"));
         }},
        {"a folder in its place, which cannot be opened at all",
         [&](const std::string& path) { put(path.substr(dir.size() + 1) + "/inside", "x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store must be closed while its file is replaced, so that the damage is met on
        // opening; damage under an open store has its own test.
        store().close();
        fs::remove_all(dbPath());
        // A copy set aside by the previous case would otherwise satisfy the checks below.
        // remove_all also copes with a folder or with nothing there.
        fs::remove_all(dbPath() + ".bad");
        c.damage(dbPath());
        const std::string damaged = slurp(dbPath());
        const bool wasFolder = fs::is_directory(dbPath());
        logs.clear();

        // The first call after the close opens the database, so detection, the move aside and the
        // fresh start all happen inside this read.
        EXPECT_EQ(store().getIntegerForKey("k1", -1), -1);
        EXPECT_TRUE(logs.contains("UserDefault.sqlite.bad"));
        EXPECT_EQ(logs.count("is damaged"), 1u);
        ASSERT_TRUE(fs::exists(dbPath() + ".bad"));
        EXPECT_EQ(slurp(dbPath() + ".bad"), damaged);
        // A folder cannot be compared by its bytes, so its kind is compared: the folder itself
        // must have been moved.
        EXPECT_EQ(fs::is_directory(dbPath() + ".bad"), wasFolder);

        // The fresh store works and keeps what it is given.
        store().setStringForKey("after", "recovery");
        store().close();
        EXPECT_EQ(store().getStringForKey("after"), "recovery");
        EXPECT_EQ(onDisk("after"), "recovery");
    }
}

// The session holds every value: a fresh database gets them all, the one written before the
// damage too.
TEST_F(StoreTest, DamageFoundWhileOpenIsRecoveredAndEveryValueKept) {
    store().setIntegerForKey("before", 1);
    // With "before" already written, nothing about it is pending. Finding it in the fresh file
    // later shows that recovery writes the whole session and not just the latest change.
    ASSERT_TRUE(store().flush());
    put("data/UserDefault.sqlite", std::string(8192, '\x5a'));  // overwritten in place
    logs.clear();
    store().setIntegerForKey("after", 2);
    EXPECT_TRUE(store().flush());
    EXPECT_TRUE(logs.contains("UserDefault.sqlite.bad"));
    EXPECT_EQ(slurp(dbPath() + ".bad"), std::string(8192, '\x5a'));
    store().close();
    EXPECT_EQ(store().getIntegerForKey("after"), 2);
    EXPECT_EQ(store().getIntegerForKey("before", -1), 1);
    EXPECT_EQ(onDisk("before"), "1");
}

// Damage that SQLite's check does not see, found by writing or reading: a header that makes the
// file read-only to SQLite (a write version it does not know) is moved aside at the first write,
// the session's values going into a fresh file; a schema row whose type text is damaged does not
// hide the table of values.
TEST_F(StoreTest, DamageTheIntegrityCheckDoesNotSeeLosesNoValue) {
    store().setIntegerForKey("bgm", 100);
    store().setStringForKey("Language", "Traditional");
    store().close();
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        // Whether the file is expected under the ".bad" name after the first write: yes when
        // SQLite will not write to it, no when its table can still be used.
        bool setAside;
    } cases[] = {
        {"a write version SQLite does not know", [](std::string& bytes) { bytes[18] = 3; }, true},
        {"the schema row's type text",
         [](std::string& bytes) {
             // SQLite keeps the schema row's type, name and table name back to back, giving
             // "table" + "data" + "data". The match starts at the "t", so the byte after it turns
             // the type into "tAble".
             const size_t at = bytes.find("tabledatadata");
             ASSERT_NE(at, std::string::npos);
             bytes[at + 1] = 'A';
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is closed at this point in both rounds, so the altered bytes are what the next
        // read opens. The second case starts from the fresh file that the first one left.
        std::string bytes = slurp(dbPath());
        c.damage(bytes);
        put("data/UserDefault.sqlite", bytes);
        fs::remove(dbPath() + ".bad");
        logs.clear();
        EXPECT_EQ(store().getIntegerForKey("bgm"), 100) << "the values are read";
        // Reading alone does not show the header damage; this changed value forces a write, and
        // the flush waits for its outcome.
        store().setIntegerForKey("bgm", 42);
        EXPECT_TRUE(store().flush());
        EXPECT_EQ(fs::exists(dbPath() + ".bad"), c.setAside);
        store().close();
        EXPECT_EQ(store().getIntegerForKey("bgm"), 42);
        EXPECT_EQ(store().getStringForKey("Language"), "Traditional");
        // Puts back the value that the next case expects to read first.
        store().setIntegerForKey("bgm", 100);
        store().close();
    }
}

TEST_F(StoreTest, AChangedWritableFolderReopensTheStoreThere) {
    Files& files = Files::getInstance();
    std::string first = files.getWritablePath();
    store().setIntegerForKey("touch", 11);

    // Nothing was flushed before the switch, so the pending 11 must still reach the first folder
    // and not the new one. The 0 below shows that the session's values do not move along.
    files.setWritablePath(dir + "/other");
    EXPECT_EQ(store().getIntegerForKey("touch"), 0);
    store().setIntegerForKey("touch", 22);
    ASSERT_TRUE(store().flush());
    EXPECT_TRUE(fs::exists(dir + "/other/UserDefault.sqlite"));

    files.setWritablePath(first);
    EXPECT_EQ(store().getIntegerForKey("touch"), 11);
    files.setWritablePath(dir + "/other");
    EXPECT_EQ(store().getIntegerForKey("touch"), 22);
}

// Without a usable folder the values are kept for the session and their write is tried again; the
// failure is said once, not on every call.
TEST_F(StoreTest, WithoutAUsableFolderValuesAreKeptAndTheirWriteTriedAgain) {
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // the user's permissions are.
    put("blocker", "a file where the folder should be");
    Files::getInstance().setWritablePath(dir + "/blocker/save");
    engine::SaveWriter::getInstance().setRetryDelays(0.001, 0.002);
    logs.clear();
    store().setBoolForKey("isTape", true);
    store().setIntegerForKey("hint", 3);
    EXPECT_FALSE(store().flush());
    EXPECT_TRUE(store().getBoolForKey("isTape"));
    EXPECT_EQ(store().getIntegerForKey("hint"), 3);
    // A delete made while writes fail must be kept like a set, or the key would seem to come back.
    store().deleteValueForKey("hint");
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(store().hasKey("hint"));
    EXPECT_TRUE(engine::SaveWriter::getInstance().isFailing());
    // Two flushes have failed by now, yet the message appears once.
    EXPECT_EQ(logs.count("progress cannot be saved"), 1u);
    EXPECT_TRUE(logs.contains("blocker")) << "the reason names the folder";
}

// Batches: their sets are durable together when the batch ends, and a process that dies inside a
// batch leaves the store as it was before it.
class StoreBatchTest : public StoreTest {
protected:
    /// Runs body in a child process on the same data folder, which then dies at once (no
    /// destructors, no end of any batch). The child's exit status, or -1.
    int inDyingChild(const std::function<void()>& body) {
        // A SQLite connection must not be carried across a fork, and the child gets only the
        // calling thread. Closing also writes the parent's pending sets, so the child starts from
        // a complete file.
        store().close();  // the child opens its own connection
        pid_t pid = fork();
        if (pid == 0) {
            body();
            // Skips the exit handlers and the rest of the test run, which would otherwise carry on
            // in the child as well. A body may leave earlier with its own status, such as 3 or 4.
            _exit(0);
        }
        int status = 0;
        // A failed fork, a failed wait and a child killed by a signal all give -1, which no
        // caller's check for 0 accepts.
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
};

// The cases run in order on one folder and build on each other: the first two must leave 300, true
// and "Traditional", the third changes the number and the flag, and the fourth only the language,
// so it still expects 0 and false.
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
             // Begun by hand and never ended, so no guard object can end the batch when the body
             // returns.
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
             // Needed here: returning normally would run the outer guard's destructor and so end
             // the batch. The inner guard has ended by now, which must not write anything by
             // itself.
             _exit(0);
         },
         300, true, "Traditional"},
        {"dies once the writer has synced the end",
         [] {
             {
                 KeyValueStore::Batch batch;
                 store().setIntegerForKey("time", 0);
                 store().setBoolForKey("1_1", false);
             }
             // Comes after the guard's scope, since sets still held by an open batch are not
             // handed over. Status 4 tells a failed write from other failures.
             if (!store().flush()) _exit(4);
             _exit(0);
         },
         0, false, "Traditional"},
        {"dies once the writer has synced a set outside a batch",
         [] {
             store().setStringForKey("Language", "Simplified");
             if (!store().flush()) _exit(4);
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

// A death right after a batch ended, before the writer was waited for, leaves the batch all there
// or not at all.
TEST_F(StoreBatchTest, ADeathRightAfterABatchLeavesAllOfItOrNone) {
    store().setIntegerForKey("time", 300);
    store().setBoolForKey("1_1", true);
    // Whether the child's writer finishes before the process dies is a matter of timing, so the
    // race is run many times. A round that lost its batch simply starts the next from the same
    // values.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const int time = store().getIntegerForKey("time");
        const bool flag = store().getBoolForKey("1_1");
        // The guard ends as the lambda returns, and the child exits straight after, without a
        // flush. From 300 and true it tries to store 301, false and "301".
        ASSERT_EQ(inDyingChild([time, flag] {
                      KeyValueStore::Batch batch;
                      store().setIntegerForKey("time", time + 1);
                      store().setBoolForKey("1_1", !flag);
                      store().setStringForKey("round", std::to_string(time + 1));
                  }),
                  0);
        const int now = store().getIntegerForKey("time");
        ASSERT_TRUE(now == time || now == time + 1) << now;
        // The number decides which outcome this round had; the flag and the text must then agree
        // with it. A mix such as 301 with the old flag would be half a batch.
        const bool done = now == time + 1;
        EXPECT_EQ(store().getBoolForKey("1_1"), done ? !flag : flag);
        EXPECT_EQ(store().hasKey("round") && store().getStringForKey("round") == std::to_string(time + 1), done);
    }
}

TEST_F(StoreBatchTest, ABatchReachesTheFileOnlyAtItsOutermostEnd) {
    store().setIntegerForKey("kept", 7);
    // Puts "kept" on disk before the batch, so the check inside it can tell a held delete from one
    // already written.
    ASSERT_TRUE(store().flush());
    store().beginBatch();
    store().setIntegerForKey("time", 12);
    store().beginBatch();
    store().deleteValueForKey("kept");
    store().setIntegerForKey("time", 13);  // the last set of a key wins
    // Ends only the inner level; the outer one still holds the sets and the delete from both
    // levels.
    store().endBatch();
    EXPECT_TRUE(store().inBatch());
    EXPECT_EQ(store().getIntegerForKey("time"), 13);
    EXPECT_FALSE(store().hasKey("kept"));
    EXPECT_EQ(onDisk("time"), std::nullopt);
    EXPECT_EQ(onDisk("kept"), "7");

    store().endBatch();
    EXPECT_FALSE(store().inBatch());
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(onDisk("time"), "13");
    EXPECT_EQ(onDisk("kept"), std::nullopt);

    // An end too many changes nothing and says so.
    logs.clear();
    store().endBatch();
    EXPECT_TRUE(logs.contains("never begun"));
    // After the surplus end, a plain set must still reach the file, so the nesting level was not
    // thrown off.
    store().setIntegerForKey("time", 14);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(onDisk("time"), "14");
}

TEST_F(StoreBatchTest, ClosingInsideABatchWritesWhatItHolds) {
    KeyValueStore::Batch batch;
    store().setIntegerForKey("hint", 2);
    // The batch is still open, yet closing writes the 2 it holds. The guard lives to the end of
    // the test body, so the later 3 is held back again and the file keeps the 2.
    store().close();
    EXPECT_EQ(onDisk("hint"), "2");
    // The batch goes on after the close.
    store().setIntegerForKey("hint", 3);
    EXPECT_EQ(onDisk("hint"), "2");
    EXPECT_EQ(store().getIntegerForKey("hint"), 3);
}

TEST_F(StoreBatchTest, ABatchThatCannotBeWrittenIsKeptForTheSession) {
    put("blocker", "a file where the folder should be");
    engine::Files::getInstance().setWritablePath(dir + "/blocker/save");
    {
        // The inner scope ends the batch before the flush, so the failure comes from the folder
        // and not from sets still being held.
        KeyValueStore::Batch batch;
        store().setBoolForKey("isTape", true);
        store().setIntegerForKey("hint", 3);
    }
    EXPECT_FALSE(store().flush());
    EXPECT_TRUE(store().getBoolForKey("isTape"));
    EXPECT_EQ(store().getIntegerForKey("hint"), 3);
    EXPECT_TRUE(logs.contains("progress cannot be saved"));
}

TEST_F(StoreBatchTest, DamageFoundWhenABatchEndsIsRecoveredAndTheBatchKept) {
    store().setIntegerForKey("before", 1);
    ASSERT_TRUE(store().flush());
    {
        KeyValueStore::Batch batch;
        store().setIntegerForKey("a", 2);
        store().setIntegerForKey("b", 3);
        put("data/UserDefault.sqlite", std::string(8192, '\x5a'));  // overwritten in place
        // Cleared before the guard's destructor runs, because ending the batch hands its sets to
        // the writer, and the messages about the damage can come from then on.
        logs.clear();
    }
    EXPECT_TRUE(store().flush());
    EXPECT_TRUE(logs.contains("UserDefault.sqlite.bad"));
    // Forces the reads below to come from the fresh file, not from the session that carried the
    // batch through the recovery.
    store().close();
    EXPECT_EQ(store().getIntegerForKey("a"), 2);
    EXPECT_EQ(store().getIntegerForKey("b"), 3);
    EXPECT_EQ(onDisk("b"), "3");
}

}  // namespace
