// Records, the hint search over a fixture story, both resets, the reward and the checked lookups.
#include <filesystem>
#include <vector>
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "ManagerFixture.h"
#include "Manager/Condition.h"
#include "Manager/Hint.h"
#include "Manager/Item.h"
#include "Manager/SentenceManager.h"
#include "MiniGame/GameLayer.h"
#include "Overlay/HintViewLayer.h"
#include "Room/BedDrawerInputTop.h"
#include "Room/BedDrawerInputTop2.h"
#include "Room/PostInput2.h"
#include "Room/Sign.h"
#include "Room/SuitcaseInput.h"
#include "Room/SuitcaseInput2.h"
#include "Room/ToolboxInput.h"
#include "Room/ToolboxInput2.h"
#include "engine/SaveWriter.h"
#include "engine/Device.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"

using namespace manager_test;

namespace {

using RecordFixture = ManagerFixture;

TEST_F(RecordFixture, RecordsOfOneIdShareTheirRow) {
    // Two objects are made for one id, and each change below is made through one and read through
    // the other. That works only if the state lives in the table row and not in the object.
    Item* a = Item::createWithId("1004");
    Item* b = Item::createWithId("1004");
    EXPECT_FALSE(b->isGet());
    a->obtainItem();
    EXPECT_TRUE(b->isGet());
    a->use();
    EXPECT_TRUE(b->isUse());
    // A reset writes the text "0" into both cells. The raw cells are read here because "0" is the
    // one content that counts as not set.
    b->reset();
    EXPECT_EQ(a->getValue(CsvConstants::Keys::Item::IS_GET), "0");
    EXPECT_EQ(a->getValue(CsvConstants::Keys::Item::IS_USE), "0");
    EXPECT_EQ(a->getItemId(), 1004);
}

TEST_F(RecordFixture, AStateCellIsSetUnlessItIsExactlyZero) {
    CsvManager* csv = CsvManager::getInstance();
    Condition* condition = Condition::createWithId("2005");
    struct Case { const char* cell; bool set; };
    // The test is on the exact text, not on a number: "00" and the empty cell count as set just
    // like "1". Code that clears a state must therefore write "0" and not blank the cell.
    for (Case c : {Case{"0", false}, Case{"1", true}, Case{"", true}, Case{"yes", true},
                   Case{"00", true}}) {
        // Writes past the record straight into the table, the way to get contents that complate()
        // and reset() would not produce.
        csv->setValue(CsvConstants::FileName::CONDITION, "2005", CsvConstants::Keys::Condition::IS_COMPLATE,
                      c.cell);
        EXPECT_EQ(condition->isComplate(), c.set) << "\"" << c.cell << "\"";
    }
    // A record made directly for an unknown id has no guard, unlike the managers' getItem() and
    // getCondition(), which answer "not set" outside their range.
    EXPECT_TRUE(Item::createWithId("9999")->isGet()) << "a missing row reads as set";
    EXPECT_TRUE(driver.log().contains("9999"));
}

TEST_F(RecordFixture, HintEntriesAreSplitAtTheBar) {
    Hint* hint = Hint::createWithId("3002");
    // Ids and keys are two lists paired by position: 2014 goes with "isComplate", 1032 with
    // "isGet". A cell without a bar gives a list of one, as for hint 3000.
    EXPECT_EQ(hint->getConditionIds(), (std::vector<std::string>{"2014", "1032"}));
    EXPECT_EQ(hint->getConditionKeys(), (std::vector<std::string>{"isComplate", "isGet"}));
    EXPECT_EQ(Hint::createWithId("3000")->getConditionIds(), (std::vector<std::string>{"1004"}));
    EXPECT_EQ(hint->getHintText(), "Feed the rabbit");
    EXPECT_EQ(hint->getHintId(), 3002);
    EXPECT_FALSE(hint->isOpen());
    hint->releaseHint();
    // The hint is created anew for this check, so the open state must have gone into the table.
    EXPECT_TRUE(Hint::createWithId("3002")->isOpen());
}

// What the player reads of a hint (the hint view and the reminder): the stored markup undone,
// and on an Arabic device each paragraph turned back.
TEST_F(RecordFixture, AHintReadsWithItsMarkupUndone) {
    // For the fourth case the text is cut at "%" into "ab#c" and "de", each part is reversed to
    // "c#ba" and "ed", and then "#" becomes a comma. In the last case the three-byte sign is no
    // break in Arabic but moves as one character. Its literal is written in two pieces because "c"
    // is a hex digit and would otherwise be read into the \x85 escape.
    const struct {
        const char* language;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"en", "Feed the rabbit", "Feed the rabbit"},
        {"en", "carrot#apple%wine", "carrot,apple\n\nwine"},
        {"en", "one\xEF\xBC\x85two", "one\n\ntwo"},
        {"ar", "ab#c%de", "c,ba\n\ned"},
        {"ar", "ab\xEF\xBC\x85" "c", "c\xEF\xBC\x85" "ba"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.stored);
        engine::Device::setLanguageOverride(c.language);
        Hint* hint = Hint::createWithId("3002");
        ASSERT_NE(hint, nullptr);
        // The text goes into the table the current language really uses, found by the same lookup,
        // so a language that falls back to another table is edited in the right place.
        CsvManager::getInstance()->getCsvData(SentenceManager::getInstance()->getHintFileName())
            ->setValue("3002", CsvConstants::Keys::Hint::TEXT, c.stored);
        // The stored text keeps its markup; only the display text is converted. Code that needs
        // the raw cell must call getHintText().
        EXPECT_EQ(hint->getHintText(), c.stored);
        EXPECT_EQ(hint->getDisplayText(), c.shown);
    }
    engine::Device::setLanguageOverride("en");
}

