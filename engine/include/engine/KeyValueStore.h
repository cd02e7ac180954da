#pragma once
// The key-value store: bool, int, float and string values under string keys, kept in SQLite in
// the writable folder ("UserDefault.sqlite"). Every set is durable when it returns. Keys and values
// are opaque (bound parameters). A get of a key never written returns the default (false, 0, 0.0,
// ""). A corrupt or unreadable database is moved aside as "UserDefault.sqlite.bad", logged, and
// the store starts empty; when even that fails, values live in memory for the session.
#include <map>
#include <string>

struct sqlite3;

namespace engine {

class KeyValueStore {
public:
    static KeyValueStore& getInstance();

    bool getBoolForKey(const std::string& key, bool def = false);
    int getIntegerForKey(const std::string& key, int def = 0);
    float getFloatForKey(const std::string& key, float def = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& def = "");
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);
    /// Compatibility no-op: writes are already durable.
    void flush() {}

    /// Closes the database; the next call reopens it in the current writable folder.
    void close();
    void reset() { close(); }

private:
    bool open();
    bool get(const std::string& key, std::string& out);
    void set(const std::string& key, const std::string& value);
    bool write(const char* sql, const std::string& key, const std::string* value);
    void recover(const std::string& why);
    void toMemory(const std::string& why);
    sqlite3* _db = nullptr;
    std::string _openedPath;
    bool _memoryOnly = false;
    std::map<std::string, std::string> _memory;
};

}  // namespace engine
