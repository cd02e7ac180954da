#pragma once
// The key-value store: bool, int, float and string values under string keys, kept in SQLite in
// the writable folder ("UserDefault.sqlite"). A set outside a batch is durable when it returns.
// Keys and values are opaque (bound parameters). A get of a key never written returns the
// default (false, 0, 0.0, ""). A corrupt or unreadable database is moved aside as
// "UserDefault.sqlite.bad", logged, and the store starts empty; when even that fails, values live
// in memory for the session.
//
// Batches: the sets and deletes made between beginBatch and the matching endBatch (or during the
// life of a Batch) are kept in memory and written in one transaction when the outermost batch
// ends, so they are durable together then; a process that dies before the end leaves the store
// as it was before the batch. Inside a batch every get and hasKey already sees the batch's
// changes. Batches nest; only the outermost end writes.
#include <map>
#include <optional>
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
    /// Compatibility no-op: writes outside a batch are already durable; it does not end a batch.
    void flush() {}

    /// Starts a batch (or a nested one inside it).
    void beginBatch();
    /// Ends the innermost batch; the outermost end writes the batch's changes in one transaction
    /// (on a failure they stay in memory for the session, as any failed write does). An end
    /// without a begin is logged and ignored.
    void endBatch();
    bool inBatch() const { return _batchDepth > 0; }
    /// A batch for the life of the object.
    class Batch {
    public:
        Batch() { KeyValueStore::getInstance().beginBatch(); }
        ~Batch() { KeyValueStore::getInstance().endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    /// Writes the changes of a batch still open (the batch goes on), then closes the database;
    /// the next call reopens it in the current writable folder.
    void close();
    /// As close, and ends any open batch, writing its changes (tests).
    void reset();

private:
    bool open();
    void closeDatabase();
    void writeBatch();
    /// Key -> its new value, or none: deleted.
    using Changes = std::map<std::string, std::optional<std::string>>;
    bool get(const std::string& key, std::string& out);
    void set(const std::string& key, const std::string& value);
    /// Into the batch when one is open, else written at once.
    void change(const std::string& key, std::optional<std::string> value);
    /// Writes the changes (several in one transaction); on a failure they are kept in memory.
    bool write(const Changes& changes);
    void recover(const std::string& why);
    void toMemory(const std::string& why);
    sqlite3* _db = nullptr;
    std::string _openedPath;
    bool _memoryOnly = false;
    std::map<std::string, std::string> _memory;
    int _batchDepth = 0;
    Changes _batch;
};

}  // namespace engine
