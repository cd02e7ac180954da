#include "engine/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "UserDefault.sqlite";

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// Runs one statement with the key as ?1 and the value (when given) as ?2. A row's first column
// goes to out. The statement is finalised before returning, so no transaction stays open.
int run(sqlite3* db, const char* sql, const std::string& key, const std::string* value,
        std::string* out) {
    if (key.size() > INT_MAX || (value && value->size() > INT_MAX)) return SQLITE_TOOBIG;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value)
        sqlite3_bind_text(st, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && out) {
        // Read as bytes so that the value comes back exactly as it was bound.
        const void* bytes = sqlite3_column_blob(st, 0);
        int n = sqlite3_column_bytes(st, 0);
        out->assign(bytes ? static_cast<const char*>(bytes) : "", bytes ? static_cast<size_t>(n) : 0);
    }
    sqlite3_finalize(st);
    return rc;
}

// Opens (creating when missing) and checks the database; on failure *out stays null.
int openAt(const std::string& path, sqlite3** out, std::string& err) {
    *out = nullptr;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        err = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close_v2(db);
        return code;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db, 2000);
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    sqlite3_stmt* st = nullptr;
    // The full check: a quick one misses damaged index pages, which then lose later writes.
    if ((rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr)) != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(st);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        sqlite3_close_v2(db);
        err = "integrity check: " + verdict;
        return SQLITE_CORRUPT;
    }
    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY, value TEXT)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    *out = db;
    return SQLITE_OK;
}

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// from_chars that also takes a leading '+'.
template <typename T>
std::from_chars_result parseNumber(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    return std::from_chars(b, e, out);
}

bool isWhole(const std::from_chars_result& r, const std::string& s) {
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseDouble(const std::string& s, double& out) { return isWhole(parseNumber(s, out), s); }

}  // namespace

KeyValueStore& KeyValueStore::getInstance() {
    static KeyValueStore instance;
    return instance;
}

bool KeyValueStore::open() {
    std::string path = Files::getInstance().getWritablePath() + kFileName;
    if (path == _openedPath) {
        if (_db) return true;
        if (_memoryOnly) return false;
    }
    closeDatabase();
    _openedPath = path;
    std::string err;
    int rc = openAt(path, &_db, err);
    if (rc == SQLITE_OK) return true;
    // A file that is there but cannot be opened as a database is as good as damaged.
    if ((isDamage(rc) || (rc & 0xff) == SQLITE_CANTOPEN) && exists(path))
        recover(err);
    else
        toMemory("cannot open " + path + ": " + err);
    return _db != nullptr;
}

void KeyValueStore::close() {
    writeBatch();
    closeDatabase();
}

void KeyValueStore::reset() {
    writeBatch();
    _batchDepth = 0;
    closeDatabase();
}

void KeyValueStore::closeDatabase() {
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
    _openedPath.clear();
    _memoryOnly = false;
    _memory.clear();
}

void KeyValueStore::recover(const std::string& why) {
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
    const std::string path = _openedPath;
    const std::string bad = path + ".bad";
    Files& files = Files::getInstance();
    if (!files.renameFile(path, bad)) {
        toMemory(path + " is damaged (" + why + ") and cannot be moved aside");
        return;
    }
    // A journal left beside the damaged file belongs to it, not to the fresh database.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (exists(path + suffix)) files.renameFile(path + suffix, bad + suffix);
    log("KeyValueStore: %s is damaged (%s); moved aside as %s, starting empty", path.c_str(),
        why.c_str(), bad.c_str());
    std::string err;
    if (openAt(path, &_db, err) != SQLITE_OK) toMemory("cannot start a fresh " + path + ": " + err);
}

void KeyValueStore::toMemory(const std::string& why) {
    if (_db) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(_db, "SELECT key, value FROM data", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto col = [&](int i) {
                    const void* b = sqlite3_column_blob(st, i);
                    int n = sqlite3_column_bytes(st, i);
                    return b ? std::string(static_cast<const char*>(b), static_cast<size_t>(n)) : "";
                };
                _memory[col(0)] = col(1);
            }
        }
        sqlite3_finalize(st);
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
    _memoryOnly = true;
    log("KeyValueStore: %s; values are kept in memory for this session", why.c_str());
}