TEST_F(RecordFixture, LookupsOutsideTheTablesReadAsNotSet) {
    ProgressManager* progress = ProgressManager::getInstance();
    ItemManager* items = ItemManager::getInstance();
    // 2000 and 2110 lie just outside the valid range 2001 to 2109, where an off-by-one would show;
    // 0 and 5000 are far from it.
    for (int type : {0, 2000, 2110, 5000}) {
        Condition* c = progress->getCondition(type);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->isComplate()) << type;
        // Completing a condition outside the table must leave no trace, so it is looked up again
        // afterwards rather than read from the object already held.
        progress->complateCondition(type);
        EXPECT_FALSE(progress->getCondition(type)->isComplate()) << type;
    }
    for (int type : {0, 1000, 1110, 3000}) {
        Item* item = items->getItem(type);
        ASSERT_NE(item, nullptr);
        item->obtainItem();
        EXPECT_FALSE(item->isGet()) << type;
        EXPECT_FALSE(item->isUse()) << type;
    }
    EXPECT_TRUE(driver.log().contains("condition 2110 is not in"));
    EXPECT_TRUE(driver.log().contains("item 1110 is not in"));
    // The id is read back from high rows, where a shift between type and row would give a
    // neighbour's id instead.
    EXPECT_EQ(items->getItem(1101)->getId(), "1101") << "row 101 of the table";
    EXPECT_EQ(progress->getCondition(2109)->getId(), "2109");
    EXPECT_TRUE(driver.log().assertions().empty());
}

TEST_F(RecordFixture, CompletingAConditionSavesAtOnce) {
    // Nothing in this test asks for a save after this call. The flush below merely waits for the
    // write that the call itself handed over.
    ProgressManager::getInstance()->complateCondition(2014);
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(2014)->isComplate());
    std::string saved = engine::Files::getInstance().getWritablePath() + "Condition.csv";
    ASSERT_TRUE(engine::SaveWriter::getInstance().flush());
    auto contents = engine::Files::getInstance().getContents(saved);
    ASSERT_TRUE(contents.has_value());
    EXPECT_NE(contents->find("2014,1"), std::string::npos);
}

