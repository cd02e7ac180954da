#include "engine/SaveWriter.h"

#include <dirent.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <filesystem>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kStoreFile = "UserDefault.sqlite";
constexpr double kFirstDelay = 0.05;
constexpr double kLongestDelay = 2.0;

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The database file itself is bad: damaged pages, not a database, or a format or schema that
// cannot be read ("unsupported file format"). A fresh database is the way on.
bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT || rc == SQLITE_ERROR;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string column(sqlite3_stmt* st, int i) {
    const void* bytes = sqlite3_column_blob(st, i);
    const int n = sqlite3_column_bytes(st, i);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(n)) : std::string();
}

// One statement with up to two text parameters (bound as bytes); SQLITE_DONE or SQLITE_ROW on
// success. Finalised before returning.
int runStatement(sqlite3* db, const char* sql, const std::string* a = nullptr, const std::string* b = nullptr,
                 bool bBlob = false) {
    if ((a && a->size() > INT_MAX) || (b && b->size() > INT_MAX)) return SQLITE_TOOBIG;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    if (a) sqlite3_bind_text(st, 1, a->data(), static_cast<int>(a->size()), SQLITE_TRANSIENT);
    if (b) {
        if (bBlob)
            sqlite3_bind_blob(st, 2, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(st, 2, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    }
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc;
}

// Reads every row of a two-column query of one table into the map; SQLITE_DONE on success, also
// when there is no such table (then *missing is set). The table is looked for by the query
// itself, not in the schema's rows, whose text a damaged byte may change without harm to the table.
int readPairs(sqlite3* db, const char* sql, std::map<std::string, std::string>& out, bool* missing = nullptr) {
    if (missing) *missing = false;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_ERROR && std::strncmp(sqlite3_errmsg(db), "no such table", 13) == 0) {
            if (missing) *missing = true;
            return SQLITE_DONE;
        }
        return rc;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) out[column(st, 0)] = column(st, 1);
    sqlite3_finalize(st);
    return rc;
}

// SQLite's page cache starts each database with a block of twenty pages, every one of them
// touched as the block is carved up; the store needs a handful. Pages are taken as they are
// needed instead. Set before SQLite starts (it refuses the setting later, and keeps its own).
void configureSqlite() {
    static const bool configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    (void)configured;
}

// Opens the store's database for writing (made when create and missing); null with the reason.
sqlite3* openDatabase(const std::string& path, bool create, std::string& why, int& rc) {
    configureSqlite();
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

// The full integrity check: a quick one misses damaged index pages, which then lose later writes.
// It checks the store's file only: unnamed, it checks the temporary database as well, which it
// makes for that (with a page cache of its own).
int checkIntegrity(sqlite3* db, std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA main.integrity_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return rc;
    }
    rc = sqlite3_step(st);
    std::string verdict = rc == SQLITE_ROW ? column(st, 0) : "";
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) {
        why = sqlite3_errmsg(db);
        return rc;
    }
    if (verdict != "ok") {
        why = "integrity check: " + verdict;
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

// Temporary copies that a write cut short left in the folder.
void removeLeftovers(const std::string& folder, std::vector<std::string>& removed) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> found;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (!endsWith(name, ".tmp")) continue;
        struct stat st {};
        if (::lstat((folder + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : found) {
        const std::string path = folder + name;
        if (::unlink(path.c_str()) == 0) {
            log("SaveWriter: removed %s, a temporary copy that a write cut short left behind", path.c_str());
            removed.push_back(path);
        } else {
            log("SaveWriter: cannot remove the leftover temporary copy %s: %s", path.c_str(), std::strerror(errno));
        }
    }
}

// Writes every staged file in place and syncs them; the paths written go to done. False at the
// first failure. The database holds the content until this has returned true, so the files are
// synced once each at the end rather than each copy before its rename.
bool writeStaged(const std::string& folder, const std::map<std::string, std::string>& staged,
                 std::vector<std::string>& done, std::string& why) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, content] : staged) files.emplace_back(folder + name, content);
    int err = 0;
    std::string failed;
    const bool ok = Files::getInstance().replaceFiles(files, &err, &failed);
    for (const auto& file : files) {
        if (!ok && file.first == failed) break;
        done.push_back(file.first);
    }
    if (!ok) why = "cannot write " + fs::path(failed).filename().string() + ": " + std::strerror(err);
    return ok;
}

