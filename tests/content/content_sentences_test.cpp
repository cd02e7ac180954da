// The sentence table: every sentence the game reads exists in every language, in the markup
// the sentence service undoes, and the texts that dialogs compare are the dialogs' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "Common/Constants.h"
#include "Common/MessageConstants.h"
#include "Driver.h"
#include "Manager/GameServices.h"
#include "Manager/SentenceManager.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "content_support.h"

using namespace content;

namespace {

struct SentenceUse {
    int id;
    const char* readBy;
};

// Every sentence id that a view, overlay, dialog or service reads, with its reader.
const std::vector<SentenceUse> kUsedSentences = {
    {2, "hint offer of the menu and the mini-games; caption 'hint' of the message dialog"},
    {3, "rewarded-video error; caption 'movie'"},
    {4, "full inventory warning; caption 'item'"},
    {7, "dialogs of the menu and the mini-games"},
    {8, "menu: back-to-title dialog; caption 'title'"},
    {10, "clear scene dialog; caption 'bonus'"},
    {11, "clear scene review prompt"},
    {13, "menu: restart dialog; caption 'restart'"},
    {17, "arcade machine display labels"},
    {18, "clear scene label, every bonus piece found"},
    {19, "first mini-game tutorial page 1"},
    {20, "first mini-game tutorial page 2"},
    {21, "first mini-game tutorial page 3"},
    {22, "second mini-game tutorial page 1"},
    {23, "second mini-game tutorial page 2"},
    {24, "second mini-game tutorial page 3"},
    {25, "level button 1"},
    {26, "level button 2"},
    {27, "level button 3"},
    {28, "level button 4"},
    {29, "menu label: back"},
    {30, "menu label: settings"},
    {31, "menu label: retry; mini-game reset label"},
    {32, "menu label: hint; mini-game hint label"},
    {34, "menu label"},
    {35, "dialogs of the menu and the mini-games"},
    {36, "clear scene title button"},
    {37, "mini-game level cleared"},
    {38, "close buttons: message dialog, menu, settings, hint view"},
    {39, "game scene: tutorial question"},
    {40, "tutorial panel 1; tutorial picture page 'swipe'"},
    {41, "tutorial panel 2; tutorial picture page 'memo'"},
    {42, "tutorial panel 3 (dial lock); tutorial picture page 'hint'"},
    {43, "tutorial panel 4"},
    {44, "tutorial panel 5"},
    {45, "settings: music"},
    {46, "settings: sound effects"},
    {47, "settings: vibration"},
    {50, "sentence box: the typed story"},
    {51, "skip buttons of the opening, the tutorial room and the tutorial pictures"},
    {52, "menu label: follow"},
    {53, "second mini-game retry label"},
    {54, "first mini-game start message"},
    {55, "bonus list and clear scene entry 1"},
    {56, "bonus list and clear scene entry 2"},
    {57, "bonus list and clear scene entry 3"},
    {58, "bonus list and clear scene entry 4"},
    {59, "bonus list and clear scene entry 5"},
    {60, "bonus list and clear scene entry 6"},
    {61, "bonus list and clear scene entry 7"},
    {62, "bonus list and clear scene entry 8"},
    {63, "opening text 1"},
    {64, "opening text 2"},
    {65, "opening text 3"},
    {66, "shopping list ware 1 (bread)"},
    {67, "shopping list ware 2 (apple)"},
    {68, "shopping list ware 3 (wine)"},
};

class SentenceTable : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = readTable("Sentence2.csv");
        ASSERT_TRUE(loaded.has_value()) << "Sentence2.csv missing or empty";
        table = *loaded;
    }
    std::string cell(int id, const std::string& key) const {
        const auto* row = table.row(std::to_string(id));
        const int column = table.column(key);
        if (row == nullptr || column < 0 || column >= static_cast<int>(row->size())) return "";
        return (*row)[column];
    }
    Table table;
};

}  // namespace

TEST_F(SentenceTable, HeaderIsTheIdAndEveryLanguageKey) {
    std::vector<std::string> expected = {"id"};
    expected.insert(expected.end(), kLanguageKeys.begin(), kLanguageKeys.end());
    EXPECT_EQ(table.header, expected);
}

TEST_F(SentenceTable, EveryUsedSentenceHasEveryLanguage) {
    for (const auto& use : kUsedSentences) {
        SCOPED_TRACE("sentence " + std::to_string(use.id) + " (" + use.readBy + ")");
        const auto* row = table.row(std::to_string(use.id));
        ASSERT_NE(row, nullptr);
        // A comma inside a text would split it into one cell more than the header has.
        ASSERT_EQ(row->size(), table.header.size());
        for (size_t c = 1; c < row->size(); ++c) {
            EXPECT_FALSE((*row)[c].empty()) << table.header[c];
            EXPECT_EQ((*row)[c].find_first_of("\t\r"), std::string::npos) << table.header[c];
        }
    }
}

