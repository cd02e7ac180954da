// Text measuring in the fixed headless model, text areas and wrapping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include "Driver.h"
#include "engine/Text.h"

using namespace engine;
using engine::testing::Driver;

// In the fixed model a narrow character is half the font size wide, a wide one the full size, and
// a line is 1.2 times the size high. "Aあ1" at 20 is 10 + 20 + 10 = 40 wide and 24 high. Empty text
// has no line at all and measures 0 x 0.
TEST(TextMetricsFixedModel, MeasuresNarrowWideAndLines) {
    struct Case {
        const char* what;
        std::string text;
        float size;
        Size expected;
    };
    const Case cases[] = {
        {"latin", "Hello", 20, {50, 24}},
        {"latin with spaces", "a b", 10, {15, 12}},
        {"japanese kana", "こんにちは", 20, {100, 24}},
        {"kanji", "一度", 30, {60, 36}},
        {"mixed", "Aあ1", 20, {40, 24}},
        {"katakana and fullwidth", "カＡ！", 10, {30, 12}},
        {"hangul", "한국", 10, {20, 12}},
        {"ideographic space", "\xE3\x80\x80", 10, {10, 12}},
        {"accented latin is narrow", "é", 20, {10, 24}},
        {"newline", "ab\ncdef", 20, {40, 48}},
        {"wide line is the widest", "abcd\nあいう", 10, {30, 24}},
        {"trailing newline adds a line", "ab\n", 10, {10, 24}},
        {"crlf", "ab\r\ncd", 10, {10, 24}},
        {"empty", "", 20, {0, 0}},
        {"malformed bytes count as narrow", "\xff\xfe", 20, {20, 24}},
        {"truncated sequence", "a\xE3\x81", 20, {30, 24}},
    };
    // The width is that of the widest line, not of the longest in characters: at size 10 "abcd" is
    // 20 wide and "あいう" 30. A carriage return adds no width, so "ab\r\ncd" stays 10 wide. Broken
    // UTF-8 counts byte by byte: "a\xE3\x81" at 20 is three narrow characters, 30 wide.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Size s = TextMetrics::active().measure(c.text, "any.ttf", c.size);
        // Compared as floats because the line height comes from a multiplication by 1.2, which has
        // no exact binary form.
        EXPECT_FLOAT_EQ(s.width, c.expected.width);
        EXPECT_FLOAT_EQ(s.height, c.expected.height);
    }
}

TEST(TextMetricsFixedModel, InstalledMetricsReplaceTheModelUntilCleared) {
    // The answer depends on the font name, so 999 x 99 can only appear if the widget passes its
    // own font through to the metrics.
    struct Fixed : TextMetrics {
        Size measure(const std::string&, const std::string& font, float) const override {
            return font == "big.ttf" ? Size(999, 99) : Size(1, 1);
        }
    };
    Driver driver;
    TextMetrics::install(std::make_unique<Fixed>());
    Text* t = Text::create("abc", "big.ttf", 10);
    EXPECT_EQ(t->getContentSize(), Size(999, 99));
    // Installing null brings the fixed model back. The installed metrics are shared by all texts,
    // so leaving them in place would change what later tests measure.
    TextMetrics::install(nullptr);
    // The string is the same as before, yet the size must be measured anew: 3 characters of 5 give
    // 15, and one line at size 10 is 12 high.
    t->setString("abc");
    EXPECT_EQ(t->getContentSize(), Size(15, 12));
}

TEST(TextWidget, ContentSizeIsTheMeasuredTextOrTheArea) {
    Driver driver;
    Text* t = Text::create("Hello", "font.ttf", 20);
    EXPECT_EQ(t->getContentSize(), Size(50, 24));
    t->setFontSize(10);
    EXPECT_EQ(t->getContentSize(), Size(25, 12));
    // Two lines at size 10: the wider one has three wide characters, 30, and the height is 2 x 12.
    t->setString("あいう\nえ");
    EXPECT_EQ(t->getContentSize(), Size(30, 24));

    // From here the area alone decides the content size, and a new string no longer moves it.
    t->setTextAreaSize(Size(630, 2770));
    EXPECT_EQ(t->getContentSize(), Size(630, 2770));
    EXPECT_EQ(t->getAutoRenderSize(), Size(30, 24));  // measured without wrapping
    t->setString("a much longer text than before");
    EXPECT_EQ(t->getContentSize(), Size(630, 2770));

    // A zero area hands the size back to the text. The string set in the meantime has 30 narrow
    // characters of 5, so 150 wide.
    t->setTextAreaSize(Size(0, 0));
    EXPECT_EQ(t->getContentSize(), Size(150, 12));
    EXPECT_EQ(Text::create()->getContentSize(), Size(0, 0));
}