// Writes one file atomically and durably on its own (a step of one file, or a store that is in
// memory only); the path goes to done.
bool writeAlone(const std::string& folder, const std::string& name, const std::string& content,
                std::vector<std::string>& done, std::string& why) {
    int err = 0;
    if (!Files::getInstance().writeDurably(folder + name, content, &err)) {
        why = "cannot write " + name + ": " + std::strerror(err);
        return false;
    }
    done.push_back(folder + name);
    return true;
}

// Finishes a step that was cut short between its transaction and its files: writes the staged
// files and drops them from the database. unapplied keeps what could not be written.
bool finishStaged(sqlite3* db, const std::string& folder, std::map<std::string, std::string>& unapplied,
                  std::vector<std::string>& written, std::string& why) {
    unapplied.clear();
    std::map<std::string, std::string> staged;
    if (readPairs(db, "SELECT name, content FROM staged", staged) != SQLITE_DONE) {
        why = std::string("cannot read the staged files: ") + sqlite3_errmsg(db);
        return false;
    }
    if (staged.empty()) return true;
    if (!writeStaged(folder, staged, written, why)) {
        unapplied = std::move(staged);
        return false;
    }
    log("SaveWriter: finished the save that was cut short in %s (%zu file%s written)", folder.c_str(), staged.size(),
        staged.size() == 1 ? "" : "s");
    if (sqlite3_exec(db, "DELETE FROM staged", nullptr, nullptr, nullptr) != SQLITE_OK)
        log("SaveWriter: cannot drop the staged files: %s (they are written again at the next start)",
            sqlite3_errmsg(db));
    return true;
}

struct FileChange {
    std::string content;
    uint64_t seq = 0;
};

// What the writer writes at once.
struct Step {
    std::map<std::string, FileChange> files;
    SaveWriter::StoreChanges store;
    double since = -1;  // game time of its oldest hand-over
    uint64_t upTo = 0;  // its latest hand-over
    bool durable = false;  // committed (its files staged in the database), not all in place yet
    bool empty() const { return files.empty() && store.empty(); }
    void absorb(Step&& later) {
        if (!later.empty()) durable = false;
        for (auto& [name, change] : later.files) files[name] = std::move(change);
        for (auto& [key, value] : later.store) store[key] = std::move(value);
        if (since < 0 || (later.since >= 0 && later.since < since)) since = later.since;
        upTo = std::max(upTo, later.upTo);
    }
};

}  // namespace

struct SaveWriter::State {
    mutable std::mutex m;
    std::condition_variable wake;     // the writer waits on it
    std::condition_variable settled;  // ready() and flush() wait on it
    std::thread* thread = nullptr;    // forgotten, not destroyed, in a child of fork
    bool stop = false;
    std::string folder;  // ends with "/"
    bool opened = false;

    // The main thread's side.
    Step pending;
    int groupDepth = 0;
    bool forceTake = false;
    uint64_t seq = 0;
    std::map<std::string, FileChange> latest;  // handed over, not in place yet
    std::map<std::string, std::string> values;  // the store as the session holds it
    std::function<void(const std::string&)> listener;
    std::function<void()> handOverHook;
    bool pollPosted = false;
    std::vector<std::string> written;  // paths for Files' name lookups

    // The writer's side, read by the main thread under the lock.
    Step kept;
    uint64_t writtenSeq = 0;
    uint64_t attemptsStarted = 0;
    uint64_t lastFinished = 0;
    bool lastFailed = false;
    bool urgent = false;
    Clock::time_point retryAt;
    double delay = kFirstDelay;
    double firstDelay = kFirstDelay, longestDelay = kLongestDelay;
    bool failing = false;
    double unsavedSince = 0;  // while failing
    std::string why;
    bool told = false;
    bool noticePending = false;
    Status lost;
    Counts counts;

    // The writer's own: its thread's, or the main thread's while no writer thread runs (opening a
    // folder, closing it).
    sqlite3* db = nullptr;
    bool dataTable = false;
    bool storeInMemory = false;
    std::map<std::string, std::string> image;   // the store as committed
    std::map<std::string, std::string> staged;  // staged in the database, not yet in place
    bool stagedInDb = false;
};

namespace {

SaveWriter* g_writer = nullptr;

}  // namespace

