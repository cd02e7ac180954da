#pragma once
// A text widget: a UTF-8 string in a font (a TTF file name) at a size.
//
// Without a text area the content size is the measured size of the text. With a text area the
// content size is the area and lines wrap inside it. Measuring goes through the active text
// metrics: headless runs use a fixed model (a narrow character is 0.5 x the font size wide, an
// East Asian wide one 1.0 x, a line 1.2 x the size high); the window installs the real fonts.
#include <memory>
#include <vector>
#include "engine/Widget.h"

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// Size of the text without wrapping; "\n" starts a new line.
    virtual Size measure(const std::string& text, const std::string& font, float size) const;
    /// The installed metrics (the fixed model unless a backend replaced it).
    static const TextMetrics& active();
    /// Takes ownership; null restores the fixed model.
    static void install(std::unique_ptr<TextMetrics> metrics);
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;
    virtual bool init(const std::string& text, const std::string& font, float size);
    std::string getTypeName() const override { return "Text"; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return _font; }
    void setFontSize(float size);
    float getFontSize() const { return _size; }
    void setTextColor(const Color4B& c) { _textColor = c; }
    const Color4B& getTextColor() const { return _textColor; }
    /// (0,0) turns the area off again.
    void setTextAreaSize(const Size& area);
    const Size& getTextAreaSize() const { return _area; }
    void setTextHorizontalAlignment(TextHAlignment a) { _hAlign = a; }
    TextHAlignment getTextHorizontalAlignment() const { return _hAlign; }
    void setTextVerticalAlignment(TextVAlignment a) { _vAlign = a; }
    TextVAlignment getTextVerticalAlignment() const { return _vAlign; }
    /// The measured size of the whole text without wrapping.
    Size getAutoRenderSize() const;
    /// The lines as drawn: the text split at "\n" and, with a text area, wrapped to its width
    /// (at spaces or beside wide characters; a word wider than the area breaks between characters).
    /// Laid out once per change of text, font, size, area or installed metrics.
    const std::vector<std::string>& getRenderLines() const;
    /// The size of the lines as drawn: the widest line's width and the lines' height, by the
    /// active metrics. Zero for an empty text.
    Size getRenderSize() const;
    /// With a text area: lowers the font size one point at a time, from the size it has down to
    /// minSize at the lowest, until the lines as drawn fit the area. True when they fit then (a
    /// text without an area always fits).
    bool shrinkToFit(float minSize);

private:
    void refreshSize();
    std::string _text, _font;
    float _size = 20;
    Color4B _textColor;
    Size _area;
    TextHAlignment _hAlign = TextHAlignment::LEFT;
    TextVAlignment _vAlign = TextVAlignment::TOP;
    mutable std::vector<std::string> _lines;
    mutable unsigned _linesMetrics = 0;  // the metrics generation _lines were laid out with; 0: stale
};

}  // namespace engine
