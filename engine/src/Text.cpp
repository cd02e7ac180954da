/*
 * Measures UTF-8 text and breaks it into lines. The setters store their value and go through
 * refreshSize, which marks the cached lines stale and resizes the node; the lines are rebuilt when
 * getRenderLines is next asked. Widths come from the active TextMetrics. Installing another one
 * bumps a shared generation number, so a Text lays its lines out again at its next query, while
 * its content size waits for the next setter.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

/// Decodes the code point at i and advances i; a malformed byte counts as one narrow character.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the number of bytes that follow: 0xE4 is 1110 0100, so
    // extra is 2. A byte that cannot lead, such as a stray continuation byte, gives -1.
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    // i + extra is the index of the last byte, so a sequence cut off by the end of the string is
    // refused before it is read. Just one byte is skipped, and decoding resumes at the next.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte, 0x0F for extra 2. E4 B8 AD starts as 4,
    // becomes 0x138 and ends as 0x4E2D.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool isWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||    // Hangul Jamo
           (cp >= 0x2E80 && cp <= 0x303E) ||    // CJK radicals, symbols and punctuation
           (cp >= 0x3041 && cp <= 0x33FF) ||    // kana, CJK compatibility
           (cp >= 0x3400 && cp <= 0x4DBF) ||    // CJK extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||    // CJK unified ideographs
           (cp >= 0xA000 && cp <= 0xA4CF) ||    // Yi
           (cp >= 0xAC00 && cp <= 0xD7A3) ||    // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||    // CJK compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||    // CJK compatibility forms
           (cp >= 0xFF00 && cp <= 0xFF60) ||    // fullwidth forms
           (cp >= 0xFFE0 && cp <= 0xFFE6) ||    // fullwidth signs
           (cp >= 0x20000 && cp <= 0x3FFFD);    // CJK extensions B and beyond
}

// Owns the installed metrics. It is null until the first install, and the reference lets install
// replace the object in place.
std::unique_ptr<TextMetrics>& installed() {
    static std::unique_ptr<TextMetrics> metrics;
    return metrics;
}

// Counts installs, so that lines laid out with other metrics are laid out again.
unsigned g_metricsGeneration = 1;

}  // namespace

// A wide character takes one font size, any other half of it, and a line is 1.2 sizes high:
// "ab\nc" at size 20 measures 20 x 48. A trailing newline counts as one more line.
Size TextMetrics::measure(const std::string& text, const std::string& font, float size) const {
    (void)font;
    if (text.empty()) return Size::ZERO;
    float widest = 0, width = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = nextCodePoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, width);
            width = 0;
            ++lines;
        } else if (cp != '\r') {
            width += (isWide(cp) ? 1.0f : 0.5f) * size;
        }
    }
    widest = std::max(widest, width);
    return Size(widest, lines * 1.2f * size);
}

// The reference lasts until the next install, which destroys the metrics installed before.
// Installing null goes back to the fixed ones.
const TextMetrics& TextMetrics::active() {
    static const TextMetrics fixed;
    return installed() ? *installed() : fixed;
}

void TextMetrics::install(std::unique_ptr<TextMetrics> metrics) {
    installed() = std::move(metrics);
    if (++g_metricsGeneration == 0) g_metricsGeneration = 1;  // 0 marks stale lines
}

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& font, float size) {
    return createAutoreleased<Text>(text, font, size);
}

bool Text::init() { return init("", "", 20); }

bool Text::init(const std::string& text, const std::string& font, float size) {
    if (!Widget::init()) return false;
    _text = text;
    _font = font;
    _size = size;
    refreshSize();
    return true;
}

void Text::setString(const std::string& text) {
    _text = text;
    refreshSize();
}

void Text::setFontName(const std::string& font) {
    _font = font;
    refreshSize();
}

void Text::setFontSize(float size) {
    _size = size;
    refreshSize();
}

void Text::setTextAreaSize(const Size& area) {
    _area = area;
    refreshSize();
}

// The size without wrapping, where lines end only at the text's own newlines.
Size Text::getAutoRenderSize() const { return TextMetrics::active().measure(_text, _font, _size); }

// Splits the text at newlines and, when the area has a width, fills each line with as many units
// as fit. The returned reference is the cache itself, so a later layout changes its contents.
const std::vector<std::string>& Text::getRenderLines() const {
    if (_linesMetrics == g_metricsGeneration) return _lines;
    // Recorded before the return for empty text, so that an empty result counts as laid out too.
    _linesMetrics = g_metricsGeneration;
    std::vector<std::string>& lines = _lines;
    lines.clear();
    if (_text.empty()) return lines;
    const TextMetrics& metrics = TextMetrics::active();
    auto widthOf = [&](const std::string& s) { return metrics.measure(s, _font, _size).width; };
    const bool wrap = _area.width > 0;

    size_t start = 0;
    while (true) {
        size_t end = _text.find('\n', start);
        std::string paragraph = _text.substr(start, end == std::string::npos ? end : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (!wrap) {
            lines.push_back(paragraph);
        } else {
            // Units: runs of narrow non-space characters (words), single spaces, single wide ones.
            std::vector<std::string> units;
            bool inWord = false;
            for (size_t i = 0; i < paragraph.size();) {
                size_t from = i;
                uint32_t cp = nextCodePoint(paragraph, i);
                // A malformed byte decodes to 0xFFFD, which is not wide, so it joins the word
                // around it.
                bool word = cp != ' ' && !isWide(cp);
                if (word && inWord) {
                    units.back() += paragraph.substr(from, i - from);
                } else {
                    units.push_back(paragraph.substr(from, i - from));
                }
                inWord = word;
            }
            std::string line;
            auto flush = [&] {
                while (!line.empty() && line.back() == ' ') line.pop_back();
                lines.push_back(line);
                line.clear();
            };
            for (const std::string& unit : units) {
                // Spaces go in without a width check: they count when the next unit is measured,
                // and flush trims those left at the end of a line.
                if (unit == " ") {
                    if (!line.empty()) line += unit;  // a space never starts a line
                    continue;
                }
                if (widthOf(line + unit) <= _area.width) {
                    line += unit;
                    continue;
                }
                // With the fixed metrics at size 20, "hello world" measures 110; in an area 100
                // wide "hello" is flushed and "world" starts the next line.
                if (!line.empty()) flush();
                if (widthOf(unit) <= _area.width) {
                    line = unit;
                    continue;
                }
                // A word wider than the area breaks between characters.
                for (size_t i = 0; i < unit.size();) {
                    size_t from = i;
                    nextCodePoint(unit, i);
                    std::string ch = unit.substr(from, i - from);
                    // An empty line takes its character whatever the width, so an area narrower
                    // than one character still makes progress. The tail of the word stays in line,
                    // and the next unit may join it.
                    if (!line.empty() && widthOf(line + ch) > _area.width) flush();
                    line += ch;
                }
            }
            // Runs for an empty paragraph as well, so a blank line in the text stays as an empty
            // string.
            flush();
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Measures the lines as laid out, so the height includes the breaks added by wrapping.
Size Text::getRenderSize() const {
    const std::vector<std::string>& lines = getRenderLines();
    if (lines.empty()) return Size::ZERO;
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    return TextMetrics::active().measure(joined, _font, _size);
}

// Lowers the font size by one until the laid-out text fits the area. On failure the last size
// tried stays set: from 20 with minSize 18.5 it tries 19 and returns false there. An area lacking
// a width or a height sets no bound, which counts as fitting.
bool Text::shrinkToFit(float minSize) {
    if (_area.width <= 0 || _area.height <= 0) return true;
    auto fits = [this] {
        Size s = getRenderSize();
        return s.width <= _area.width + 0.01f && s.height <= _area.height + 0.01f;
    };
    while (!fits()) {
        if (_size - 1 < minSize) return false;
        setFontSize(_size - 1);
    }
    return true;
}

void Text::refreshSize() {
    // The generation number is never 0, so this forces a new layout at the next query.
    _linesMetrics = 0;
    Node::setContentSize(_area != Size::ZERO ? _area : getAutoRenderSize());
}

}  // namespace engine