// The writer's work on the fields that only it touches, outside the lock: on its thread, or on
// the main thread while no writer thread runs (opening a folder).
struct SaveWriter::Work {
    State& s;
    const std::string folder;
    std::vector<std::string> written;
    Clock::time_point durableAt;  // when the step being written became durable

    std::string storePath() const { return folder + kStoreFile; }
    /// SQLite says the database cannot be written, yet its file and folder can: the file's own
    /// header says so (a format it does not write), so the file is as good as damaged.
    bool readOnlyByItsOwnHeader(int rc) const {
        return rc == SQLITE_READONLY && ::access(storePath().c_str(), W_OK) == 0 && Files::folderProblem(folder).empty();
    }
    /// " (the data folder: it is on a read-only file system)", or "" when the folder is usable.
    std::string folderCause() const {
        const std::string cause = Files::folderProblem(folder);
        return cause.empty() ? "" : " (the data folder: " + cause + ")";
    }

    // The folder opened: leftovers removed, the store read, the content a cut-short step staged
    // read (into s.staged, for the writer to put in place).
    void open() {
        removeLeftovers(folder, written);
        if (!exists(storePath())) return;
        std::string why;
        int rc = 0;
        s.db = openDatabase(storePath(), false, why, rc);
        if (s.db) rc = read(why);
        if (rc == SQLITE_DONE) return;
        // A file that is there but cannot be opened or read as a database is as good as damaged.
        if (isDamage(rc) || (rc & 0xff) == SQLITE_CANTOPEN) {
            moveAside(why, "starting empty");
        } else {
            log("KeyValueStore: cannot read %s: %s; starting empty", storePath().c_str(), why.c_str());
        }
        s.image.clear();
    }