TEST_F(SentenceTable, IdsAreUniqueAndOnlyTheUsedOnes) {
    std::set<int> used;
    for (const auto& use : kUsedSentences) used.insert(use.id);
    std::multiset<std::string> seen;
    for (const auto& row : table.rows) seen.insert(row.at(0));
    for (const auto& row : table.rows) {
        EXPECT_EQ(seen.count(row.at(0)), 1u) << "sentence " << row.at(0) << " twice";
        EXPECT_EQ(used.count(std::stoi(row.at(0))), 1u) << "sentence " << row.at(0) << " is read by nothing";
    }
}

TEST_F(SentenceTable, ArabicUsesOnlyTheMarkersItsPathUndoes) {
    // On Arabic devices only "%" is turned into a paragraph break; "#" and "％" would show.
    for (const auto& use : kUsedSentences) {
        const std::string text = cell(use.id, "Arabic");
        EXPECT_EQ(text.find('#'), std::string::npos) << "sentence " << use.id;
        EXPECT_EQ(text.find("\xEF\xBC\x85"), std::string::npos) << "sentence " << use.id;
        // Reversal would move a vowel mark (U+064B to U+065F, U+0670) off its letter.
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const auto next = static_cast<unsigned char>(text[i + 1]);
            EXPECT_FALSE(lead == 0xD9 && ((next >= 0x8B && next <= 0x9F) || next == 0xB0))
                << "sentence " << use.id << ": vowel mark at byte " << i;
        }
    }
}

TEST_F(SentenceTable, EveryLanguageHasTheParagraphsOfTheEnglishText) {
    // A translation that drops or merges a paragraph loses part of the message. The Asian texts of
    // the bonus dialog (10) are a shorter message of their own, the Japanese one the compared text.
    const std::set<std::pair<int, std::string>> ownParagraphs = {
        {10, "Japanese"}, {10, "Korean"}, {10, "Simplified"}, {10, "Traditional"}};
    const auto paragraphs = [](const std::string& shown) {
        size_t count = 1;
        for (size_t at = shown.find("\n\n"); at != std::string::npos; at = shown.find("\n\n", at)) {
            ++count;
            at = shown.find_first_not_of('\n', at);
        }
        return count;
    };
    for (const auto& use : kUsedSentences) {
        const size_t english = paragraphs(displayText(cell(use.id, "English")));
        for (const auto& key : kLanguageKeys) {
            if (ownParagraphs.count({use.id, key}) != 0) continue;
            const std::string stored = cell(use.id, key);
            const std::string shown = key == "Arabic" ? arabicDisplayText(stored) : displayText(stored);
            EXPECT_EQ(paragraphs(shown), english) << "sentence " << use.id << " [" << key << "]: " << shown;
        }
    }
}

TEST_F(SentenceTable, StoryTextHasPagesAndPausesAtLineEnds) {
    for (const auto& key : kLanguageKeys) {
        SCOPED_TRACE(key);
        // What the sentence box receives: the Arabic path reverses the text for drawing.
        const std::string text = key == "Arabic" ? arabicDisplayText(cell(50, key)) : displayText(cell(50, key));
        const auto pages = split(text, '*');
        EXPECT_GE(pages.size(), 5u) << "the opening counts its pages";
        for (const auto& page : pages) {
            ASSERT_FALSE(page.empty());
            const auto lines = split(page, '\n');
            EXPECT_GE(lines.size(), 2u) << page;
            for (size_t i = 0; i < lines.size(); ++i) {
                const auto at = lines[i].find('@');
                if (i + 1 < lines.size()) {
                    // The page layer lays out one part per line: a pause ends every line but the last.
                    EXPECT_EQ(at, lines[i].size() - 1) << lines[i];
                } else {
                    EXPECT_EQ(at, std::string::npos) << "the page layer adds the last pause itself: " << lines[i];
                }
            }
        }
    }
    for (const auto& use : kUsedSentences) {
        if (use.id == 50) continue;
        for (const auto& key : kLanguageKeys) {
            const std::string text = cell(use.id, key);
            EXPECT_EQ(text.find_first_of("*@"), std::string::npos) << "sentence " << use.id << " " << key;
        }
    }
}