// The hint search over the fixture story (Hint_English.csv):
//   3000 item 1004 got | 3001 item 1004 used | 3002 condition 2014 or item 1032 got
//   3003 hint 3000 open | 3004 condition 2002
struct StoryFixture : ManagerFixture {
    // Turns "no hint" into -1, which cannot be mistaken for an id of the 3000 series.
    int currentHint() {
        Hint* hint = ProgressManager::getInstance()->getHint();
        return hint ? hint->getHintId() : -1;
    }
};

TEST_F(StoryFixture, HintsFollowTheStoryAndTheLastOneRepeats) {
    ItemManager* items = ItemManager::getInstance();
    ProgressManager* progress = ProgressManager::getInstance();
    // The steps build on one another: nothing is reset in between, so their order is part of the
    // test and a new step changes the start of those after it.
    struct Step { const char* what; std::function<void()> act; int hint; };
    // The search gives the first hint whose entry is not yet met. Getting 1004 meets 3000 and
    // moves on to 3001, using it leads to 3002, condition 2014 to 3003. That one waits for another
    // hint to be open, so releasing 3000 leads to 3004. Condition 2002 meets 3004 as well, and
    // with no hint after it the last one is given again.
    const Step steps[] = {
        {"a new game", [] {}, 3000},
        {"the coin is got", [&] { items->getItem(1004)->obtainItem(); }, 3001},
        {"picking it up again changes nothing", [&] { items->getItem(1004)->obtainItem(); }, 3001},
        {"the coin is used", [&] { items->getItem(1004)->use(); }, 3002},
        {"the rabbit's condition", [&] { progress->complateCondition(2014); }, 3003},
        {"the first hint was released", [] { Hint::createWithId("3000")->releaseHint(); }, 3004},
        {"the story is cleared", [&] { progress->complateCondition(2002); }, 3004},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(currentHint(), s.hint) << s.what;
    }
}

TEST_F(StoryFixture, EitherEntryClosesAHint) {
    struct Case { const char* what; std::function<void()> act; };
    const Case cases[] = {
        {"condition 2014", [] { ProgressManager::getInstance()->complateCondition(2014); }},
        {"item 1032 got", [] { ItemManager::getInstance()->getItem(1032)->obtainItem(); }},
    };
    for (const Case& c : cases) {
        // Without the reset the second case would start with 2014 already complete, and the search
        // would be past 3002 before its own act ran.
        ProgressManager::getInstance()->resetAllData();
        // Got and used, item 1004 meets hints 3000 and 3001, which brings the search to 3002, the
        // hint with two entries. One met entry is enough to close it.
        ItemManager::getInstance()->getItem(1004)->obtainItem();
        ItemManager::getInstance()->getItem(1004)->use();
        ASSERT_EQ(currentHint(), 3002);
        c.act();
        EXPECT_EQ(currentHint(), 3003) << c.what;
    }
}

TEST_F(StoryFixture, AnItemEntryWithAnotherKeyNeedsTheItemUsedUp) {
    // Getting the item is enough for hint 3000, whose key is "isGet". Hint 3001 names the same
    // item under another key and so asks for use.
    ItemManager::getInstance()->getItem(1004)->obtainItem();
    EXPECT_EQ(currentHint(), 3001) << "got, not used: hint 3001 stays";
}

TEST_F(StoryFixture, ShortKeyListsAndEmptyEntriesAreSafe) {
    // The override is set before the first search, since the language decides which hint table is
    // read.
    engine::Device::setLanguageOverride("ko");  // Hint_Korean.csv: 3000 keys "", 3001 no entry
    EXPECT_EQ(currentHint(), 3000);
    EXPECT_TRUE(driver.log().contains("has no key for entry 1"));
    // The missing key is treated as the stricter demand. Getting 1005 leaves the search at 3000,
    // and only using it moves on to 3001.
    ItemManager::getInstance()->getItem(1005)->obtainItem();
    EXPECT_EQ(currentHint(), 3000) << "a missing key means used up";
    ItemManager::getInstance()->getItem(1005)->use();
    // A hint with an empty entry has nothing that could meet it, so the search stops there with a
    // log line and gives that hint.
    EXPECT_EQ(currentHint(), 3001);
    EXPECT_TRUE(driver.log().contains("hint 3001 has an empty entry"));
    EXPECT_TRUE(driver.log().assertions().empty());
}