    // The check and the reads of open() in one read transaction, so that the file is locked and
    // looked at once rather than for each statement. SQLITE_DONE when all went through, else the
    // error with why.
    int read(std::string& why) {
        int rc = sqlite3_exec(s.db, "BEGIN", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = checkIntegrity(s.db, why);
        else why = sqlite3_errmsg(s.db);
        if (rc == SQLITE_OK) {
            if (readPairs(s.db, "SELECT name, content FROM staged", s.staged) != SQLITE_DONE) {
                log("SaveWriter: cannot read the save that was cut short in %s: %s", folder.c_str(), sqlite3_errmsg(s.db));
                s.staged.clear();
            }
            s.stagedInDb = !s.staged.empty();
            bool missing = false;
            rc = readPairs(s.db, "SELECT key, value FROM data", s.image, &missing);
            s.dataTable = !missing;
            if (rc != SQLITE_DONE) why = sqlite3_errmsg(s.db);
        }
        if (!sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
        return rc;
    }

    // The damaged database goes aside; false (and the store stays in memory) when it cannot.
    bool moveAside(const std::string& why, const char* then) {
        if (s.db) sqlite3_close_v2(s.db);
        s.db = nullptr;
        s.dataTable = false;
        s.stagedInDb = false;
        const std::string path = storePath(), bad = path + ".bad";
        if (::rename(path.c_str(), bad.c_str()) != 0) {
            log("KeyValueStore: %s is damaged (%s) and cannot be moved aside (%s); values are kept in memory "
                "for this session",
                path.c_str(), why.c_str(), std::strerror(errno));
            s.storeInMemory = true;
            return false;
        }
        written.push_back(path);
        written.push_back(bad);
        // A journal left beside the damaged file belongs to it, not to the fresh database.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            if (!exists(path + suffix)) continue;
            if (::rename((path + suffix).c_str(), (bad + suffix).c_str()) == 0) {
                written.push_back(path + suffix);
                written.push_back(bad + suffix);
            }
        }
        log("KeyValueStore: %s is damaged (%s); moved aside as %s, %s", path.c_str(), why.c_str(), bad.c_str(), then);
        return true;
    }

    // One transaction: the store's changes (after every value of the session when the database is
    // new after damage) and the staged files.
    bool commit(const SaveWriter::StoreChanges& changes, const std::map<std::string, std::string>& stage,
                std::string& why) {
        bool fullImage = false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            int rc = SQLITE_OK;
            if (!s.db) {
                s.db = openDatabase(storePath(), true, why, rc);
                if (!s.db) {
                    why = "cannot open the store " + storePath() + ": " + why + folderCause();
                    return false;
                }
            }
            // Each statement runs only while every one before it went through: the error told is the
            // first one.
            auto exec = [&](const char* sql) {
                if (rc == SQLITE_OK) rc = sqlite3_exec(s.db, sql, nullptr, nullptr, nullptr);
            };
            auto run = [&](const char* sql, const std::string* a, const std::string* b, bool blob = false) {
                if (rc != SQLITE_OK) return;
                const int result = runStatement(s.db, sql, a, b, blob);
                if (result != SQLITE_DONE && result != SQLITE_ROW) rc = result;
            };
            constexpr const char* kSet = "INSERT OR REPLACE INTO data (key, value) VALUES (?1, ?2)";
            exec("BEGIN IMMEDIATE");
            if (!s.dataTable) exec("CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY, value TEXT)");
            if (!stage.empty() || s.stagedInDb) {
                exec("CREATE TABLE IF NOT EXISTS staged (name TEXT PRIMARY KEY, content BLOB)");
                exec("DELETE FROM staged");
            }
            if (fullImage) {
                exec("DELETE FROM data");
                for (const auto& [key, value] : s.image)
                    if (!changes.count(key)) run(kSet, &key, &value);
            }
            for (const auto& [key, value] : changes) {
                if (value)
                    run(kSet, &key, &*value);
                else
                    run("DELETE FROM data WHERE key = ?1", &key, nullptr);
            }
            for (const auto& [name, content] : stage)
                run("INSERT OR REPLACE INTO staged (name, content) VALUES (?1, ?2)", &name, &content, true);
            exec("COMMIT");
            if (rc == SQLITE_OK) {
                s.dataTable = true;
                for (const auto& [key, value] : changes) {
                    if (value)
                        s.image[key] = *value;
                    else
                        s.image.erase(key);
                }
                s.stagedInDb = !stage.empty();
                return true;
            }
            why = std::string("cannot write the store ") + storePath() + ": " + sqlite3_errmsg(s.db) + folderCause();
            if (!sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
            if (!(isDamage(rc) || readOnlyByItsOwnHeader(rc)) || attempt > 0) return false;
            // Damage found while writing: a fresh database takes every value of the session.
            if (!moveAside(sqlite3_errstr(rc), "writing every value of the session into a fresh one")) return false;
            fullImage = true;
        }
        return false;
    }

    /// Each file atomically and durably on its own.
    bool writeFiles(const std::map<std::string, std::string>& files, std::string& why) {
        for (const auto& [name, content] : files)
            if (!writeAlone(folder, name, content, written, why)) return false;
        return true;
    }

    bool write(Step& step, std::string& why) {
        const bool ok = writeStep(step, why);
        if (ok && durableAt == Clock::time_point()) durableAt = Clock::now();
        return ok;
    }

    bool writeStep(Step& step, std::string& why) {
        SaveWriter::StoreChanges changes = step.store;
        if (s.storeInMemory) changes.clear();
        std::map<std::string, std::string> files;
        for (const auto& [name, change] : step.files) files[name] = change.content;
        if (changes.empty() && files.empty()) return true;
        if (s.storeInMemory) return writeFiles(files, why);  // one at a time: no database to stage in
        if (files.empty()) return commit(changes, {}, why);
        if (changes.empty() && files.size() == 1 && !s.stagedInDb) return writeFiles(files, why);
        // Staged with the store's changes, then put in place, then dropped from the database.
        std::map<std::string, std::string> stage = s.staged;
        for (auto& [name, content] : files) stage[name] = content;
        if (!commit(changes, stage, why)) {
            if (s.storeInMemory) return writeFiles(files, why);
            return false;
        }
        s.staged = stage;
        // From here on the step survives anything: the next start puts the staged files in place.
        step.durable = true;
        durableAt = Clock::now();
        if (!writeStaged(folder, s.staged, written, why)) return false;
        s.staged.clear();
        if (sqlite3_exec(s.db, "DELETE FROM staged", nullptr, nullptr, nullptr) == SQLITE_OK)
            s.stagedInDb = false;
        return true;
    }
};

SaveWriter& SaveWriter::getInstance() {
    // Never destroyed: the program stops the thread with close() before it ends (a thread still
    // running then dies with the process, as in a crash).
    static SaveWriter* instance = [] {
        auto* w = new SaveWriter();
        g_writer = w;
        // A child of fork has no writer thread: it forgets the parent's and opens its own.
        pthread_atfork([] { g_writer->_s->m.lock(); }, [] { g_writer->_s->m.unlock(); },
                       [] {
                           State& s = *g_writer->_s;
                           s.m.unlock();
                           s.thread = nullptr;
                           s.opened = false;
                           s.folder.clear();
                           s.db = nullptr;
                       });
        return w;
    }();
    return *instance;
}

SaveWriter::SaveWriter() : _s(std::make_unique<State>()) {}

SaveWriter::~SaveWriter() = default;

void SaveWriter::ready() {
    const std::string folder = Files::getInstance().getWritablePath();
    State& s = *_s;
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (s.opened && s.folder == folder) return;
    }
    if (s.opened) close();
    // Opened on the caller's thread: no writer thread runs yet, so the writer's own fields are
    // this thread's until the first hand-over starts it. A start that only reads makes no thread.
    s.folder = folder;
    s.image.clear();
    s.staged.clear();
    s.stagedInDb = false;
    s.dataTable = false;
    s.storeInMemory = false;
    Work work{s, folder, {}, {}};
    work.open();
    std::lock_guard<std::mutex> lock(s.m);
    s.values = s.image;
    s.opened = true;
    s.written.insert(s.written.end(), work.written.begin(), work.written.end());
    if (!s.staged.empty()) {
        // A step cut short between its commit and its files: readers see its content at once,
        // and the writer puts it in place.
        log("SaveWriter: found a save that was cut short in %s (%zu file%s); it is put in place now", folder.c_str(),
            s.staged.size(), s.staged.size() == 1 ? "" : "s");
        for (const auto& [name, content] : s.staged) {
            FileChange change{content, ++s.seq};
            s.latest[name] = change;
            s.pending.files[name] = std::move(change);
        }
        s.pending.since = 0;
        s.pending.upTo = s.seq;
        startThread();
    }
}

