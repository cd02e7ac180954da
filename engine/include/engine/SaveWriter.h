#pragma once
// The data folder's writer. Every durable write into the writable folder, the saved tables and the
// key-value store's database alike, is made by this one writer, on a thread of its own
// ("vv-save-writer"), so the frame never waits for a sync.
//
// Handing over. The game hands the writer what changed (writeFile: a file's whole new content;
// changeStore: values of the key-value store set or deleted) and goes on: the call copies what it
// is given and returns at once. Hand-overs made between beginGroup and the matching endGroup (or
// during the life of a Group) reach the writer together, at the outermost end.
//
// Steps. The writer takes everything handed over since it last took work, whole, as one step, and
// writes the step so that it is on disk entirely or not at all. A file handed over twice before
// the writer takes it is written once, with its later content; a key set twice, once, with its
// later value. Nothing else is reordered: steps are taken in the order of the hand-overs, and a
// step is taken only once the one before it is durable. So after a kill at any moment the folder
// (as the next start reads it) is the folder after some step, and a step holds exactly what the
// game had handed over at one moment: never a table's later content beside the store's earlier
// values, or the other way round.
//
// How a step is written. A step of one file alone is an atomic file write (Files::writeDurably: a
// temporary copy, synced, renamed over the file, the folder synced); a step of store values alone
// is one SQLite transaction (a fresh folder's database is made by it: its table and first values in
// one transaction). A larger step is made durable by one SQLite transaction that holds the store's
// values and the new content of each of its files (kept in the database's "staged" table); then
// the files are put in place and synced (Files::replaceFiles) and the staged content is dropped.
// Opening a folder finds a step that was cut short between the two and has it put in place
// (recoverFolder does the same at once), and removes leftover temporary copies ("*.tmp"), before
// anything reads it.
//
// Failures. A step that cannot be written (a full disk, a read-only folder) is kept, merged with
// what is handed over after it, and tried again after a pause that doubles from 50 ms up to 2 s;
// once writes go through, the folder catches up with the latest state. The first failure is logged
// and the failure listener is told, once a session, on the main thread at the start of a frame.
// A store database that turns out to be damaged is moved aside ("UserDefault.sqlite.bad") and a
// fresh one gets every value the session holds; only when it cannot be moved aside do the store's
// values stay in memory for the session (logged once), while the files are still written.
//
// Waiting. flush() waits until everything handed over so far is on disk and in place. Going to
// the background, leaving, a restart and the end of a script wait through it (KeyValueStore::close
// and close() call it). It is the one way to wait for the saves: once it has returned true, the
// folder's tables and store are from one moment, the latest one; isFailing() tells whether saving
// is failing now.
//
// Threads: the hand-overs, ready, flush, close and poll belong to the main thread; only the
// writer's thread writes or syncs. Opening a folder reads the store's database on the main thread,
// before the writer's thread starts (after a crash inside a transaction, SQLite rolls that back
// there, as it opens the file).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SaveWriter {
public:
    /// Key -> its new value, or none: deleted.
    using StoreChanges = std::map<std::string, std::optional<std::string>>;

    static SaveWriter& getInstance();

    /// Makes the writer serve Files' writable folder. When it serves another folder, everything
    /// handed over for that one is flushed first and the writer is closed. Opening a folder, on
    /// the calling thread, removes leftover temporary copies and reads the store's values; a step
    /// that was cut short is seen by readers at once (pendingContent) and put in place by the
    /// writer. The thread starts with the first hand-over, so a start that only reads makes none.
    /// Every hand-over calls it; so do the readers of saved data (CsvData, KeyValueStore).
    void ready();

    /// Hands over the whole new content of the file of that bare name in the writable folder.
    void writeFile(const std::string& name, std::string content);
    /// Hands over changes of the key-value store. A value set to what the session holds already
    /// (or a key deleted that it does not hold) is no change: nothing is handed over for it.
    void changeStore(const StoreChanges& changes);
    /// The content most recently handed over for the file, while it is not in place yet (handed,
    /// being written, or failing); nullopt when the file on disk holds the latest. A reader of a
    /// saved copy reads this first, so what was handed over is seen at once.
    std::optional<std::string> pendingContent(const std::string& name);
    /// The store's value of the key in this session (false when it has none): as the folder held
    /// it when the writer opened it, or as changed since. Calls ready().
    bool storeValue(const std::string& key, std::string& out);
    /// Every value of the store in this session.
    std::map<std::string, std::string> storeValues();

    /// Groups nest; the hand-overs of a group reach the writer at the outermost end.
    void beginGroup();
    void endGroup();
    bool inGroup() const;
    class Group {
    public:
        Group() { SaveWriter::getInstance().beginGroup(); }
        ~Group() { SaveWriter::getInstance().endGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
    };

    /// Waits until everything handed over so far (an open group's hand-overs included: they
    /// become a step of their own then) is on disk and in place, trying a failing step again at
    /// once. True when it is; false when saving fails (the step is kept and tried again later).
    bool flush();
    /// A step failed and has not been written since.
    bool isFailing() const;

    /// How the session's saving stands: saved (everything handed over reached the disk, or is on
    /// its way without a failure), or since when it has not been. After close(), the last word on
    /// the session until reset().
    struct Status {
        bool saved = true;
        /// Game time (Director) of the oldest hand-over that did not reach the disk.
        double unsavedSince = 0;
        /// Why ("cannot write Item.csv: No space left on device").
        std::string why;
    };
    Status status() const;

    /// Called once a session, on the main thread, when saving first fails, with the reason.
    void setFailureListener(std::function<void(const std::string& why)> listener);

    /// On the main thread (the writer posts it to the start of a frame; flush and close run it
    /// too): tells Files of the files written, and the failure listener of a new failure.
    void poll();

    /// Flushes (an open group's hand-overs included; the group goes on), stops the thread and
    /// closes the database; the next hand-over or ready() opens the writable folder again. What
    /// could not be written is logged as lost and reported by status().
    void close();
    /// close(), and a new session: open groups, status and the failure listener are forgotten,
    /// the pauses between tries are the default again (the headless driver, between tests).
    void reset();

    /// Removes leftover temporary copies and finishes a step that was cut short, in that folder,
    /// on the calling thread, as opening the folder does. False (logged) when the staged content
    /// could not all be written. For tests that read a folder as the next start would; the folder
    /// must not be open in a writer.
    static bool recoverFolder(const std::string& dir);

    /// Test hook: runs on the main thread after each hand-over that reaches the writer (outside a
    /// group, or a group's outermost end). Null: none. Kept across reset().
    void setHandOverHook(std::function<void()> hook);
    /// Test hook: the pause after a first failure and the longest one, in seconds.
    void setRetryDelays(double first, double longest);
    /// Steps written, and tries that failed, since the last reset, and the writer's time over the
    /// steps written: from taking a step to its being durable (its commit, or its one file's
    /// write) and to its being in place (tests and benchmarks).
    struct Counts {
        long steps = 0;
        long failures = 0;
        double durableSeconds = 0;
        double inPlaceSeconds = 0;
    };
    Counts counts() const;

    ~SaveWriter();

private:
    SaveWriter();
    struct State;
    struct Work;
    void run();
    /// Under the lock: starts the writer's thread unless it runs.
    void startThread();
    bool flushAll();
    std::unique_ptr<State> _s;
};

}  // namespace engine