// Lines fill greedily. At width 75 "aaa bbb" takes 70 and " ccc" would bring it to 110, so the
// break falls at the space, which belongs to neither line. "ab あいう" at 60 holds "ab あ" (50), and
// one more wide character would make 70.
TEST(TextWidget, TextAreaWrapsLines) {
    Driver driver;
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Size 20: a narrow character is 10 wide, a wide one 20.
    const Case cases[] = {
        {"no area keeps lines", "aaa bbb ccc\nd", 0, {"aaa bbb ccc", "d"}},
        {"breaks at spaces", "aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"exact fit", "aaa bbb", 70, {"aaa bbb"}},
        {"newline inside the area", "aa\nbb", 200, {"aa", "bb"}},
        {"empty line kept", "aa\n\nbb", 200, {"aa", "", "bb"}},
        {"wide characters break anywhere", "あいうえお", 60, {"あいう", "えお"}},
        {"mixed", "ab あいう", 60, {"ab あ", "いう"}},
        {"long word breaks between characters", "abcdefgh", 30, {"abc", "def", "gh"}},
        {"spaces do not start a line", "aaa   bbb", 30, {"aaa", "bbb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text* t = Text::create(c.text, "font.ttf", 20);
        // Width 0 in the table stands for a text that never gets an area, so only its own newlines
        // split it.
        if (c.width > 0) t->setTextAreaSize(Size(c.width, 500));
        EXPECT_EQ(t->getRenderLines(), c.lines);
    }
}

TEST(TextWidget, WrappedLinesFollowEveryChangeAfterTheyWereRead) {
    // Counts bytes times the size, far wider than the fixed model, so lines wrapped under the old
    // metrics cannot pass for new ones.
    struct Wide : TextMetrics {
        Size measure(const std::string& text, const std::string&, float size) const override {
            return Size(float(text.size()) * size, size);
        }
    };
    Driver driver;
    // Size 20 in the fixed model: a narrow character is 10 wide.
    Text* t = Text::create("aaa bbb ccc", "font.ttf", 20);
    t->setTextAreaSize(Size(75, 500));
    // The lines are read before and after each change below, so a result remembered from an
    // earlier read would show up as a stale expectation.
    ASSERT_EQ(t->getRenderLines(), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(t->getRenderLines(), (std::vector<std::string>{"aaa bbb", "ccc"})) << "read twice";

    // At 10 per character "aa bb" is 50 and "aa bb cc" 80, over the 75 of the area.
    t->setString("aa bb cc dd");
    EXPECT_EQ(t->getRenderLines(), (std::vector<std::string>{"aa bb", "cc dd"}));
    t->setTextAreaSize(Size(200, 500));
    EXPECT_EQ(t->getRenderLines(), (std::vector<std::string>{"aa bb cc dd"}));
    // Characters are now 20 wide: "aa bb cc" takes 160 of the 200, the full string would take 220.
    t->setFontSize(40);
    EXPECT_EQ(t->getRenderLines(), (std::vector<std::string>{"aa bb cc", "dd"}));
    // At 30 per character "aa bb" is 150 and a third word would make 240.
    t->setFontSize(60);
    EXPECT_EQ(t->getRenderLines(), (std::vector<std::string>{"aa bb", "cc dd"}));

    // No setter of the text is called here, so the change of metrics by itself must lead to a new
    // wrap. "aa bb" would need 300 of the 200, which leaves one word per line.
    TextMetrics::install(std::make_unique<Wide>());  // every character 60 wide
    EXPECT_EQ(t->getRenderLines(), (std::vector<std::string>{"aa", "bb", "cc", "dd"}));
    TextMetrics::install(nullptr);
    EXPECT_EQ(t->getRenderLines(), (std::vector<std::string>{"aa bb", "cc dd"}));
}

// The lines as drawn and the shrink that fits them into a text area, in the fixed model (a narrow
// character half the size wide, a line 1.2 x the size high).
TEST(TextWidget, ShrinkToFitLowersTheSizeUntilTheLinesFitTheArea) {
    Driver driver;
    struct Case {
        const char* what;
        std::string text;
        Size area;
        float size, minSize;
        bool fits;
        float sizeAfter;
        size_t lines;
    };
    const Case cases[] = {
        // 10 characters of 10 points: 50 wide, one line of 12: fits as it is.
        {"fits already", "abcdefghij", {100, 40}, 10, 6, true, 10, 1},
        // Two words of 9: at 20 points each is 90 wide, two lines of 24 = 48 > 40; at 16 they
        // are 72 wide each, still two lines (153 > 100), 38.4 high: fits.
        {"two lines shrink", "abcdefghi abcdefghi", {100, 40}, 20, 6, true, 16, 2},
        // A blank line counts: three lines of 12 = 36 <= 40 at 10 points.
        {"paragraphs", "ab\n\ncd", {100, 40}, 20, 6, true, 11, 3},
        {"too long at the smallest size", std::string(200, 'x'), {100, 40}, 20, 12, false, 12, 13},
        {"no area", "a long text without an area", {0, 0}, 20, 6, true, 20, 1},
    };
    // The size goes down in whole points: the two words would already fit at 16.5 (2 x 19.8 =
    // 39.6), but 16 is expected. With blank lines, 12 gives 43.2 and 11 gives 39.6. When even the
    // smallest size is too large, the call returns false and the text stays at that size: 200
    // letters of 6 points, 16 to a line, make 13 lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text* text = Text::create(c.text, "", c.size);
        text->setTextAreaSize(c.area);
        EXPECT_EQ(text->shrinkToFit(c.minSize), c.fits);
        EXPECT_FLOAT_EQ(text->getFontSize(), c.sizeAfter);
        EXPECT_EQ(text->getRenderLines().size(), c.lines);
        const Size drawn = text->getRenderSize();
        // The bounds hold only for a text that fits a real area. The 13 lines of the failing case
        // are 187.2 high in an area of 40.
        if (c.fits && c.area.width > 0) {
            EXPECT_LE(drawn.width, c.area.width);
            EXPECT_LE(drawn.height, c.area.height);
        }
        // Holds in every case, fitting or not: the drawn height follows from the line count and
        // the size the text ended up with.
        EXPECT_FLOAT_EQ(drawn.height, static_cast<float>(c.lines) * 1.2f * text->getFontSize());
    }
    // Empty text draws nothing, not one blank line of height 24.
    EXPECT_EQ(Text::create("", "", 20)->getRenderSize(), Size::ZERO);
}
