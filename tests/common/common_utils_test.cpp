// The string and number helpers, case by case.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>
#include "Common/Common.h"
#include "engine/Device.h"

using Strings = std::vector<std::string>;
namespace tc = Tessel::Common;

// A text with n separators gives n + 1 pieces, empty ones included, so even the empty text gives
// one piece. The scan runs from the left without overlap: in "a:::b" the first "::" is taken at
// index 1 and the third colon stays with "b".
TEST(SplitString, PiecesBetweenSeparators) {
    struct Case { std::string text, separator; Strings pieces; };
    const std::vector<Case> cases = {
        {"", ",", {""}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a", ""}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a:::b", "::", {"a", ":b"}},
        {"no separator", ",", {"no separator"}},
        {"1|2|3", "|", {"1", "2", "3"}},
        {"a\n\nb\n\n", "\n\n", {"a", "b", ""}},
        {"日本,語", ",", {"日本", "語"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tc::splitString(c.text, c.separator), c.pieces) << "'" << c.text << "'";
    }
}

TEST(JoinStrings, SeparatorOnlyBetweenElements) {
    // No elements and one empty element both join to "", so the number of elements cannot always
    // be read back from the text.
    EXPECT_EQ(tc::joinStrings({}, ","), "");
    EXPECT_EQ(tc::joinStrings({"only"}, ","), "only");
    EXPECT_EQ(tc::joinStrings({"a", "", "b"}, "|"), "a||b");
    EXPECT_EQ(tc::joinStrings({"", ""}, ","), ",");
    // Joining undoes splitting.
    for (const std::string text : {"", "a", ",x,", "1,2,,3"}) {
        EXPECT_EQ(tc::joinStrings(tc::splitString(text, ","), ","), text);
    }
}

TEST(ReplaceString, ReplacementTextIsNotSearchedAgain) {
    // The search goes on behind the inserted text. Each of the three letters is doubled once,
    // giving six; searching the replacement again would never end.
    EXPECT_EQ(tc::replaceString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(tc::replaceString("a#b#c", "#", ","), "a,b,c");
    // The pattern is two characters, a backslash and an n, and the replacement is one real line
    // feed.
    EXPECT_EQ(tc::replaceString("x\\ny\\n", "\\n", "\n"), "x\ny\n");
    EXPECT_EQ(tc::replaceString("abab", "ab", ""), "");
    EXPECT_EQ(tc::replaceString("nothing here", "#", ","), "nothing here");
    EXPECT_EQ(tc::replaceString("", "a", "b"), "");
}

TEST(ReversString, ReversesWholeUtf8Characters) {
    EXPECT_EQ(tc::reversString("abc"), "cba");
    EXPECT_EQ(tc::reversString(""), "");
    // Two three-byte characters then '1'.
    EXPECT_EQ(tc::reversString("日本1"), "1本日");
    // Two-byte and four-byte characters stay whole.
    EXPECT_EQ(tc::reversString("é😀a"), "a😀é");
    // Arabic letters are two bytes each.
    EXPECT_EQ(tc::reversString("\xD8\xA7\xD8\xA8"), "\xD8\xA8\xD8\xA7");
    // A stray continuation byte counts as a two-byte character; a cut character stays as it is.
    EXPECT_EQ(tc::reversString("\x80" "ab"), "b\x80" "a");
    // The literal is split because a hex escape takes every hex digit that follows: "\x97a" would
    // be read as one escape.
    EXPECT_EQ(tc::reversString("a\xE6\x97"), "\xE6\x97" "a");
}

enum class Sample { TWELVE = 12 };
enum PlainSample { MINUS_TWO = -2 };

TEST(ToString, DecimalTextOfNumbersAndEnumerations) {
    EXPECT_EQ(tc::to_string(-7), "-7");
    EXPECT_EQ(tc::to_string(0), "0");
    EXPECT_EQ(tc::to_string(2147483647L * 4), "8589934588");
    // This value lies above INT_MAX; passed through a 32-bit int it would print as -294967296.
    EXPECT_EQ(tc::to_string(4000000000u), "4000000000");
    EXPECT_EQ(tc::to_string(Sample::TWELVE), "12");
    EXPECT_EQ(tc::to_string(MINUS_TWO), "-2");

    std::vector<char> chars = {'a', '\0', 'b'};
    // The length is given because the text holds a zero byte; built from the literal alone, the
    // expected string would end after "a".
    EXPECT_EQ(tc::to_string(&chars), std::string("a\0b", 3));
    std::vector<char>* none = nullptr;
    EXPECT_EQ(tc::to_string(none), "");
}

// Leading white space and one sign are accepted, then digits up to the first other character. "-
// 3" gives 0 because nothing may stand between sign and digits, and values out of range stop at
// the ends of int.
TEST(Stoi, ScansLikeScanfD) {
    struct Case { std::string text; int value; };
    const std::vector<Case> cases = {
        {" 42", 42},      {"-3x", -3},  {"12abc", 12},         {"+7", 7},
        {"\t\n 9", 9},    {"0012", 12}, {"", 0},               {"abc", 0},
        {"-", 0},         {"- 3", 0},   {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"99999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(tc::stoi(c.text), c.value) << "'" << c.text << "'";
}

// Halves go towards positive infinity, not away from zero: 5 becomes 10, but -5 becomes 0 and -15
// becomes -10.
TEST(Round, NearestMultipleOfTenHalvesUp) {
    const std::vector<std::pair<int, int>> cases = {
        {0, 0}, {4, 0}, {5, 10}, {14, 10}, {15, 20}, {95, 100}, {-5, 0}, {-6, -10}, {-15, -10},
        {123, 120}, {126, 130},
    };
    for (auto [n, expected] : cases) EXPECT_EQ(tc::round(n), expected) << n;
    // The ends of the range do not overflow.
    EXPECT_EQ(tc::round(INT_MAX) % 10, 0);
    // The nearest multiple, -2147483650, does not fit in an int, so only divisibility by ten is
    // asked for.
    EXPECT_EQ(tc::round(INT_MIN) % 10, 0);
}

TEST(RectAdd, MovesOriginKeepsSize) {
    engine::Rect moved = tc::rectAdd(engine::Rect(10, 20, 30, 40), engine::Vec2(-5, 2.5f));
    EXPECT_EQ(moved, engine::Rect(5, 22.5f, 30, 40));
}

TEST(IsEmptyString, OnlyWhiteSpace) {
    EXPECT_TRUE(tc::isEmptyString(""));
    EXPECT_TRUE(tc::isEmptyString(" \n\t"));
    EXPECT_TRUE(tc::isEmptyString("\r\v\f\n\n"));
    EXPECT_FALSE(tc::isEmptyString(" a "));
    EXPECT_FALSE(tc::isEmptyString("\n0"));
    // A zero byte is a character of its own here, neither white space nor the end of the string.
    EXPECT_FALSE(tc::isEmptyString(std::string(1, '\0')));
    // Long input is fine (no recursion).
    EXPECT_TRUE(tc::isEmptyString(std::string(200000, ' ')));
}

TEST(Shuffle, SwapSequenceFromTheSeededSource) {
    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random::seed(7);
    // The expected result follows the swap sequence with the same draws.
    std::vector<int> expected = list;
    // Every index is swapped with a draw over the whole list, not over the part still to come.
    // Another range or order of draws would give another list for the same seed.
    for (size_t i = 0; i < expected.size(); ++i) {
        auto r = static_cast<unsigned long>(engine::Random::lrand48());
        std::swap(expected[i], expected[r % expected.size()]);
    }
    // The loop above used up draws, so the source has to start again from the same seed.
    engine::Random::seed(7);
    tc::shuffle(list);
    EXPECT_EQ(list, expected);
    // Sorting shows that no element was lost or doubled on the way.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> empty;
    tc::shuffle(empty);
    EXPECT_TRUE(empty.empty());
}
