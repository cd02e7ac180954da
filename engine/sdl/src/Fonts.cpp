/*
 * Picks and opens TrueType faces for a text and measures the text with them. A request goes
 * through face(), which tries the named resource font first and falls back to one of two built-in
 * fonts, chosen by whether the text holds East Asian characters. Open faces, failed paths and
 * resolved names are cached for the library's life, so repeated requests skip the disk. measure()
 * builds on face() and turns to the fixed text model when no face can be had.
 */
#include "engine/sdl/Fonts.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine::sdl {

namespace {

// Decodes one UTF-8 code point at i and advances i; malformed bytes give U+FFFD.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte gives the count of continuation bytes, or -1 for a byte that cannot start a
    // character. For E2 82 AC it is 2: the mask 0x3f >> 2 keeps 2, and the two following bytes
    // build 0x20AC.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    // A sequence cut off by the end of the string counts as malformed, so no byte past the end is
    // read. Every path moves i on by at least one, which the callers' loops rely on to end.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xfffd;
    }
    uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (cc & 0x3f);
    }
    i += extra + 1;
    return cp;
}

bool isEastAsian(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11ff) || (cp >= 0x2e80 && cp <= 0x9fff) ||
           (cp >= 0xa960 && cp <= 0xa97f) || (cp >= 0xac00 && cp <= 0xd7ff) ||
           (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xfe30 && cp <= 0xfe4f) ||
           (cp >= 0xff00 && cp <= 0xffef) || (cp >= 0x20000 && cp <= 0x3ffff);
}

bool looksLikeFontFile(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    // The extension is compared in lower case, so "Title.TTF" counts as a font file too.
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ext == "ttf" || ext == "otf" || ext == "ttc";
}

}  // namespace

FontLibrary::FontLibrary() {
    _ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!_ready) log("sdl: cannot start SDL_ttf: %s", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // The faces must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : _faces) {
        if (font) TTF_CloseFont(font);
    }
    _faces.clear();
    if (_ready) TTF_Quit();
}

bool FontLibrary::hasEastAsian(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        if (isEastAsian(nextCodePoint(utf8, i))) return true;
    }
    return false;
}

// A face is cached per path and pixel size, but a failure per path alone: after one failed open,
// no further size of that file is tried or logged. The library owns the returned font, so callers
// must not close it.
TTF_Font* FontLibrary::open(const std::string& path, int pixelSize) {
    auto key = std::make_pair(path, pixelSize);
    auto it = _faces.find(key);
    if (it != _faces.end()) return it->second;
    if (_failed.count(path)) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!font) {
        log("sdl: cannot open font %s: %s", path.c_str(), TTF_GetError());
        _failed[path] = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _faces[key] = font;
    return font;
}

bool FontLibrary::covers(TTF_Font* font, const std::string& utf8) const {
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = nextCodePoint(utf8, i);
        // Spaces and control characters, line breaks among them, need no glyph and cannot rule a
        // font out.
        if (cp > 0x20 && !TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
}

std::string FontLibrary::resolveResource(const std::string& fontName) {
    // An empty result is cached as well. A name without a font file's extension is not looked up
    // at all and leads face() to the built-in fonts.
    auto it = _resolved.find(fontName);
    if (it != _resolved.end()) return it->second;
    std::string path;
    if (looksLikeFontFile(fontName)) path = Files::getInstance().fullPathForFilename(fontName);
    _resolved[fontName] = path;
    return path;
}

TTF_Font* FontLibrary::face(const std::string& fontName, const std::string& text, int pixelSize) {
    if (!_ready) return nullptr;
    pixelSize = std::max(1, pixelSize);
    std::string resource = fontName.empty() ? "" : resolveResource(fontName);
    if (!resource.empty()) {
        // One missing glyph rejects the named font for the whole text, so a text is not drawn in a
        // mix of faces.
        if (TTF_Font* font = open(resource, pixelSize); font && covers(font, text)) return font;
    }
    bool cjk = hasEastAsian(text);
    if (TTF_Font* font = open(cjk ? kCjkFont : kLatinFont, pixelSize)) return font;
    return open(cjk ? kLatinFont : kCjkFont, pixelSize);
}

Size FontLibrary::measure(const std::string& text, const std::string& fontName, float size) {
    int px = static_cast<int>(std::lround(size));
    TTF_Font* font = (text.empty() || px < 1) ? nullptr : face(fontName, text, px);
    if (!font) return TextMetrics().measure(text, fontName, size);
    float factor = size / static_cast<float>(px);
    int widest = 0, lines = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        // An empty line adds height but no width, so "a\n" counts as two lines.
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return Size(static_cast<float>(widest) * factor,
                static_cast<float>(lines * TTF_FontLineSkip(font)) * factor);
}

Size FontMetrics::measure(const std::string& text, const std::string& font, float size) const {
    return _fonts.measure(text, font, size);
}

}  // namespace engine::sdl