void SaveWriter::startThread() {
    State& s = *_s;
    if (s.thread) return;
    s.stop = false;
    s.thread = new std::thread([this] { run(); });
    pthread_setname_np(s.thread->native_handle(), "vv-save-writer");
}

void SaveWriter::writeFile(const std::string& name, std::string content) {
    ready();
    State& s = *_s;
    const double now = Director::getInstance().getTotalTime();
    bool reached = false;
    {
        std::lock_guard<std::mutex> lock(s.m);
        FileChange change{std::move(content), ++s.seq};
        s.latest[name] = change;
        s.pending.files[name] = std::move(change);
        if (s.pending.since < 0) s.pending.since = now;
        s.pending.upTo = s.seq;
        startThread();
        reached = s.groupDepth == 0;
        if (reached) s.wake.notify_one();
    }
    if (reached && s.handOverHook) s.handOverHook();
}

void SaveWriter::changeStore(const StoreChanges& changes) {
    if (changes.empty()) return;
    ready();
    State& s = *_s;
    const double now = Director::getInstance().getTotalTime();
    bool reached = false;
    {
        std::lock_guard<std::mutex> lock(s.m);
        bool changed = false;
        for (const auto& [key, value] : changes) {
            // A value set to what the session holds is already durable, or on its way.
            auto held = s.values.find(key);
            if (value ? held != s.values.end() && held->second == *value : held == s.values.end()) continue;
            changed = true;
            s.pending.store[key] = value;
            if (value)
                s.values[key] = *value;
            else
                s.values.erase(held);
        }
        if (!changed) return;
        if (s.pending.since < 0) s.pending.since = now;
        s.pending.upTo = ++s.seq;
        startThread();
        reached = s.groupDepth == 0;
        if (reached) s.wake.notify_one();
    }
    if (reached && s.handOverHook) s.handOverHook();
}

std::optional<std::string> SaveWriter::pendingContent(const std::string& name) {
    std::lock_guard<std::mutex> lock(_s->m);
    auto found = _s->latest.find(name);
    if (found == _s->latest.end()) return std::nullopt;
    return found->second.content;
}

bool SaveWriter::storeValue(const std::string& key, std::string& out) {
    ready();
    std::lock_guard<std::mutex> lock(_s->m);
    auto found = _s->values.find(key);
    if (found == _s->values.end()) return false;
    out = found->second;
    return true;
}

std::map<std::string, std::string> SaveWriter::storeValues() {
    ready();
    std::lock_guard<std::mutex> lock(_s->m);
    return _s->values;
}

void SaveWriter::beginGroup() {
    std::lock_guard<std::mutex> lock(_s->m);
    ++_s->groupDepth;
}

