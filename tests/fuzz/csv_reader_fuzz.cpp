// The CSV reader on arbitrary bytes, as a default copy, as a saved copy, or both (the saved copy
// then meets the checks against the default): reading, every lookup and edit, and the line form
// that saving writes.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "Common/CsvData.h"
#include "FuzzFolder.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

struct Folders {
    FuzzFolder root{"vv-csv-fuzz"};
    std::string resources = root.path + "res/", writable = root.path + "data/";
    engine::LogCapture quiet;  // keeps the reader's log lines off standard error
    Folders() {
        std::filesystem::create_directories(resources);
        std::filesystem::create_directories(writable);
        engine::Files& files = engine::Files::getInstance();
        files.setResourceRoot(root.path);
        files.addSearchPath(resources);
        files.setWritablePath(writable);
    }
};

void put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

// Bounds that keep each input to well under a millisecond, so that thousands run a second: a table
// of half a kilobyte has every kind of row and cell the reader meets (the content tables only
// repeat them), and every lookup and edit is tried on the first few columns and rows.
constexpr size_t kMaxInput = 512;
constexpr size_t kMaxKeys = 4;
constexpr size_t kMaxIds = 2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folders folders;
    if (size > kMaxInput) return 0;
    const std::string name = "Fuzz.csv";
    std::error_code ec;
    std::filesystem::remove(folders.resources + name, ec);
    std::filesystem::remove(folders.writable + name, ec);
    std::filesystem::remove(folders.writable + name + ".bad", ec);
    // The files were changed behind Files' back: it lists the folders afresh.
    engine::Files::getInstance().clearSearchPaths();
    engine::Files::getInstance().addSearchPath(folders.resources);

    const int mode = size > 0 ? data[0] % 3 : 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0),
                            size > 0 ? size - 1 : 0);
    if (mode == 0) {
        put(folders.resources + name, bytes);
    } else if (mode == 1) {
        put(folders.writable + name, bytes);
    } else {
        const size_t half = bytes.size() / 2;
        put(folders.resources + name, bytes.substr(0, half));
        put(folders.writable + name, bytes.substr(half));
    }

    CsvData* table = CsvData::create(name);
    if (!table) std::abort();  // a bare name always gives a table
    std::vector<std::string> keys = table->getKeys();
    std::vector<std::string> ids = keys.empty() ? std::vector<std::string>() : table->getValues(keys[0]);
    if (keys.size() > kMaxKeys) keys.resize(kMaxKeys);
    if (ids.size() > kMaxIds) ids.resize(kMaxIds);
    for (const std::string& key : keys) table->getValues(key);
    // The row lookups by a cell's value build a map of every row that matches: one column is
    // enough to reach every branch.
    if (keys.size() > 1) {
        table->getValues(keys[1], "0");
        table->getValues(keys[1], 1);
    }
    table->checkColumnNumber("not a column");
    for (const std::string& id : ids) {
        table->getByID(id);
        for (const std::string& key : keys) {
            table->getValueCount(id, key);
            table->setValue(id, key, "x\ny");
        }
        table->setValue(id, "not a column", "x");
    }
    table->getLastValue();
    if (!keys.empty()) table->removeValue(keys.back(), "x\ny");
    table->addValue({});
    table->getAllValues();
    table->removeValue("");
    table->getNestData(bytes);
    table->release();
    folders.quiet.clear();
    return 0;
}
