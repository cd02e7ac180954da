#pragma once
// Reading a written screenshot back: pixels of a PNG, and where a design point lands in a window
// of a given size under the no-border policy (worked out here independently of the backend).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>
#include "engine/Types.h"

namespace sdltest {

struct Pixel {
    int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << ")";
}

inline bool near(const Pixel& p, const engine::Color3B& c, int tolerance = 6) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    /// (-1, -1, -1) outside the picture.
    Pixel at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

/// An empty shot (0 x 0) when the file is missing or not a picture.
inline Shot loadPng(const std::string& path) {
    Shot shot;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return shot;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return shot;
    shot.width = rgba->w;
    shot.height = rgba->h;
    shot.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&shot.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return shot;
}

/// How many colours a sample of every fourth pixel of every fourth row holds (a blank or
/// one-colour screen has one or two).
inline size_t distinctColours(const Shot& shot) {
    std::set<uint32_t> colours;
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) {
            Pixel p = shot.at(x, y);
            colours.insert(static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b));
        }
    return colours.size();
}

/// The no-border mapping: the canvas is scaled to cover the window and centred, the overflow
/// cropped.
struct Mapping {
    int width, height;
    float scale() const { return std::max(width / engine::kDesignWidth, height / engine::kDesignHeight); }
    SDL_Point toWindow(float x, float y) const {
        return {static_cast<int>(std::floor(width / 2.0f + (x - engine::kDesignWidth / 2) * scale())),
                static_cast<int>(std::floor(height / 2.0f - (y - engine::kDesignHeight / 2) * scale()))};
    }
};

/// The pixel of the shot at a design point.
inline Pixel designPixel(const Shot& shot, float x, float y) {
    SDL_Point p = Mapping{shot.width, shot.height}.toWindow(x, y);
    return shot.at(p.x, p.y);
}

/// How many design points from (x0, y0) up to (x1, y1), one point apart, show a pixel that
/// passes the test (a glyph's or a label's pixels in a box).
template <typename Test>
int countDesignPixels(const Shot& shot, float x0, float y0, float x1, float y1, Test test) {
    int n = 0;
    for (float y = y0; y < y1; ++y)
        for (float x = x0; x < x1; ++x)
            if (test(designPixel(shot, x, y))) ++n;
    return n;
}

}  // namespace sdltest