void SaveWriter::endGroup() {
    State& s = *_s;
    bool reached = false;
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (s.groupDepth == 0) {
            log("SaveWriter: a group ended that was never begun; ignored");
            return;
        }
        if (--s.groupDepth == 0 && !s.pending.empty()) {
            reached = true;
            s.wake.notify_one();
        }
    }
    if (reached && s.handOverHook) s.handOverHook();
}

bool SaveWriter::inGroup() const {
    std::lock_guard<std::mutex> lock(_s->m);
    return _s->groupDepth > 0;
}

bool SaveWriter::flushAll() {
    State& s = *_s;
    std::unique_lock<std::mutex> lock(s.m);
    if (!s.thread) return !s.failing;
    const uint64_t target = s.seq;
    const uint64_t asked = s.attemptsStarted;
    s.forceTake = true;
    s.urgent = true;
    s.wake.notify_one();
    s.settled.wait(lock, [&] {
        return (s.writtenSeq >= target && s.kept.empty()) || (s.lastFinished > asked && s.lastFailed);
    });
    s.forceTake = false;
    s.urgent = false;
    return s.writtenSeq >= target && s.kept.empty();
}

bool SaveWriter::flush() {
    const bool ok = flushAll();
    poll();
    return ok;
}

bool SaveWriter::isFailing() const {
    std::lock_guard<std::mutex> lock(_s->m);
    return _s->failing;
}

SaveWriter::Status SaveWriter::status() const {
    std::lock_guard<std::mutex> lock(_s->m);
    if (_s->failing) return {false, _s->unsavedSince, _s->why};
    return _s->lost;
}

void SaveWriter::setFailureListener(std::function<void(const std::string&)> listener) {
    std::lock_guard<std::mutex> lock(_s->m);
    _s->listener = std::move(listener);
}

void SaveWriter::poll() {
    State& s = *_s;
    std::vector<std::string> written;
    std::function<void(const std::string&)> listener;
    std::string why;
    {
        std::lock_guard<std::mutex> lock(s.m);
        s.pollPosted = false;
        written.swap(s.written);
        if (s.noticePending) {
            s.noticePending = false;
            listener = s.listener;
            why = s.why;
        }
    }
    Files& files = Files::getInstance();
    for (const std::string& path : written) files.noteWritten(path);
    if (listener) listener(why);
}

void SaveWriter::close() {
    State& s = *_s;
    const bool ok = s.thread ? flushAll() : true;
    std::thread* thread = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (!ok) {
            Step lostStep = std::move(s.kept);
            lostStep.absorb(std::move(s.pending));
            if (lostStep.durable) {
                log("SaveWriter: the last save is in the store's database but not all in place (%s); the next "
                    "start puts it in place",
                    s.why.c_str());
            } else {
                s.lost = {false, s.failing ? s.unsavedSince : (lostStep.since < 0 ? 0 : lostStep.since), s.why};
                log("SaveWriter: progress not saved since %.2f s of game time (%s): %zu file%s and %zu stored "
                    "value%s are lost",
                    s.lost.unsavedSince, s.why.c_str(), lostStep.files.size(), lostStep.files.size() == 1 ? "" : "s",
                    lostStep.store.size(), lostStep.store.size() == 1 ? "" : "s");
            }
        }
        s.stop = true;
        s.wake.notify_one();
        thread = s.thread;
    }
    if (thread) {
        thread->join();
        delete thread;
    }
    {
        std::lock_guard<std::mutex> lock(s.m);
        s.thread = nullptr;
        s.opened = false;
        s.folder.clear();
        s.writtenSeq = s.seq;  // what is lost is told above, not waited for again
        s.pending = {};
        s.kept = {};
        s.latest.clear();
        s.values.clear();
        s.forceTake = false;
        s.urgent = false;
        s.failing = false;
        // No thread runs now: the writer's own fields are this thread's.
        if (s.db) sqlite3_close_v2(s.db);
        s.db = nullptr;
        s.image.clear();
        s.staged.clear();
        s.stagedInDb = false;
    }
    poll();
}

void SaveWriter::reset() {
    close();
    std::lock_guard<std::mutex> lock(_s->m);
    State& s = *_s;
    s.groupDepth = 0;
    s.lost = Status();
    s.why.clear();
    s.told = false;
    s.noticePending = false;
    s.listener = nullptr;
    s.firstDelay = kFirstDelay;
    s.longestDelay = kLongestDelay;
    s.delay = kFirstDelay;
    s.counts = Counts();
}

