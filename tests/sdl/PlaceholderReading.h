#pragma once
// Reading a placeholder back from a screenshot of the design canvas (one pixel a design point):
// which of its lines of label ink hold which word, what colour its box is, and how two boxes
// compare. The words are rendered here with SDL_ttf in the font the window writes labels in, so
// a check compares the pixels the window drew with the pixels the word has, not with the code
// that drew them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "Screenshot.h"
#include "engine/Types.h"
#include "engine/sdl/Fonts.h"

namespace sdltest {

/// A box of the canvas in pixels (x to the right, y down), from a node's box in design points.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 excluded
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

inline PixelBox pixelBox(const Shot& shot, const engine::Rect& design) {
    PixelBox b;
    b.x0 = std::max(0, static_cast<int>(std::ceil(design.getMinX())));
    b.x1 = std::min(shot.width, static_cast<int>(std::floor(design.getMaxX())));
    b.y0 = std::max(0, static_cast<int>(std::ceil(shot.height - design.getMaxY())));
    b.y1 = std::min(shot.height, static_cast<int>(std::floor(shot.height - design.getMinY())));
    return b;
}

inline int sum(const Pixel& p) { return p.r + p.g + p.b; }

/// The colour most pixels of the box have (its fill), counted on a coarse grid.
inline Pixel fillOf(const Shot& shot, const PixelBox& b) {
    std::vector<std::pair<uint32_t, int>> counts;
    for (int y = b.y0 + 3; y < b.y1 - 3; y += 3)
        for (int x = b.x0 + 3; x < b.x1 - 3; x += 3) {
            Pixel p = shot.at(x, y);
            uint32_t key = static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b);
            auto it = std::find_if(counts.begin(), counts.end(), [key](const auto& c) { return c.first == key; });
            if (it == counts.end()) counts.push_back({key, 1});
            else ++it->second;
        }
    if (counts.empty()) return shot.at((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    auto best = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& c) { return a.second < c.second; });
    return {static_cast<int>(best->first >> 16), static_cast<int>(best->first >> 8 & 255), static_cast<int>(best->first & 255)};
}

/// Label ink in the box: pixels much darker than the box's fill.
struct InkMap {
    PixelBox box;
    std::vector<uint8_t> ink;  // row by row, 1 = ink
    bool at(int x, int y) const {
        if (x < box.x0 || y < box.y0 || x >= box.x1 || y >= box.y1) return false;
        return ink[static_cast<size_t>(y - box.y0) * box.width() + (x - box.x0)] != 0;
    }
};

inline InkMap inkOf(const Shot& shot, const PixelBox& b) {
    InkMap m;
    m.box = b;
    const int fill = sum(fillOf(shot, b));
    m.ink.assign(static_cast<size_t>(std::max(0, b.width() * b.height())), 0);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            m.ink[static_cast<size_t>(y - b.y0) * b.width() + (x - b.x0)] = sum(shot.at(x, y)) < fill * 0.6 ? 1 : 0;
    return m;
}

/// The glyphs of the word as the window's label font draws them at the pixel size, trimmed to
/// their ink: each pixel's coverage from 0 to 1.
struct Glyphs {
    int width = 0, height = 0;
    std::vector<float> ink;
    float total = 0;
};

inline Glyphs glyphsOf(const std::string& word, int px) {
    Glyphs g;
    TTF_Font* font = TTF_OpenFont(engine::sdl::FontLibrary::kLatinFont, px);
    if (!font) return g;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, word.c_str(), SDL_Color{0, 0, 0, 255});
    TTF_CloseFont(font);
    if (!rendered) return g;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return g;
    auto alpha = [s](int x, int y) { return static_cast<uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y) > 64) {
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1); y1 = std::max(y1, y + 1);
            }
    if (x1 > x0) {
        g.width = x1 - x0;
        g.height = y1 - y0;
        g.ink.resize(static_cast<size_t>(g.width * g.height));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                float v = alpha(x0 + x, y0 + y) / 255.0f;
                g.ink[static_cast<size_t>(y * g.width + x)] = v;
                g.total += v;
            }
    }
    SDL_FreeSurface(s);
    return g;
}

