// The code-lock answers: in the range of each lock's controls, never its starting entry (the
// lock would open by itself), and given by the clue texts that carry them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "Common/LockAnswers.h"
#include "content_support.h"

using namespace content;

namespace {

// Compares the constants of LockAnswers with what the locks can show and with what the player is
// told. The number locks are turned into int vectors so that one loop can check arrays of
// different lengths and element types, while the letter lock is checked dial by dial. The last
// test joins the answers into digit strings and looks for the same digits in the displayed clue
// texts of every language. The starting entries, ranges and dials are written out here, so a
// change to a lock's controls has to be repeated in these tables.
struct NumberLock {
    const char* name;
    std::vector<int> answer, start;
    int low, high;
};

// The cast drops fractions, so 1.5 would become 1. That is why PASS_CODE, whose states are floats,
// is also checked for whole values in the range test.
template <typename T, size_t N>
std::vector<int> asInts(const std::array<T, N>& values) {
    std::vector<int> out;
    for (const T& v : values) out.push_back(static_cast<int>(v));
    return out;
}

// No separator is put between the values: {0, 4, 2} gives "042". Leading zeros stay, which a
// conversion to one number would lose.
std::string joined(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += std::to_string(v);
    return out;
}

}  // namespace

TEST(LockAnswers, InRangeAndNotTheStartingEntry) {
    // Each row gives name, answer, starting entry, lowest and highest value. Only the answer is
    // held to the range; the start may lie outside it, as for PostInput, which starts at 0 with a
    // range of 1 to 3.
    const std::vector<NumberLock> locks = {
        {"SuitcaseInput", asInts(LockAnswers::SUITCASE), {1, 1, 1, 1}, 1, 3},
        {"SuitcaseInput2", asInts(LockAnswers::SUITCASE_2), {0, 0, 0, 0}, 0, 4},
        {"ToolboxInput", asInts(LockAnswers::TOOLBOX), {0, 0, 0, 0}, 0, 3},
        {"ToolboxInput2", asInts(LockAnswers::TOOLBOX_2), {1, 1, 1, 1}, 1, 4},
        {"PostInput", asInts(LockAnswers::POST), {0, 0, 0, 0, 0}, 1, 3},
        {"PostInput2", asInts(LockAnswers::POST_2), {0, 0, 0}, 0, 9},
        {"BedDrawerInputTop", asInts(LockAnswers::BED_DRAWER_TOP), {1, 1, 1, 1, 1}, 1, 2},
        {"BedDrawerInputTop2", asInts(LockAnswers::BED_DRAWER_TOP_2), {0, 0, 0, 0, 0}, 0, 9},
        {"TutorialInput", asInts(LockAnswers::TUTORIAL), {0, 0, 0, 0}, 0, 4},
        {"PassCodeDisplay", asInts(LockAnswers::PASS_CODE), std::vector<int>(9, 1), 0, 2},
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.name);
        // Vectors of different lengths are unequal anyway, so without this the comparison with the
        // start would pass without meaning anything.
        ASSERT_EQ(lock.answer.size(), lock.start.size());
        EXPECT_NE(lock.answer, lock.start);
        for (int v : lock.answer) {
            EXPECT_GE(v, lock.low);
            EXPECT_LE(v, lock.high);
        }
    }
    for (float state : LockAnswers::PASS_CODE) EXPECT_EQ(state, static_cast<float>(static_cast<int>(state)));
}

TEST(LockAnswers, StoreLettersComeFromTheirDials) {
    const std::vector<std::vector<std::string>> dials = {
        {"S", "M", "I", "X", "B"}, {"c", "t", "r", "y", "i"}, {"r", "a", "u", "s", "q"},
        {"e", "b", "a", "d", "s"}, {"e", "t", "u", "i", "v"}, {"n", "e", "p", "n", "k"},
        {"!", "y", "z", "m", "t"}};
    // The first letter of each dial above, in order; the two lists have to change together.
    const std::vector<std::string> start = {"S", "c", "r", "e", "e", "n", "!"};
    std::vector<std::string> answer(LockAnswers::STORE.begin(), LockAnswers::STORE.end());
    // The loop indexes answer by dial, so the lengths must match first.
    ASSERT_EQ(answer.size(), dials.size());
    EXPECT_NE(answer, start);
    for (size_t i = 0; i < dials.size(); ++i) {
        EXPECT_NE(std::find(dials[i].begin(), dials[i].end(), answer[i]), dials[i].end()) << "dial " << i + 1;
    }
}

TEST(LockAnswers, ClueTextsGiveTheAnswersInEveryLanguage) {
    const auto sentences = readTable("Sentence2.csv");
    ASSERT_TRUE(sentences.has_value());
    const struct {
        const char* file;
        const char* id;
        std::string digits;
    } clues[] = {
        {"Sentence2.csv", "17", joined(asInts(LockAnswers::BED_DRAWER_TOP_2))},
        {"Sentence2.csv", "42", joined(asInts(LockAnswers::TUTORIAL))},
        {"Hint", "3013", joined(asInts(LockAnswers::POST))},
        {"Hint", "3049", joined(asInts(LockAnswers::POST_2)) + joined(asInts(LockAnswers::POST_2))},
        {"Hint", "3055", joined(asInts(LockAnswers::SUITCASE_2))},
    };
    for (const auto& key : kLanguageKeys) {
        SCOPED_TRACE(key);
        const auto hints = readTable("Hint_" + key + ".csv");
        ASSERT_TRUE(hints.has_value());
        for (const auto& clue : clues) {
            // Sentence2.csv holds all languages, one column each, while a hint table holds one
            // language in its "text" column.
            const bool inSentences = std::string(clue.file) == "Sentence2.csv";
            const Table& table = inSentences ? *sentences : *hints;
            const auto* row = table.row(clue.id);
            ASSERT_NE(row, nullptr) << clue.id;
            const int column = inSentences ? table.column(key) : table.column("text");
            ASSERT_GE(column, 0);
            // What the player reads, after the markup is undone (and, in Arabic, the text reversed).
            const bool arabic = key == "Arabic";
            const std::string shown = arabic ? arabicDisplayText(row->at(column)) : displayText(row->at(column));
            std::string digits;
            // The digits of all numbers in the text are run together, so "1 2" and "12" count the
            // same, and any further number in a clue text breaks the match.
            for (const auto& number : numbersAsRead(shown, arabic)) digits += number;
            EXPECT_EQ(digits, clue.digits) << clue.file << " " << clue.id << ": " << shown;
        }
    }
}