void SaveWriter::setHandOverHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(_s->m);
    _s->handOverHook = std::move(hook);
}

void SaveWriter::setRetryDelays(double first, double longest) {
    std::lock_guard<std::mutex> lock(_s->m);
    _s->firstDelay = std::max(0.0, first);
    _s->longestDelay = std::max(_s->firstDelay, longest);
    _s->delay = _s->firstDelay;
}

SaveWriter::Counts SaveWriter::counts() const {
    std::lock_guard<std::mutex> lock(_s->m);
    return _s->counts;
}

bool SaveWriter::recoverFolder(const std::string& dir) {
    const std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    std::vector<std::string> written;
    removeLeftovers(folder, written);
    const std::string path = folder + kStoreFile;
    if (!exists(path)) return true;
    std::string why;
    int rc = 0;
    sqlite3* db = openDatabase(path, false, why, rc);
    if (!db) return true;  // what the store cannot open, its own start sets aside
    std::map<std::string, std::string> unapplied;
    const bool ok = finishStaged(db, folder, unapplied, written, why);
    if (!ok) log("SaveWriter: cannot finish the save that was cut short in %s: %s", folder.c_str(), why.c_str());
    sqlite3_close_v2(db);
    return ok;
}

void SaveWriter::run() {
    State& s = *_s;
    std::unique_lock<std::mutex> lock(s.m);
    Work work{s, s.folder, {}, {}};

    auto postPoll = [&] {
        if (s.pollPosted || (s.written.empty() && !s.noticePending)) return;
        s.pollPosted = true;
        Director::getInstance().runOnMainThread([] { SaveWriter::getInstance().poll(); });
    };
    postPoll();
    for (;;) {
        // close() flushes before it stops: what is left then is not tried again.
        if (s.stop) break;
        auto canTake = [&] { return !s.pending.empty() && (s.groupDepth == 0 || s.forceTake); };
        auto canRetry = [&] { return !s.kept.empty() && (s.urgent || Clock::now() >= s.retryAt); };
        if (!canTake() && !canRetry()) {
            s.urgent = false;  // nothing to hurry
            auto woken = [&] { return s.stop || canTake() || (s.urgent && !s.kept.empty()); };
            if (!s.kept.empty())
                s.wake.wait_until(lock, s.retryAt, woken);
            else
                s.wake.wait(lock, woken);
            continue;
        }
        Step step = std::move(s.kept);
        s.kept = Step();
        if (canTake()) {
            step.absorb(std::move(s.pending));
            s.pending = Step();
        }
        s.urgent = false;
        const uint64_t attempt = ++s.attemptsStarted;
        lock.unlock();
        std::string why;
        const Clock::time_point taken = Clock::now();
        work.durableAt = Clock::time_point();
        const bool ok = work.write(step, why);
        const Clock::time_point done = Clock::now();
        lock.lock();
        s.lastFinished = attempt;
        s.lastFailed = !ok;
        s.written.insert(s.written.end(), work.written.begin(), work.written.end());
        work.written.clear();
        if (ok) {
            ++s.counts.steps;
            s.counts.durableSeconds += std::chrono::duration<double>(work.durableAt - taken).count();
            s.counts.inPlaceSeconds += std::chrono::duration<double>(done - taken).count();
            s.writtenSeq = std::max(s.writtenSeq, step.upTo);
            for (const auto& [name, change] : step.files) {
                auto found = s.latest.find(name);
                if (found != s.latest.end() && found->second.seq == change.seq) s.latest.erase(found);
            }
            if (s.failing) log("SaveWriter: progress is saved again");
            s.failing = false;
            s.delay = s.firstDelay;
        } else {
            ++s.counts.failures;
            if (!s.failing) {
                s.unsavedSince = step.since < 0 ? 0 : step.since;
                log("SaveWriter: progress cannot be saved (%s); it is kept and tried again", why.c_str());
                if (!s.told) {
                    s.told = true;
                    s.noticePending = true;
                }
            }
            s.failing = true;
            s.why = why;
            s.kept = std::move(step);
            s.retryAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.delay));
            s.delay = std::min(s.delay * 2, s.longestDelay);
        }
        postPoll();
        s.settled.notify_all();
    }
    s.settled.notify_all();
}

}  // namespace engine
