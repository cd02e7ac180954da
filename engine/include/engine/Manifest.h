#pragma once
// The manifest of shipped files: the build writes it into the resource folder as "manifest.txt",
// one line for every other file under that folder, and Files checks each read of a shipped file
// against it (Files.h).
//
// Format (UTF-8 text, lines end with a line feed):
//   # shipped files: hash, size in bytes, path under the resource folder
//   0123456789abcdef 1107 res/CsvData/FileName.csv        (one line a file, sorted by path)
//   seal 89abcdef01234567                                 (the last line)
// Hashes are contentHash (ContentHash.h) in 16 lower-case hex digits. The seal is the hash of every
// byte before its line, so a manifest that was cut off, grown, or changed in any byte does not
// read. Paths are relative, "/"-separated, without "." or ".." segments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Manifest {
public:
    static const char* const FILE_NAME;  // "manifest.txt"

    struct Entry {
        std::string_view path;
        uint64_t size = 0;
        uint64_t hash = 0;
    };

    enum class State {
        NONE,     // nothing read (no manifest there)
        SOUND,    // read and sealed
        DAMAGED,  // there, but it does not read as a manifest (why() says why)
    };

    Manifest() = default;
    Manifest(const Manifest&) = delete;
    Manifest& operator=(const Manifest&) = delete;

    /// Takes the bytes of a manifest file: SOUND when they read, else DAMAGED with the reason.
    void read(std::string bytes);
    /// DAMAGED with the reason, for a manifest that is there but cannot be read ("it cannot be
    /// opened: Permission denied").
    void setUnreadable(const std::string& why);
    void clear();

    State state() const { return _state; }
    /// Why it is DAMAGED: "it is empty", "it ends before its seal", "it goes on after its seal",
    /// "its seal does not match its content", "its line 3 is not a hash, a size and a path".
    const std::string& why() const { return _why; }
    /// The entries, sorted by path (empty unless SOUND).
    const std::vector<Entry>& entries() const { return _entries; }
    /// The entry of the path under the resource folder, or null.
    const Entry* find(std::string_view path) const;
    /// Whether some entry's path ends with "/" + the bare file name of the name, or is it.
    bool hasFileNamed(std::string_view name) const;
    /// The entries whose bare file name is the name's, in path order.
    std::vector<const Entry*> named(std::string_view name) const;

    /// The text of the manifest of these files (each path with its bytes' size and hash), sealed.
    struct File {
        std::string path;
        uint64_t size = 0;
        uint64_t hash = 0;
    };
    static std::string write(std::vector<File> files);

private:
    State _state = State::NONE;
    std::string _why;
    std::string _bytes;  // the entries' paths point into it
    std::vector<Entry> _entries;
    /// The slot of the bare file name in _names (where it is, or the free one where it would go).
    size_t nameSlot(std::string_view name) const;
    // The entries by bare file name: an open-addressed table of the last entry of each name (or
    // none), and each entry's earlier namesake (or none).
    std::vector<uint32_t> _names;
    std::vector<uint32_t> _namesake;
};

}  // namespace engine
