#pragma once
// A fast 64-bit hash of a file's bytes: what the manifest of shipped files (Manifest.h) keeps of
// each file, so that a read can tell the shipped bytes from a changed copy. It catches damage,
// not an attacker (it is not a cryptographic hash).
//
// Eight bytes at a time in four independent lanes, each step a bijection of the lane's state, so
// a change that stays within one aligned 8-byte word of the data (a changed byte, a flipped bit)
// always changes the hash; any other change changes it but for a chance of about 1 in 2^64. The
// size goes into the hash, so a copy cut off or grown by zero bytes differs too.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

uint64_t contentHash(const void* data, size_t size);
inline uint64_t contentHash(std::string_view bytes) { return contentHash(bytes.data(), bytes.size()); }

/// The same hash of bytes that come in chunks: add() them in order, then value().
class ContentHasher {
public:
    void add(const void* data, size_t size);
    uint64_t value() const;
    uint64_t size() const { return _size; }

private:
    uint64_t _lanes[4] = {0x9E3779B185EBCA87ull + 0xC2B2AE3D27D4EB4Full, 0xC2B2AE3D27D4EB4Full, 0,
                          0 - 0x9E3779B185EBCA87ull};
    uint64_t _size = 0;
    unsigned char _pending[32] = {};  // the bytes of a block not yet whole
    size_t _pendingSize = 0;
};

}  // namespace engine
