#include "engine/ContentHash.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;

inline uint64_t rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }

inline uint64_t word(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// One step of a lane: a bijection of the state for a given word, and of the word for a given state
// (an addition, a multiplication by an odd number and a rotation each are one).
inline uint64_t step(uint64_t lane, uint64_t w) { return rotl((lane + w) * kPrime1, 31); }

// A bijection that spreads every bit over the whole word.
inline uint64_t avalanche(uint64_t h) {
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

inline void blocks(uint64_t lanes[4], const unsigned char* p, size_t count) {
    for (size_t b = 0; b < count; ++b, p += 32) {
        lanes[0] = step(lanes[0], word(p));
        lanes[1] = step(lanes[1], word(p + 8));
        lanes[2] = step(lanes[2], word(p + 16));
        lanes[3] = step(lanes[3], word(p + 24));
    }
}

}  // namespace

void ContentHasher::add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    _size += size;
    if (_pendingSize > 0) {
        const size_t take = std::min(size, sizeof _pending - _pendingSize);
        std::memcpy(_pending + _pendingSize, p, take);
        _pendingSize += take;
        p += take;
        size -= take;
        if (_pendingSize < sizeof _pending) return;
        blocks(_lanes, _pending, 1);
        _pendingSize = 0;
    }
    blocks(_lanes, p, size / 32);
    _pendingSize = size % 32;
    std::memcpy(_pending, p + size - _pendingSize, _pendingSize);
}

uint64_t ContentHasher::value() const {
    uint64_t lanes[4] = {_lanes[0], _lanes[1], _lanes[2], _lanes[3]};
    // The whole words left go to the lanes in turn, the last bytes as one word of their own.
    size_t n = 0;
    for (int lane = 0; n + 8 <= _pendingSize; n += 8, ++lane) lanes[lane] = step(lanes[lane], word(_pending + n));
    if (n < _pendingSize) {
        unsigned char rest[8] = {};
        std::memcpy(rest, _pending + n, _pendingSize - n);
        lanes[3] = step(lanes[3], word(rest));
    }
    // Summed, so that a difference in one lane alone always shows.
    const uint64_t sum = rotl(lanes[0], 1) + rotl(lanes[1], 7) + rotl(lanes[2], 12) + rotl(lanes[3], 18);
    return avalanche(sum + _size * kPrime3);
}

uint64_t contentHash(const void* data, size_t size) {
    ContentHasher h;
    h.add(data, size);
    return h.value();
}

}  // namespace engine