TEST_F(SentenceTable, ArabicNumbersReadAsInEnglish) {
    // The Arabic path reverses whole paragraphs, numbers too: a stored "725" would be read as
    // "527". Every number of two or more digits that a player reads in Arabic must be one the
    // English text gives (a translation may write "level 1" where English says "first level").
    const auto sorted = [](std::vector<std::string> numbers) {
        std::erase_if(numbers, [](const std::string& n) { return n.size() < 2; });
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    for (const auto& use : kUsedSentences) {
        EXPECT_EQ(sorted(numbersAsRead(arabicDisplayText(cell(use.id, "Arabic")), true)),
                  sorted(numbersAsRead(displayText(cell(use.id, "English")), false)))
            << "sentence " << use.id;
    }
    const auto arabicHints = readTable("Hint_Arabic.csv");
    const auto englishHints = readTable("Hint_English.csv");
    ASSERT_TRUE(arabicHints && englishHints);
    const int text = englishHints->column("text");
    ASSERT_EQ(arabicHints->rows.size(), englishHints->rows.size());
    for (size_t i = 0; i < englishHints->rows.size(); ++i) {
        const auto& arabic = arabicHints->rows[i];
        const auto& english = englishHints->rows[i];
        // The hint view turns "#" into "," before the Arabic path.
        EXPECT_EQ(sorted(numbersAsRead(arabicDisplayText(replaceAll(arabic.at(text), "#", ",")), true)),
                  sorted(numbersAsRead(displayText(english.at(text)), false)))
            << "hint " << english.at(0);
    }
}

TEST_F(SentenceTable, JapaneseDialogTextsAreTheComparedMessages) {
    namespace Messages = MessageConstants::FrameLayer;
    const struct {
        int id;
        std::string expected;
    } cases[] = {
        {2, Messages::HINT_MOVIE},
        {3, Messages::NOT_HINT_MOVIE},
        {4, Messages::ITEM_MAX},
        {10, Messages::GINGER},
        {13, Messages::NEW_GAME},
        // The two messages the message dialog shows as text in every language.
        {39, "あそびかたを見る？"},
        {54, "信号をタップしてスタート位置を決めよう！"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayText(cell(c.id, "Japanese")), c.expected) << "sentence " << c.id;
    }
}

TEST_F(SentenceTable, CaptionSentencesDifferInEveryLanguage) {
    // The message dialog picks one caption per sentence by comparing texts.
    const int captioned[] = {2, 3, 4, 8, 10, 13};
    for (const auto& key : kLanguageKeys) {
        std::set<std::string> texts;
        for (int id : captioned) texts.insert(cell(id, key));
        EXPECT_EQ(texts.size(), std::size(captioned)) << key;
    }
}

TEST(SentenceMarkup, DisplayTextUndoesTheMarkers) {
    EXPECT_EQ(displayText("A#B%C"), "A,B\n\nC");
    EXPECT_EQ(arabicDisplayText("ab#\xD8\xA8%c\\nd"), "\xD8\xA8#ba\n\nd\nc");
    EXPECT_EQ(displayText("A\\nB\xEF\xBC\x85" "C"), "A\nB\n\nC");
}

TEST(SentenceService, ReadsEveryUsedSentenceInEveryLanguage) {
    // The shipped table through the game's own reader and sentence service, on a device of each
    // language: every sentence the game reads comes in that language, with its markup undone.
    const struct {
        const char* code;    // device language
        const char* script;  // stored Chinese script
        const char* key;
    } devices[] = {
        {"en", "", "English"},   {"ja", "", "Japanese"},  {"ko", "", "Korean"},
        {"zh", "Simplified", "Simplified"}, {"zh", "Traditional", "Traditional"},
        {"fr", "", "French"},    {"it", "", "Italian"},   {"de", "", "German"},
        {"es", "", "Spanish"},   {"nl", "", "Dutch"},     {"ru", "", "Russian"},
        {"hu", "", "Hungarian"}, {"pt", "", "Portuguese"}, {"ar", "", "Arabic"},
        {"nb", "", "Norwegian"}, {"pl", "", "Polish"},    {"tr", "", "Turkish"},
        {"uk", "", "Ukrainian"}, {"ro", "", "Romanian"},  {"bg", "", "Bulgarian"},
    };
    const auto table = readTable("Sentence2.csv");
    ASSERT_TRUE(table.has_value());
    for (const auto& device : devices) {
        SCOPED_TRACE(device.key);
        engine::testing::Driver::Options options;
        options.language = device.code;
        auto driver = std::make_unique<engine::testing::Driver>(options);
        resetGameServices();
        for (const std::string& path : Constants::SearchPath::LIST) engine::Files::getInstance().addSearchPath(path);
        if (*device.script) engine::KeyValueStore::getInstance().setStringForKey(SentenceManager::LANGUAGE, device.script);
        SentenceManager* sentences = SentenceManager::getInstance();
        ASSERT_EQ(sentences->getKey(), device.key);
        const bool arabic = std::string(device.key) == "Arabic";
        const int column = table->column(device.key);
        for (const auto& use : kUsedSentences) {
            const std::string text = sentences->getSentence(use.id);
            const auto* row = table->row(std::to_string(use.id));
            ASSERT_NE(row, nullptr) << "sentence " << use.id;
            const std::string cell = row->at(static_cast<size_t>(column));
            EXPECT_EQ(text, arabic ? arabicDisplayText(cell) : displayText(cell)) << "sentence " << use.id;
        }
        EXPECT_FALSE(driver->log().contains("SentenceManager: no")) << "a sentence or column is missing";
        if (std::string(device.key) == "Japanese") {
            EXPECT_EQ(sentences->getSentence(13), MessageConstants::FrameLayer::NEW_GAME);
            EXPECT_EQ(sentences->getSentence(10), MessageConstants::FrameLayer::GINGER);
        }
        resetGameServices();
        driver.reset();
    }
}
