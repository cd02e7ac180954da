// The key-value store's file lies in the writable folder, where anything can happen to it. Any
// bytes there (a damaged copy of a real store, or bytes that are no database at all) must give a
// store that opens, or one moved aside as ".bad" and started empty, or one kept in memory for the
// session: never a crash, and a value set is always read back exactly, whatever its bytes.
//
// Input: a first byte that picks the file (even: the rest of the input is the file; odd: a real
// store with the rest of the input as patches of (offset high, offset low, byte)), and at most
// 64 bytes of the tail as a key and a value for the round trip.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "FuzzFolder.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    FuzzFolder root{"vv-store-fuzz"};
    std::string dir = root.path;
    std::string file = dir + "UserDefault.sqlite";
    std::string healthy;  // the bytes of a real store with a few values
    engine::LogCapture quiet;
    Folder() {
        engine::Files::getInstance().setWritablePath(dir);
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        store.setBoolForKey("initialSetting", true);
        store.setIntegerForKey("bgm", 100);
        store.setFloatForKey("volume", 0.35f);
        store.setStringForKey("Language", "Simplified");
        for (int i = 0; i < 40; ++i) store.setStringForKey("memo_" + std::to_string(i), std::string(50, char('a' + i % 26)));
        store.close();
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        healthy = bytes.str();
        if (healthy.empty()) std::abort();
    }
    void clear() {
        std::error_code ec;
        for (const char* suffix : {"", "-journal", "-wal", "-shm", ".bad", ".bad-journal", ".bad-wal", ".bad-shm"})
            fs::remove(file + suffix, ec);
    }
};

// Stops the fuzzer with what went wrong and what the store logged.
[[noreturn]] void fail(const char* what, const engine::LogCapture& log) {
    std::fprintf(stderr, "key-value store fuzzer: %s\n", what);
    for (const std::string& line : log.lines()) std::fprintf(stderr, "  log: %s\n", line.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    if (size < 1 || size > 16384) return 0;
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.close();
    folder.clear();

    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string bytes;
    if (data[0] % 2 == 0) {
        bytes = rest;
    } else {
        bytes = folder.healthy;
        for (size_t i = 0; i + 2 < rest.size(); i += 3) {
            size_t at = (static_cast<uint8_t>(rest[i]) << 8 | static_cast<uint8_t>(rest[i + 1])) % bytes.size();
            bytes[at] = rest[i + 2];
        }
    }
    {
        std::ofstream out(folder.file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Reads of what may be there, of every type.
    (void)store.getBoolForKey("initialSetting");
    (void)store.getIntegerForKey("bgm", 7);
    (void)store.getFloatForKey("volume");
    (void)store.getStringForKey("Language");
    (void)store.hasKey("memo_3");

    // A round trip of opaque bytes, then a delete.
    const std::string tail = rest.substr(rest.size() > 64 ? rest.size() - 64 : 0);
    const std::string key = "k" + tail.substr(0, tail.size() / 2);
    const std::string value = tail.substr(tail.size() / 2);
    store.setStringForKey(key, value);
    if (store.getStringForKey(key, "missing") != value) fail("a value set does not read back", folder.quiet);
    store.setIntegerForKey("bgm", 42);
    if (store.getIntegerForKey("bgm") != 42) fail("a number set does not read back", folder.quiet);
    store.deleteValueForKey(key);
    if (store.hasKey(key)) fail("a deleted value is still there", folder.quiet);

    // What was written lasts: reopened, the store reads it back (unless it lives in memory only,
    // which its log says).
    const bool memoryOnly = folder.quiet.contains("kept in memory");
    store.close();
    if (!memoryOnly && store.getIntegerForKey("bgm") != 42) fail("a number set is lost on reopening", folder.quiet);
    store.close();
    folder.quiet.clear();
    return 0;
}
