#include "SavedFolder.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include "Common/CsvData.h"
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Manager/SentenceManager.h"
#include "Room/Sign.h"
#include "engine/KeyValueStore.h"
#include "engine/SaveWriter.h"

namespace fs = std::filesystem;

namespace e2e {

namespace {

constexpr const char* kStore = "UserDefault.sqlite";

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The rows of the folder's store file as a new start would read them (empty without one);
/// false with the reason when it cannot be read.
bool storeRows(const fs::path& file, std::map<std::string, std::string>& rows, std::string& problem) {
    if (!fs::exists(file)) return true;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = std::string("the store cannot be opened: ") + sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM data", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            auto column = [&](int i) {
                const void* b = sqlite3_column_blob(st, i);
                return b ? std::string(static_cast<const char*>(b), size_t(sqlite3_column_bytes(st, i))) : std::string();
            };
            rows[column(0)] = column(1);
        }
    }
    // A file without the table yet holds no value (a store that never wrote).
    const bool ok = rc == SQLITE_DONE || (rc == SQLITE_ERROR && std::string(sqlite3_errmsg(db)).find("no such table") != std::string::npos);
    if (!ok) problem = std::string("the store cannot be read: ") + sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return ok;
}

std::string shown(const std::optional<std::string>& value) {
    return value ? "\"" + *value + "\"" : "missing";
}

}  // namespace

bool SavedFolder::waitForDurableWrites() { return engine::SaveWriter::getInstance().flush(); }

std::string SavedFolder::fingerprint(const std::string& dataDir) {
    std::string out;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dataDir, ec)) {
        struct stat st {};
        if (::stat(e.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        out += e.path().filename().string() + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
               std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ";";
    }
    return out;
}

const std::vector<std::string>& SavedFolder::storeKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {DataManager::INITIAL_SETTING, DataManager::BGM, DataManager::SE,
                                      DataManager::VIB, DataManager::HINT, DataManager::TIME,
                                      DataManager::TOUCH_COUNT, DataManager::MEMO_OPACITY, DataManager::IS_REVIEW,
                                      DataManager::LINE, DataManager::BACKGROUND_AT, DataManager::RECOVERY_AT,
                                      DataManager::KETTLE_ON_IRORI, Sign::IS_TAPE, SentenceManager::LANGUAGE};
        // The arcade games' cleared levels.
        for (const char* game : {"1_", "2_"})
            for (int level = 1; level <= 4; ++level) k.push_back(game + std::to_string(level));
        return k;
    }();
    return keys;
}

std::vector<std::string> SavedFolder::differences(const std::string& dataDir) {
    std::vector<std::string> out;
    std::error_code ec;
    std::vector<std::string> tables;
    for (const fs::directory_entry& e : fs::directory_iterator(dataDir, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && endsWith(name, ".csv")) tables.push_back(name);
    }
    for (const std::string& name : tables) {
        CsvData* table = CsvManager::getInstance()->getCsvData(name);
        if (!table) continue;
        if (readFile(fs::path(dataDir) / name) != table->makeCsvText())
            out.push_back("the saved " + name + " is not the game's table");
    }

    std::map<std::string, std::string> rows;
    std::string problem;
    if (!storeRows(fs::path(dataDir) / kStore, rows, problem)) {
        out.push_back(problem);
        return out;
    }
    std::set<std::string> keys(storeKeys().begin(), storeKeys().end());
    for (const auto& row : rows) keys.insert(row.first);
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    for (const std::string& key : keys) {
        std::optional<std::string> saved, held;
        if (auto it = rows.find(key); it != rows.end()) saved = it->second;
        if (store.hasKey(key)) held = store.getStringForKey(key);
        if (saved != held)
            out.push_back("the stored \"" + key + "\" is " + shown(saved) + " in the folder and " + shown(held) +
                          " in the game");
    }
    return out;
}

}  // namespace e2e
