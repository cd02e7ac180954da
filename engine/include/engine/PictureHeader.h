#pragma once
// What a picture file says of itself before it is decoded: the pixel size a PNG (IHDR) or JPEG
// (frame header) declares. A picture is never decoded on the strength of its file alone: its
// declared size is bounded first, since a file of a hundred bytes can claim to be 30000 x 30000
// pixels and the decoder would ask for gigabytes before finding out that it is not.
#include <string_view>

namespace engine {

/// The largest width and height a picture may declare, in pixels: 4096 x 4096 (64 MiB as RGBA).
/// The design canvas is 640 x 1385; 4096 leaves room for pictures made at three times its size.
/// A picture beyond it is refused before it is decoded, and a placeholder is drawn in its place.
constexpr int kMaxPictureSide = 4096;

struct PictureSize {
    int width = 0, height = 0;
    /// At most kMaxPictureSide on both sides.
    bool withinBound() const { return width <= kMaxPictureSide && height <= kMaxPictureSide; }
};

/// The size the PNG or JPEG header declares; false when the bytes hold neither header (too
/// short, another format, a JPEG whose segments end before a frame header).
bool declaredPictureSize(std::string_view bytes, PictureSize& size);

}  // namespace engine