TEST_F(StoryFixture, ALanguageWithoutHintsUsesEnglish) {
    struct Case { const char* code; const char* stored; const char* file; const char* firstText; };
    // The English table steps in for three different reasons: there is no table for the key, the
    // table has no rows, or the key itself is empty because no accepted script is stored. The
    // first text is checked besides the file name, since a right name with the wrong rows would
    // still mislead the player.
    const Case cases[] = {
        {"ja", "", "Hint_Japanese.csv", "金貨を探そう"},
        {"fr", "", "Hint_English.csv", "Find the gold coin"},   // no French table
        {"de", "", "Hint_English.csv", "Find the gold coin"},   // a German table without rows
        {"zh", "", "Hint_English.csv", "Find the gold coin"},   // no script chosen yet
        {"zh", "../../x", "Hint_English.csv", "Find the gold coin"},
        {"zh", "Traditional", "Hint_English.csv", "Find the gold coin"},  // no such table
    };
    for (const Case& c : cases) {
        engine::Device::setLanguageOverride(c.code);
        engine::KeyValueStore::getInstance().setStringForKey("Language", c.stored);
        EXPECT_EQ(SentenceManager::getInstance()->getHintFileName(), c.file) << c.code << " " << c.stored;
        Hint* hint = ProgressManager::getInstance()->getHint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getHintText(), c.firstText) << c.code;
    }
    // Saving all tables would bring to light any that the lookups above had created by the way.
    // "Hint_.csv" is the name an empty key would lead to.
    CsvManager::getInstance()->saveAll();
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(engine::Files::getInstance().getWritablePath())) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name != "Hint_.csv" && name != "Hint_French.csv" && name != "Hint_Traditional.csv")
            << "no table is made for a language without one: " << name;
    }
}

TEST_F(StoryFixture, NoHintTableGivesNullAndTheRewardShowsNothing) {
    // The search paths are cleared before the game scene is shown, so no hint table can be found
    // from then on.
    engine::Files::getInstance().clearSearchPaths();
    GameScene* game = showGame();
    EXPECT_EQ(ProgressManager::getInstance()->getHint(), nullptr);
    // getHint() gives null here, and the reward has to cope with that: a log line, no view.
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_EQ(countOfType<HintViewLayer>(game), 0);
    EXPECT_TRUE(driver.log().contains("no hint to give"));
}

// What each reset clears and keeps.
struct ResetFixture : ManagerFixture {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();

