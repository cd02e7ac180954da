#pragma once
// The key-value store: bool, int, float and string values under string keys, kept in SQLite in
// the writable folder ("UserDefault.sqlite"). Keys and values are opaque (bound parameters). A get
// of a key never written returns the default (false, 0, 0.0, "").
//
// The values live in memory, with the data folder's writer: they are read once, when the writer
// opens the folder, and a set is seen by every get at once. Its durable write belongs to the data folder's writer
// (SaveWriter.h), which makes it on its own thread: a set is durable once the writer has synced
// it (flush() waits for that). A corrupt or unreadable database is moved aside as
// "UserDefault.sqlite.bad", logged, and the store starts empty; when even that fails, values live
// in memory for the session.
//
// Batches: the sets and deletes made between beginBatch and the matching endBatch (or during the
// life of a Batch) reach the writer together when the outermost batch ends, with whatever else
// (a saved table) was handed over inside it, so they are durable together; a process that dies
// before that leaves the store as it was. Inside a batch every get and hasKey already sees the
// batch's changes. Batches nest.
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
    /// Waits until every set so far is durable (SaveWriter::flush); false when saving fails.
    bool flush();

    /// Starts a batch (or a nested one inside it): a group of the data folder's writer.
    void beginBatch();
    /// Ends the innermost batch; the outermost end hands the batch's changes to the writer. An
    /// end without a begin is logged and ignored.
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

    /// Waits for the writer (a batch still open included: its changes so far are written, the
    /// batch goes on) and closes it; the next call reads the store again in the current writable
    /// folder.
    void close();
    /// As close, and ends any open batch (tests).
    void reset();

private:
    bool get(const std::string& key, std::string& out);
    void set(const std::string& key, const std::string& value);
    int _batchDepth = 0;
};

}  // namespace engine
