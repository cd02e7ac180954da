#pragma once
// Fonts for the window: SDL2_ttf faces by file and pixel size, and text measured with them.
//
// A font name is a TTF file name. The resource font is used when the name resolves through the
// search paths and the face has the glyphs of the text; otherwise text with Japanese, Chinese or
// Korean characters uses Noto Sans CJK and the rest DejaVu Sans. A face that cannot be opened is
// logged once and the next choice is tried; with no face at all, text measures with the fixed
// model and is not drawn.
#include <map>
#include <string>
#include <utility>
#include "engine/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class FontLibrary {
public:
    static constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Starts SDL2_ttf (ready() is false when it cannot).
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    bool ready() const { return _ready; }

    /// The face for the text in the named font at the pixel size (1 or more); null when no face
    /// can be opened. Faces are cached for the library's life.
    TTF_Font* face(const std::string& fontName, const std::string& text, int pixelSize);
    /// Unwrapped size in design points at the given font size ("\n" starts a line; a line is the
    /// face's line skip high). Falls back to the fixed model without a face.
    Size measure(const std::string& text, const std::string& fontName, float size);

    /// True when the UTF-8 text holds a Japanese, Chinese or Korean character (kana, CJK
    /// ideographs and punctuation, Hangul, full-width forms).
    static bool hasEastAsian(const std::string& utf8);

private:
    TTF_Font* open(const std::string& path, int pixelSize);
    bool covers(TTF_Font* font, const std::string& utf8) const;
    std::string resolveResource(const std::string& fontName);

    bool _ready = false;
    std::map<std::pair<std::string, int>, TTF_Font*> _faces;
    std::map<std::string, std::string> _resolved;  // font name -> resource path ("" = none)
    std::map<std::string, bool> _failed;           // paths that did not open (logged once)
};

/// Text metrics backed by the window's fonts (installed while the window is open).
class FontMetrics : public TextMetrics {
public:
    explicit FontMetrics(FontLibrary& fonts) : _fonts(fonts) {}
    Size measure(const std::string& text, const std::string& font, float size) const override;

private:
    FontLibrary& _fonts;
};

}  // namespace engine::sdl