    // Puts state into everything a reset may touch, with values that differ from the defaults
    // checked below: {3, 2, 1, 3} against {1, 1, 1, 1} for one input, a break count of 2 against
    // 0. A new piece of state that a reset must clear needs a value here too, or its check passes
    // without proving anything.
    void playALot() {
        for (int id = 1001; id <= 1109; ++id) {
            ItemManager::getInstance()->getItem(id)->obtainItem();
            ItemManager::getInstance()->getItem(id)->use();
        }
        for (int id = 2001; id <= 2109; ++id) ProgressManager::getInstance()->getCondition(id)->complate();
        // Open hints are kept in a table for each language, so the language is switched before the
        // hints are created; releasing them in English leaves the Japanese ones closed.
        for (const char* code : {"en", "ja"}) {
            engine::Device::setLanguageOverride(code);
            for (const char* id : {"3000", "3001"}) Hint::createWithId(id)->releaseHint();
        }
        engine::Device::setLanguageOverride("en");
        DataManager::getInstance()->saveTime(500);
        DataManager::getInstance()->saveTouchCount(40);
        for (const char* key : {"1_1", "1_4", "2_2", "2_4"}) store.setBoolForKey(key, true);
        Sign::setTape(false);
        // From here on the state sits in static members, which live on when their scene objects
        // are gone. A reset has to assign them itself.
        StoneTree::breakCount = 2;
        SuitcaseInput::currentBarList = {3, 2, 1, 3};
        SuitcaseInput2::currentBarList = {4, 4, 4, 4};
        ToolboxInput::currentBarList = {1, 2, 3, 0};
        ToolboxInput2::currentBarList = {2, 2, 2, 2};
        PostInput2::currentPasswords = {9, 9, 9};
        BedDrawerInputTop::currentBarList = {2, 2, 2, 2, 2};
        BedDrawerInputTop2::currentPasswords = {1, 2, 3, 4, 5};
    }
    // The defaults are not alike: some inputs start at 1 and others at 0, so filling all the lists
    // with zeros would be wrong. Both resets are held to these values.
    void expectCodeInputsAtDefaults() {
        EXPECT_EQ(SuitcaseInput::currentBarList, (std::vector<int>{1, 1, 1, 1}));
        EXPECT_EQ(SuitcaseInput2::currentBarList, (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(ToolboxInput::currentBarList, (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(ToolboxInput2::currentBarList, (std::vector<int>{1, 1, 1, 1}));
        EXPECT_EQ(PostInput2::currentPasswords, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(BedDrawerInputTop::currentBarList, (std::vector<int>{1, 1, 1, 1, 1}));
        EXPECT_EQ(BedDrawerInputTop2::currentPasswords, (std::vector<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(StoneTree::breakCount, 0);
    }
    // Reads the flag while the other language is set and then goes back to English, so that the
    // checks after it use the English table again.
    bool hintOpen(const char* code, const char* id) {
        engine::Device::setLanguageOverride(code);
        bool open = Hint::createWithId(id)->isOpen();
        engine::Device::setLanguageOverride("en");
        return open;
    }
    /// What the saved copy holds once the data folder's writer has written it.
    bool savedCopyHolds(const std::string& file, const std::string& text) {
        // The file is read after a flush, and a file that does not exist counts as not holding the
        // text.
        engine::SaveWriter::getInstance().flush();
        auto contents = engine::Files::getInstance().getContents(
            engine::Files::getInstance().getWritablePath() + file);
        return contents && contents->find(text) != std::string::npos;
    }
};

TEST_F(ResetFixture, ANewGameClearsEverything) {
    playALot();
    // The reset runs with English set, yet the Japanese hints must be closed afterwards too, so it
    // may not stop at the current language's table.
    ProgressManager::getInstance()->resetAllData();
    for (int id = 1001; id <= 1109; ++id) {
        EXPECT_FALSE(ItemManager::getInstance()->getItem(id)->isGet()) << id;
        EXPECT_FALSE(ItemManager::getInstance()->getItem(id)->isUse()) << id;
    }
    for (int id = 2001; id <= 2109; ++id)
        EXPECT_FALSE(ProgressManager::getInstance()->getCondition(id)->isComplate()) << id;
    for (const char* code : {"en", "ja"})
        for (const char* id : {"3000", "3001"}) EXPECT_FALSE(hintOpen(code, id)) << code << " " << id;
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    // All eight flags are checked though playALot() sets four of them; the reset must not switch
    // on the others either.
    for (const char* key : {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "2_4"})
        EXPECT_FALSE(store.getBoolForKey(key)) << key;
    EXPECT_FALSE(Sign::isTape());
    expectCodeInputsAtDefaults();
    EXPECT_TRUE(savedCopyHolds("Item.csv", "1004,0,0"));
    EXPECT_TRUE(savedCopyHolds("Condition.csv", "2014,0"));
    // The row keeps its text, entry and key, and just the last cell goes back to 0: a reset clears
    // the state, not the content of the table.
    EXPECT_TRUE(savedCopyHolds("Hint_Japanese.csv", "3000,金貨を探そう,1004,isGet,0"));
    EXPECT_EQ(ProgressManager::getInstance()->getHint()->getHintId(), 3000);
}

// A new game's stored values and tables reach the writer together and are written as one step:
// the store's file counts its transactions (the change counter in its header), and the new game
// commits once with its tables staged, then drops the staged copies once they are in place.
TEST_F(ResetFixture, ANewGameWritesItsStoredValuesAndTablesInOneStep) {
    playALot();
    engine::Files& files = engine::Files::getInstance();
    engine::SaveWriter& writer = engine::SaveWriter::getInstance();
    const std::string path = files.getWritablePath() + "UserDefault.sqlite";
    // Reads the change counter from bytes 24 to 27 of the SQLite header, high byte first: 0, 0, 1,
    // 2 gives 258. The flush comes first so that waiting writes are counted. A missing or shorter
    // file leaves the loop without bytes and gives 0, which the assertion after the first call
    // rules out.
    auto changeCounter = [&] {
        writer.flush();
        std::string header = files.getContents(path).value_or("").substr(0, 28);
        uint32_t n = 0;
        for (size_t i = 24; i < header.size(); ++i) n = (n << 8) | static_cast<unsigned char>(header[i]);
        return n;
    };
    const uint32_t before = changeCounter();
    ASSERT_GT(before, 0u);
    // Taken after the first counter reading, whose flush has written what playALot() left waiting.
    // Taken earlier, those writes would be counted as steps of the new game.
    const long steps = writer.counts().steps;
    ProgressManager::getInstance()->resetAllData();
    // Two transactions but one writer step: the commit with the staged tables raises the counter
    // by one, the dropping of the staged copies by another.
    EXPECT_EQ(changeCounter(), before + 2);
    EXPECT_EQ(writer.counts().steps, steps + 1);
    EXPECT_TRUE(savedCopyHolds("Item.csv", "1004,0,0"));
    // With the store closed first, the last two checks are about what has been written and not
    // about a store that has stayed open.
    engine::KeyValueStore::getInstance().close();
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    EXPECT_FALSE(store.getBoolForKey("2_4"));
}

TEST_F(ResetFixture, TheBonusRoundClearsOnlyItsOwnState) {
    playALot();
    ProgressManager::getInstance()->resetGingerBread();
    struct Range { int from, to; bool cleared; };
    // Each range ends where the expected result changes, so an id cleared by mistake at either
    // side fails: 1040 is kept, 1041 is cleared. Item 1050 has no range because its outcome is
    // mixed; it is checked separately.
    for (Range r : {Range{1001, 1040, false}, Range{1041, 1049, true}, Range{1051, 1051, true},
                    Range{1052, 1100, false}, Range{1101, 1109, true}}) {
        for (int id = r.from; id <= r.to; ++id) {
            Item* item = ItemManager::getInstance()->getItem(id);
            // One flag covers both states, because playALot() got and used each item: a kept item
            // must still have both, a cleared one neither.
            EXPECT_EQ(item->isGet(), !r.cleared) << id;
            EXPECT_EQ(item->isUse(), !r.cleared) << id;
        }
    }
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1050)->isGet()) << "the tape is in hand";
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1050)->isUse());
    // The bonus round owns the conditions from 2101 to 2109. For id 2100 the comparison gives
    // true, for 2101 false.
    for (int id = 2001; id <= 2109; ++id)
        EXPECT_EQ(ProgressManager::getInstance()->getCondition(id)->isComplate(), id <= 2100) << id;
    EXPECT_TRUE(hintOpen("en", "3000"));
    EXPECT_TRUE(hintOpen("ja", "3001"));
    // Time, touches, flags and open hints belong to the main story and keep their values, in
    // contrast to a new game, which sets them back.
    EXPECT_EQ(DataManager::getInstance()->getTime(), 500);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 40);
    EXPECT_TRUE(store.getBoolForKey("1_4"));
    // playALot() has set this to false, so the true read here can only come from the bonus reset,
    // in line with item 1050 being in hand.
    EXPECT_TRUE(Sign::isTape());
    expectCodeInputsAtDefaults();
    EXPECT_TRUE(savedCopyHolds("Item.csv", "1050,1,0"));
    EXPECT_TRUE(savedCopyHolds("Condition.csv", "2101,0"));
}

struct RewardFixture : ManagerFixture {
    // A mini game reduced to one thing: it counts the calls of incentive(), which shows whether
    // the reward was passed to the layer on top.
    struct Arcade : GameLayer {
        int rewards = 0;
        static Arcade* create() { return engine::createAutoreleased<Arcade>(engine::Rect(0, 0, 640, 736)); }
        void incentive() override { ++rewards; }
    };
};

TEST_F(RewardFixture, TheRewardReleasesAndShowsTheCurrentHint) {
    GameScene* game = showGame();
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
    // Asserted before the loop, which would otherwise run through without checking anything if no
    // view had been added.
    ASSERT_EQ(countOfType<HintViewLayer>(game), 1);
    for (engine::Node* child : game->getChildren())
        if (auto* view = dynamic_cast<HintViewLayer*>(child)) {
            EXPECT_EQ(view->getLocalZOrder(), 120);
            EXPECT_EQ(view->getHintText()->getString(), "Find the gold coin");
        }
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
    ASSERT_TRUE(engine::SaveWriter::getInstance().flush());
    auto saved = engine::Files::getInstance().getContents(engine::Files::getInstance().getWritablePath() +
                                                          "Hint_English.csv");
    ASSERT_TRUE(saved.has_value());
    // The last cell of the saved row is the open flag, so the reward is on disk as soon as the
    // writer has finished and not just in memory.
    EXPECT_NE(saved->find("3000,Find the gold coin,1004,isGet,1"), std::string::npos);
}

TEST_F(RewardFixture, AMiniGameOnTopTakesTheRewardItself) {
    GameScene* game = showGame();
    Arcade* arcade = Arcade::create();
    game->addObjectLayer(arcade);
    // With a mini game as the object layer the reward goes to that layer alone: its count rises,
    // the story's hint stays closed and no hint view appears.
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_EQ(arcade->rewards, 1);
    EXPECT_FALSE(Hint::createWithId("3000")->isOpen());
    EXPECT_EQ(countOfType<HintViewLayer>(game), 0);
}

TEST_F(RewardFixture, ARewardOffTheGameSceneWaitsForIt) {
    show(SceneManager::TITLE);
    ProgressManager* progress = ProgressManager::getInstance();
    progress->provideIncentive();
    // The waiting reward is a yes or no, not a number: the second call finds one waiting and adds
    // nothing.
    progress->provideIncentive();  // one video, one reward
    EXPECT_TRUE(progress->hasPendingIncentive());
    EXPECT_FALSE(Hint::createWithId("3000")->isOpen());
    driver.advanceSeconds(0.5);
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    // The game scene can be fetched as soon as the fade has been started, which lets the test add
    // a layer to it later.
    GameScene* game = SceneManager::getInstance()->getGameScene();
    driver.advanceSeconds(2.1);
    // Reaching the scene is not enough. After 2.1 seconds the fade is over, but the reward goes on
    // waiting until the scene has an object layer.
    EXPECT_TRUE(progress->hasPendingIncentive()) << "the game scene has no view yet";
    game->addObjectLayer(ObjectLayer::create(engine::Rect(0, 0, 640, 736)));
    // The grant comes from the frame updates and not from addObjectLayer() itself, so frames have
    // to pass before the flag is read.
    driver.advanceFrames(2);
    EXPECT_FALSE(progress->hasPendingIncentive());
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
    // A further second gives a repeated grant the chance to show; one view and a closed hint 3001
    // prove there was none.
    driver.advanceSeconds(1);
    EXPECT_EQ(countOfType<HintViewLayer>(game), 1) << "granted once";
    EXPECT_FALSE(Hint::createWithId("3001")->isOpen());
}

}  // namespace