/// How well the word lies on the box as a label the window writes: centred across the box, on
/// a line of its own, at any height in the box and at any size from minPx to maxPx pixels. The
/// share of ink that the word and the box have in common there, the word's place widened by its
/// height on either side so that a word inside a longer text does not count (1 the same, 0
/// nothing in common); the best over sizes and places. Ink is how much darker than the box's fill
/// a pixel is (full at a quarter of the fill's brightness). Needs TTF started (an open window
/// starts it).
inline double wordScore(const Shot& shot, const engine::Rect& design, const std::string& word, int minPx = 8,
                        int maxPx = 32) {
    const PixelBox b = pixelBox(shot, design);
    const int W = b.width(), H = b.height();
    if (W <= 0 || H <= 0) return 0;
    const float fill = static_cast<float>(sum(fillOf(shot, b)));
    std::vector<float> ink(static_cast<size_t>(W * H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float v = (fill - static_cast<float>(sum(shot.at(b.x0 + x, b.y0 + y)))) / (fill * 0.75f);
            ink[static_cast<size_t>(y * W + x)] = std::clamp(v, 0.0f, 1.0f);
        }
    // Ink of the box's rectangles in O(1): a summed-area table.
    std::vector<double> area(static_cast<size_t>((W + 1) * (H + 1)), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            area[static_cast<size_t>((y + 1) * (W + 1) + x + 1)] = ink[static_cast<size_t>(y * W + x)] +
                                                                   area[static_cast<size_t>(y * (W + 1) + x + 1)] +
                                                                   area[static_cast<size_t>((y + 1) * (W + 1) + x)] -
                                                                   area[static_cast<size_t>(y * (W + 1) + x)];
    auto inkIn = [&](int x0, int y0, int x1, int y1) {
        x0 = std::clamp(x0, 0, W); x1 = std::clamp(x1, 0, W);
        return area[static_cast<size_t>(y1 * (W + 1) + x1)] - area[static_cast<size_t>(y0 * (W + 1) + x1)] -
               area[static_cast<size_t>(y1 * (W + 1) + x0)] + area[static_cast<size_t>(y0 * (W + 1) + x0)];
    };
    double best = 0;
    for (int px = minPx; px <= maxPx; ++px) {
        Glyphs g = glyphsOf(word, px);
        if (g.width == 0 || g.width > W - 4 || g.height > H - 4) continue;
        const int margin = g.height;
        const int left = (W - g.width) / 2;
        for (int dx = -2; dx <= 2; ++dx) {
            const int ox = left + dx;
            if (ox < 0 || ox + g.width > W) continue;
            for (int oy = 0; oy + g.height <= H; ++oy) {
                const double there = inkIn(ox, oy, ox + g.width, oy + g.height);
                // A place whose ink is far from the word's amount cannot match: skip it unread.
                if (there < g.total * 0.5 || there > g.total * 2) continue;
                double both = 0;
                for (int y = 0; y < g.height; ++y)
                    for (int x = 0; x < g.width; ++x)
                        both += std::min(g.ink[static_cast<size_t>(y * g.width + x)],
                                         ink[static_cast<size_t>((oy + y) * W + ox + x)]);
                // Ink beside the word on its rows counts against it.
                const double beside = inkIn(ox - margin, oy, ox, oy + g.height) +
                                      inkIn(ox + g.width, oy, ox + g.width + margin, oy + g.height);
                const double either = g.total + there - both + beside;
                if (either > 0) best = std::max(best, both / either);
            }
        }
    }
    return best;
}

/// The mean brightness (r + g + b) of the box's pixels.
inline double brightness(const Shot& shot, const engine::Rect& design) {
    PixelBox b = pixelBox(shot, design);
    double total = 0;
    long n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x, ++n) total += sum(shot.at(x, y));
    return n ? total / n : 0;
}

/// The mean difference per pixel and channel between two boxes of the same size (0 to 255).
inline double difference(const Shot& shot, const engine::Rect& a, const engine::Rect& b) {
    PixelBox pa = pixelBox(shot, a), pb = pixelBox(shot, b);
    const int w = std::min(pa.width(), pb.width()), h = std::min(pa.height(), pb.height());
    double total = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Pixel p = shot.at(pa.x0 + x, pa.y0 + y), q = shot.at(pb.x0 + x, pb.y0 + y);
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return w > 0 && h > 0 ? total / (3.0 * w * h) : 0;
}

}  // namespace sdltest
