/*
 * Reads the width and height that PNG or JPEG data declares, without decoding the picture. PNG is
 * tried first, then JPEG; data that is neither, or is cut short before the size, gives false and
 * leaves the output untouched.
 */
#include "engine/PictureHeader.h"

#include <cstdint>

namespace engine {

namespace {

uint32_t bigEndian(std::string_view d, size_t at, int bytes) {
    uint32_t v = 0;
    // The bytes 0x01 0x90 give 400. Without the cast, a signed char of 0x90 would fill the upper
    // bits with ones.
    for (int k = 0; k < bytes; ++k) v = (v << 8) | static_cast<unsigned char>(d[at + k]);
    return v;
}

// Sizes beyond an int are clamped: they are beyond the bound anyway.
int side(uint32_t v) { return v > 0x7fffffffu ? 0x7fffffff : static_cast<int>(v); }

bool pngSize(std::string_view d, PictureSize& out) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (d.size() < 24 || d.compare(0, 8, std::string_view(signature, 8)) != 0 || d.compare(12, 4, "IHDR") != 0)
        return false;
    out = {side(bigEndian(d, 16, 4)), side(bigEndian(d, 20, 4))};
    return true;
}

bool jpegSize(std::string_view d, PictureSize& out) {
    if (d.size() < 4 || static_cast<unsigned char>(d[0]) != 0xFF || static_cast<unsigned char>(d[1]) != 0xD8)
        return false;
    size_t i = 2;
    while (i + 1 < d.size()) {
        if (static_cast<unsigned char>(d[i]) != 0xFF) return false;
        unsigned char marker = static_cast<unsigned char>(d[i + 1]);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        i += 2;
        // These markers stand alone, with no length field to read.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
        if (i + 2 > d.size()) return false;
        uint32_t length = bigEndian(d, i, 2);
        if (length < 2) return false;
        // C4, C8 and CC lie within the range but do not start a frame.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || i + 7 > d.size()) return false;
            // Height comes before width, after two length bytes and one precision byte.
            out = {side(bigEndian(d, i + 5, 2)), side(bigEndian(d, i + 3, 2))};
            return true;
        }
        // The length includes its own two bytes, so this lands on the next marker.
        i += length;
    }
    return false;
}

}  // namespace

bool declaredPictureSize(std::string_view bytes, PictureSize& size) { return pngSize(bytes, size) || jpegSize(bytes, size); }

}  // namespace engine