bool KeyValueStore::get(const std::string& key, std::string& out) {
    if (auto pending = _batch.find(key); pending != _batch.end()) {
        if (!pending->second) return false;
        out = *pending->second;
        return true;
    }
    if (!open()) {
        auto it = _memory.find(key);
        if (it == _memory.end()) return false;
        out = it->second;
        return true;
    }
    int rc = run(_db, "SELECT value FROM data WHERE key = ?1", key, nullptr, &out);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    std::string err = sqlite3_errmsg(_db);
    if (isDamage(rc))
        recover(err);
    else
        log("KeyValueStore: cannot read \"%s\": %s", key.c_str(), err.c_str());
    return false;
}

namespace {
constexpr const char* kSetSql = "INSERT OR REPLACE INTO data (key, value) VALUES (?1, ?2)";
constexpr const char* kDeleteSql = "DELETE FROM data WHERE key = ?1";
}  // namespace

bool KeyValueStore::write(const Changes& changes) {
    auto inMemory = [&] {
        for (const auto& [key, value] : changes) {
            if (value)
                _memory[key] = *value;
            else
                _memory.erase(key);
        }
    };
    // One change is one statement; several are one transaction.
    const bool transaction = changes.size() > 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!open()) {
            inMemory();
            return false;
        }
        int rc = transaction ? sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
        std::string failedKey;
        for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
            const auto& [key, value] = *it;
            rc = run(_db, value ? kSetSql : kDeleteSql, key, value ? &*value : nullptr, nullptr);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
            else
                failedKey = key;
        }
        if (rc == SQLITE_OK && transaction) rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return true;
        std::string err = sqlite3_errmsg(_db);
        if (transaction && !sqlite3_get_autocommit(_db))
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (isDamage(rc) && attempt == 0) {
            recover(err);
            continue;
        }
        const std::string what = transaction ? "a batch of " + std::to_string(changes.size()) + " values"
                                             : "\"" + failedKey + "\"";
        toMemory("cannot write " + what + ": " + err);
        inMemory();
        return false;
    }
    return false;
}

void KeyValueStore::change(const std::string& key, std::optional<std::string> value) {
    if (_batchDepth > 0)
        _batch[key] = std::move(value);
    else
        write({{key, std::move(value)}});
}

void KeyValueStore::set(const std::string& key, const std::string& value) { change(key, value); }

void KeyValueStore::deleteValueForKey(const std::string& key) { change(key, std::nullopt); }

void KeyValueStore::beginBatch() { ++_batchDepth; }

void KeyValueStore::endBatch() {
    if (_batchDepth == 0) {
        log("KeyValueStore: a batch ended that was never begun; ignored");
        return;
    }
    if (--_batchDepth == 0) writeBatch();
}

void KeyValueStore::writeBatch() {
    if (_batch.empty()) return;
    const Changes changes = std::move(_batch);
    _batch.clear();
    write(changes);
}

bool KeyValueStore::hasKey(const std::string& key) {
    std::string v;
    return get(key, v);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool def) {
    std::string v;
    if (!get(key, v)) return def;
    std::string t = lower(trimmed(v));
    if (t == "true" || t == "yes" || t == "on") return true;
    if (t == "false" || t == "no" || t == "off" || t.empty()) return false;
    double d = 0;
    if (parseDouble(t, d)) return d != 0;
    return def;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int def) {
    std::string v;
    if (!get(key, v)) return def;
    std::string t = trimmed(v);
    long long i = 0;
    const std::from_chars_result asInteger = parseNumber(t, i);
    if (isWhole(asInteger, t)) return static_cast<int>(std::clamp<long long>(i, INT_MIN, INT_MAX));
    double d = 0;
    if (parseDouble(t, d) && !std::isnan(d))
        return static_cast<int>(std::clamp(std::trunc(d), double(INT_MIN), double(INT_MAX)));
    if (asInteger.ec == std::errc()) return static_cast<int>(std::clamp<long long>(i, INT_MIN, INT_MAX));
    std::string l = lower(t);
    if (l == "true") return 1;
    if (l == "false") return 0;
    return def;
}

float KeyValueStore::getFloatForKey(const std::string& key, float def) {
    std::string v;
    if (!get(key, v)) return def;
    std::string t = trimmed(v);
    float f = 0;
    if (isWhole(parseNumber(t, f), t)) return f;
    double d = 0;
    if (parseDouble(t, d)) return static_cast<float>(d);
    std::string l = lower(t);
    if (l == "true") return 1.0f;
    if (l == "false") return 0.0f;
    return def;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& def) {
    std::string v;
    return get(key, v) ? v : def;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    set(key, ec == std::errc() ? std::string(buf, p) : std::to_string(value));
}

}  // namespace engine
