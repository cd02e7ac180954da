/*
 * Reads and writes a text list of files, each line holding a hash, a size and a path, closed by a
 * seal line that hashes everything before it. read() checks the seal first, then parses the lines
 * and builds an index by base name. find() searches the sorted entries by full path, while
 * hasFileNamed() and named() go through the index. A failed read leaves no entries behind, only
 * the DAMAGED state and a reason.
 */
#include "engine/Manifest.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "engine/ContentHash.h"

namespace engine {

const char* const Manifest::FILE_NAME = "manifest.txt";

namespace {

const std::string_view kComment = "# shipped files: hash, size in bytes, path under the resource folder\n";
const std::string_view kSeal = "seal ";
constexpr uint32_t kNone = UINT32_MAX;

std::string hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

// Exactly 16 lower-case hex digits.
bool readHex(std::string_view s, uint64_t& out) {
    if (s.size() != 16) return false;
    uint64_t v = 0;
    unsigned bad = 0;
    for (char c : s) {
        // Characters below '0' or 'a' wrap round to huge unsigned values, so one comparison tests
        // both ends of a range. For 'c', digit is 51 and letter is 2, giving 12; a character that
        // is no hex digit gives 16, whose bit marks the text bad.
        const unsigned digit = static_cast<unsigned char>(c) - '0', letter = static_cast<unsigned char>(c) - 'a';
        const unsigned d = digit < 10 ? digit : letter < 6 ? letter + 10 : 16;
        bad |= d & 16;
        v = v << 4 | (d & 15);
    }
    out = v;
    return bad == 0;
}

bool readSize(std::string_view s, uint64_t& out) {
    // Nineteen digits cannot overflow 64 bits. Leading zeros are refused, so each size has one
    // spelling, but "0" itself passes.
    if (s.empty() || s.size() > 19 || (s.size() > 1 && s[0] == '0')) return false;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    out = v;
    return true;
}

std::string_view baseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Manifest::clear() {
    _state = State::NONE;
    _why.clear();
    _bytes.clear();
    _entries.clear();
    _names.clear();
    _namesake.clear();
}

void Manifest::setUnreadable(const std::string& why) {
    clear();
    _state = State::DAMAGED;
    _why = why;
}

void Manifest::read(std::string bytes) {
    clear();
    // Kept in the object because the views used below point into this text.
    _bytes = std::move(bytes);
    const std::string_view all = _bytes;
    auto fail = [this](std::string why) {
        _state = State::DAMAGED;
        _why = std::move(why);
        _entries.clear();
        _names.clear();
        _namesake.clear();
    };
    if (all.empty()) return fail("it is empty");
    // The seal is the last line; what comes before it is what it seals.
    size_t lastStart = std::string_view::npos;
    uint64_t seal = 0;
    if (all.back() == '\n') {
        // The search starts before the closing newline, so it finds the end of the line above.
        // With no such line, the seal is the whole text.
        const size_t before = all.size() >= 2 ? all.rfind('\n', all.size() - 2) : std::string_view::npos;
        lastStart = before == std::string_view::npos ? 0 : before + 1;
        const std::string_view last = all.substr(lastStart, all.size() - 1 - lastStart);
        if (last.substr(0, kSeal.size()) != kSeal || !readHex(last.substr(kSeal.size()), seal))
            lastStart = std::string_view::npos;
    }
    if (lastStart == std::string_view::npos) {
        // A seal line further up: the manifest was grown after it.
        const bool sealAbove = all.substr(0, kSeal.size()) == kSeal || all.find("\nseal ") != std::string_view::npos;
        return fail(sealAbove ? "it goes on after its seal" : "it ends before its seal");
    }
    const std::string_view sealed = all.substr(0, lastStart);
    if (contentHash(sealed) != seal) return fail("its seal does not match its content");

    _entries.reserve(sealed.size() / 48 + 1);  // a line is some 60 bytes
    size_t lineNumber = 0;
    for (size_t pos = 0; pos < sealed.size();) {
        // Always found: the sealed part is either empty or ends with a newline.
        const size_t end = sealed.find('\n', pos);
        const std::string_view line = sealed.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Comment lines are skipped but still counted, so a reported line number matches the text.
        if (!line.empty() && line.front() == '#') continue;
        const size_t first = line.find(' ');
        const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        Entry e;
        // Only the first two spaces separate fields, so a path may contain spaces. Each path must
        // sort strictly after the one before; this rules out duplicates and gives find() the order
        // its binary search needs.
        if (second == std::string_view::npos || !readHex(line.substr(0, first), e.hash) ||
            !readSize(line.substr(first + 1, second - first - 1), e.size) || second + 1 == line.size() ||
            (!_entries.empty() && !(_entries.back().path < line.substr(second + 1))))
            return fail("its line " + std::to_string(lineNumber) + " is not a hash, a size and a path");
        e.path = line.substr(second + 1);
        _entries.push_back(e);
    }
    // A power of two, for masking, and at least twice the entry count, so probing always reaches a
    // free slot. Nine entries need 32 slots.
    size_t slots = 16;
    while (slots < 2 * _entries.size()) slots *= 2;
    _names.assign(slots, kNone);
    _namesake.assign(_entries.size(), kNone);
    for (uint32_t i = 0; i < _entries.size(); ++i) {
        // A slot holds the latest entry with a given base name, and _namesake leads back to the
        // earlier ones. If entries 0 and 3 are a/x.png and b/x.png, the slot holds 3, _namesake[3]
        // is 0 and _namesake[0] is kNone.
        uint32_t& slot = _names[nameSlot(baseName(_entries[i].path))];
        _namesake[i] = slot;
        slot = i;
    }
    _state = State::SOUND;
}

// The path must match exactly. The pointer leads into _entries, so the next read() or clear() ends
// its use.
const Manifest::Entry* Manifest::find(std::string_view path) const {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), path,
                               [](const Entry& e, std::string_view p) { return e.path < p; });
    return it != _entries.end() && it->path == path ? &*it : nullptr;
}

// Returns the slot that holds this base name, or the free slot where it would go. Collisions move
// on to the next slot, wrapping at the end. _names must not be empty, which is why callers test
// that first.
size_t Manifest::nameSlot(std::string_view name) const {
    uint64_t h = 1469598103934665603ull;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    const size_t mask = _names.size() - 1;
    for (size_t slot = h & mask;; slot = (slot + 1) & mask)
        if (_names[slot] == kNone || baseName(_entries[_names[slot]].path) == name) return slot;
}

bool Manifest::hasFileNamed(std::string_view name) const {
    // Any folder part of the argument is dropped, so "ui/x.png" also matches an entry "b/x.png".
    return !_names.empty() && _names[nameSlot(baseName(name))] != kNone;
}

std::vector<const Manifest::Entry*> Manifest::named(std::string_view name) const {
    std::vector<const Entry*> found;
    if (_names.empty()) return found;
    for (uint32_t i = _names[nameSlot(baseName(name))]; i != kNone; i = _namesake[i]) found.push_back(&_entries[i]);
    std::reverse(found.begin(), found.end());  // in path order
    return found;
}

std::string Manifest::write(std::vector<File> files) {
    // The order read() insists on. Paths must be distinct, as read() refuses a repeated one.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.path < b.path; });
    std::string text(kComment);
    for (const File& f : files) text += hex(f.hash) + " " + std::to_string(f.size) + " " + f.path + "\n";
    const uint64_t seal = contentHash(text);
    return text + std::string(kSeal) + hex(seal) + "\n";
}

}  // namespace engine
