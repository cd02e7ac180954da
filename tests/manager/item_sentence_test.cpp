// Item pictures and inventory forwarding; sentences, language keys, fonts and the script dialog.
#include "ManagerFixture.h"
#include "Overlay/ItemListLayer.h"
#include "Overlay/ItemViewLayer.h"
#include "Screen/FrameLayer.h"
#include "engine/SaveWriter.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"

using namespace manager_test;

namespace {

struct ItemFixture : ManagerFixture {
    /// Items 1004 and 1031 got on the settled game scene, their zoom views closed and gone.
    void twoItemsOnTheBar() {
        // An item view that is still open keeps a second one from opening, so each view is closed
        // before the next add. The 0.4-second advances give the opening and the closing time to
        // run out. The order of the two adds fixes the slots: 1004 lands in "item1" and 1031 in
        // "item2", the names the tests tap.
        ItemManager* items = ItemManager::getInstance();
        items->addItem(1004);
        driver.advanceSeconds(0.4);
        items->closeItemViewLayer();
        driver.advanceSeconds(0.4);
        items->addItem(1031);
        driver.advanceSeconds(0.4);
        items->closeItemViewLayer();
        driver.advanceSeconds(0.4);
    }
    // The count looks under itemViewNode, the node of the game scene that holds item views, so a
    // view hung anywhere else would read as 0.
    static int zoomViews(GameScene* game) { return countOfType<ItemViewLayer>(game->itemViewNode); }
};

TEST_F(ItemFixture, PicturesOfItemsIncludingTheOnesWithout) {
    struct Case { int type; const char* file; };
    // The first two rows hold types without a picture; the answer for them is the literal text
    // "ERROR", not an empty string. Several sit right beside a type that has one: 1051 is
    // "Spanner.png" and 1052 is not, 1099 is "DriverHandle.png" and 1100 is not, 1109 is
    // "Candy9.jpg" and 1110 is not. Two types may share a picture, as 1016 and 1017 do.
    const Case cases[] = {
        {0, "ERROR"},           {1001, "ERROR"},           {1002, "ERROR"},       {1003, "ERROR"},
        {1052, "ERROR"},        {1096, "ERROR"},           {1100, "ERROR"},       {1110, "ERROR"},
        {1004, "CoinGold.png"}, {1016, "JoloEmpty.png"},   {1017, "JoloEmpty.png"}, {1031, "Ax.png"},
        {1044, "PaintCanEmpty.png"}, {1051, "Spanner.png"}, {1097, "Driver.png"},
        {1099, "DriverHandle.png"}, {1101, "Candy1.jpg"}, {1105, "Candy5.jpg"}, {1109, "Candy9.jpg"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemManager::getItemFileName(c.type), c.file) << c.type;
}

TEST_F(ItemFixture, AddingAnItemFillsTheBarOpensItsViewAndVibrates) {
    GameScene* game = showGame();
    ItemManager* items = ItemManager::getInstance();
    items->addItem(1004);
    EXPECT_TRUE(items->getItem(1004)->isGet());
    EXPECT_EQ(items->getCurrentItemCount(), 1);
    EXPECT_EQ(zoomViews(game), 1);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(host->count("vibration"), 1u);
    // The audio record holds other calls as well, so the sound is picked out by operation and file
    // name. It is counted before the later adds, which makes 1 the number for a single add.
    int itemSounds = 0;
    for (const auto& call : driver.audio())
        if (call.op == "playEffect" && call.file == "itemGet.mp3") ++itemSounds;
    EXPECT_EQ(itemSounds, 1);

    items->addItem(1004);  // already on the bar: marked again, bar unchanged
    EXPECT_EQ(items->getCurrentItemCount(), 1);
    EXPECT_EQ(zoomViews(game), 1);
    items->addItem(1005);  // an item view is open: no second one
    EXPECT_EQ(items->getCurrentItemCount(), 2);
    EXPECT_EQ(zoomViews(game), 1);

    DataManager::getInstance()->saveVibFlg(false);
    items->addItem(1006);
    // The host's count runs on through the test: 1 after the first add, 2 after the repeated 1004,
    // 3 after 1005. The add of 1006 comes after the flag is switched off and must leave it at 3,
    // so a repeated item vibrates too, even though the bar does not change.
    EXPECT_EQ(host->count("vibration"), 3u) << "no vibration while it is switched off";
}

TEST_F(ItemFixture, SelectingHidingAndRemoving) {
    GameScene* game = showGame();
    twoItemsOnTheBar();
    ItemManager* items = ItemManager::getInstance();
    ASSERT_TRUE(driver.tap("item2"));
    EXPECT_EQ(items->getCurrentItemType(), 1031);
    // The position reported for an item is that of the slot node holding it, so it follows the
    // bar's layout and not the item's number.
    EXPECT_EQ(items->getItemPosition(1031), driver.find("item2")->getPosition());
    items->setVisible(1031, false);
    EXPECT_EQ(items->getCurrentItemType(), 0) << "hiding the selected item clears the selection";
    EXPECT_FALSE(driver.find("item2")->isVisible());
    // The item is shown and tapped again so that resetCurrentItemType() has a selection to clear;
    // without the tap the 0 below would already be there from the hiding.
    items->setVisible(1031, true);
    ASSERT_TRUE(driver.tap("item2"));
    items->resetCurrentItemType();
    EXPECT_EQ(items->getCurrentItemType(), 0);
    ASSERT_TRUE(driver.tap("item1"));
    EXPECT_EQ(items->getCurrentItemType(), 1004);
    // The removed item is the selected one and sits in the first slot, so one call has to do three
    // things: mark it used, clear the selection, and close the gap. 1031 moves from "item2" to
    // "item1", whose tag then carries the new type.
    items->removeItem(1004);
    EXPECT_TRUE(items->getItem(1004)->isUse());
    EXPECT_EQ(items->getCurrentItemType(), 0);
    EXPECT_EQ(items->getCurrentItemCount(), 1);
    EXPECT_EQ(driver.find("item1")->getTag(), 1031) << "the bar is filled again in table order";
    (void)game;
}

// A removal without use empties and refills the bar: the item, still got and not used, is put
// back with the others in table order.
TEST_F(ItemFixture, TakingAnItemOffTheBarDoesNotUseItUp) {
    showGame();
    ItemManager* items = ItemManager::getInstance();
    // The later item of the table is got first on purpose. Adding fills the slots in the order of
    // getting, so 1031 stands before 1004 until the bar is refilled; the check of "item1" before
    // the removal makes sure that the later swap has something to show.
    items->addItem(1031);
    driver.advanceSeconds(0.4);
    items->closeItemViewLayer();
    driver.advanceSeconds(0.4);
    items->addItem(1004);
    ASSERT_EQ(items->getCurrentItemCount(), 2);
    ASSERT_EQ(driver.find("item1")->getTag(), 1031);
    items->removeForItemListLayer(1004);
    EXPECT_TRUE(items->getItem(1004)->isGet());
    EXPECT_FALSE(items->getItem(1004)->isUse()) << "not marked used";
    EXPECT_EQ(items->getCurrentItemCount(), 2);
    EXPECT_EQ(driver.find("item1")->getTag(), 1004);
    EXPECT_EQ(driver.find("item2")->getTag(), 1031);
}

TEST_F(ItemFixture, OffTheGameSceneItemsAreStillRecorded) {
    // On the clear scene there is no item bar to update, but the record in the table must change
    // all the same.
    show(SceneManager::CLEAR);
    ItemManager* items = ItemManager::getInstance();
    items->addItem(1020);
    EXPECT_TRUE(items->getItem(1020)->isGet());
    items->removeItem(1020);
    EXPECT_TRUE(items->getItem(1020)->isUse());
    // The save file is read back from disk, so the writer is flushed first; without it the read
    // could come before the write.
    ASSERT_TRUE(engine::SaveWriter::getInstance().flush());
    auto saved = engine::Files::getInstance().getContents(engine::Files::getInstance().getWritablePath() +
                                                          "Item.csv");
    ASSERT_TRUE(saved.has_value());
    // A saved row runs id, got, used: "1020,1,1" shows that both the adding and the removal were
    // recorded.
    EXPECT_NE(saved->find("1020,1,1"), std::string::npos);
    // Queries about the bar answer with neutral values here: type 0, count 0 and position zero,
    // although 1020 has been got.
    EXPECT_EQ(items->getCurrentItemType(), 0);
    EXPECT_EQ(items->getCurrentItemCount(), 0);
    EXPECT_EQ(items->getItemPosition(1020), engine::Vec2::ZERO);
    // These three calls return nothing to compare. What counts is that they come back without a
    // game scene and that the log holds no assertion at the end.
    items->hidden(false);
    items->showItemViewLayer(1020);
    items->loadTexture();
    EXPECT_TRUE(driver.log().contains("item 1020 got off the game scene"));
    EXPECT_TRUE(driver.log().assertions().empty());
}

struct SentenceFixture : ManagerFixture {
    // Sets both inputs of the language choice, the device language and the stored script. The
    // default "" overwrites whatever the previous case stored, so the cases of a loop do not
    // depend on their order.
    void language(const char* code, const char* stored = "") {
        engine::Device::setLanguageOverride(code);
        engine::KeyValueStore::getInstance().setStringForKey("Language", stored);
    }
};

TEST_F(SentenceFixture, MarkersBecomeCommasAndParagraphsInEveryLanguageButArabic) {
    struct Case { const char* code; const char* stored; const char* text; };
    // Arabic differs from the rest in two ways: the "#" stays a "#", and the characters inside a
    // paragraph run backwards while the paragraphs keep their order. So "c#ba" still comes before
    // "ed".
    const Case cases[] = {
        {"en", "", "English A,B\n\nC\n\nD"},      {"fr", "", "French A,B\n\nC\n\nD"},
        {"ja", "", "Japanese A,B\n\nC\n\nD"},     {"ko", "", "Korean A,B\n\nC\n\nD"},
        {"ru", "", "Russian A,B\n\nC\n\nD"},      {"ro", "", "Romanian A,B\n\nC\n\nD"},
        {"zh", "Simplified", "Simplified A,B\n\nC\n\nD"},
        {"zh", "Traditional", "Traditional A,B\n\nC\n\nD"},
        {"zh", "", "English A,B\n\nC\n\nD"},        // no script chosen: English
        {"bg", "", "English A,B\n\nC\n\nD"},        // the table has no Bulgarian column
        {"sv", "", "English A,B\n\nC\n\nD"},        // any other language
        {"ar", "", "c#ba\n\ned"},                   // each paragraph reversed, "#" kept
    };
    for (const Case& c : cases) {
        language(c.code, c.stored);
        EXPECT_EQ(SentenceManager::getInstance()->getSentence(100), c.text) << c.code << " " << c.stored;
    }
}

TEST_F(SentenceFixture, ArabicReversesCharactersNotBytes) {
    // Reversing bytes would tear the two-byte letters apart and leave invalid UTF-8. Reversed by
    // character, the digit that ends the first paragraph comes out at its start, and the second
    // paragraph is turned on its own.
    language("ar");
    // Sentence 3 of the Arabic column: two-byte letters, a digit, then a second paragraph.
    EXPECT_EQ(SentenceManager::getInstance()->getSentence(3), "1 ابحرم\n\nba");
}

TEST_F(SentenceFixture, KeysAndFonts) {
    struct Case { const char* code; const char* stored; const char* key; const char* font; };
    // The stored script matters for "zh" alone: "fr" with "Simplified" stays French. It must match
    // exactly, so "simplified" is refused for its small letter. Chinese without an accepted script
    // has an empty key, while the unknown code "xx" gets "English"; callers have to expect the
    // empty key.
    const Case cases[] = {
        {"en", "", "English", "mgenplus-1c-regular.ttf"},
        {"fr", "Simplified", "French", "mgenplus-1c-regular.ttf"},
        {"ko", "Traditional", "Korean", "NanumBarunGothic.ttf"},
        {"ar", "", "Arabic", "Dubai-Regular.ttf"},
        {"zh", "Simplified", "Simplified", "ZCOOLQingKeHuangYou-Regular.ttf"},
        {"zh", "Traditional", "Traditional", "wt011.ttf"},
        {"zh", "", "", "mgenplus-1c-regular.ttf"},
        {"zh", "../../etc/x", "", "mgenplus-1c-regular.ttf"},  // only the two scripts are accepted
        {"zh", "simplified", "", "mgenplus-1c-regular.ttf"},
        {"nb", "", "Norwegian", "mgenplus-1c-regular.ttf"},
        {"xx", "", "English", "mgenplus-1c-regular.ttf"},
    };
    for (const Case& c : cases) {
        language(c.code, c.stored);
        EXPECT_EQ(SentenceManager::getInstance()->getKey(), c.key) << c.code << " " << c.stored;
        EXPECT_EQ(SentenceManager::getInstance()->getFontName(), c.font) << c.code << " " << c.stored;
    }
    language("zh", "Traditional");
    // The file name is built from the key only when the key is a known one; otherwise the result
    // is an empty string and not a path.
    EXPECT_EQ(SentenceManager::hintFileNameForKey(SentenceManager::getInstance()->getKey()),
              "Hint_Traditional.csv");
    EXPECT_EQ(SentenceManager::hintFileNameForKey("../x"), "");
    // A language added to or taken from the key list changes this number too.
    EXPECT_EQ(SentenceManager::LANGUAGE_KEYS.size(), 20u);
}

TEST_F(SentenceFixture, AMissingSentenceIsEmptyAndLogged) {
    // A missing row is an ordinary result: an empty string and a log line, with no assertion
    // raised.
    EXPECT_EQ(SentenceManager::getInstance()->getSentence(99), "");
    EXPECT_TRUE(driver.log().contains("no sentence 99"));
    EXPECT_TRUE(driver.log().assertions().empty());
    EXPECT_EQ(SentenceManager::getInstance()->getSentence(101), "only English");
}

TEST_F(SentenceFixture, TheScriptDialogStoresTheChoiceAndGoesToTheTitle) {
    struct Case { bool first; const char* stored; const char* font; };
    // Each case runs the whole dialog once: the yes button stands for the simplified script, the
    // no button for the traditional one.
    for (Case c : {Case{true, "Simplified", "ZCOOLQingKeHuangYou-Regular.ttf"},
                   Case{false, "Traditional", "wt011.ttf"}}) {
        // Clears the stored script as well. Otherwise the second pass would start with the first
        // pass's choice already made.
        language("zh");
        Tessel::Scene* splash = show(SceneManager::SPLASH);
        SentenceManager::getInstance()->setupChineseLanguage();
        // The dialog is not returned by setupChineseLanguage(), so it is looked up by type among
        // the splash scene's direct children.
        FrameLayer* dialog = nullptr;
        for (engine::Node* child : splash->getChildren())
            if (auto* f = dynamic_cast<FrameLayer*>(child)) dialog = f;
        ASSERT_NE(dialog, nullptr);
        // The choice takes the dialog off its parent, which gives up the parent's reference. This
        // extra one keeps the dialog and its buttons readable for the checks after the tap; the
        // release at the end of the pass balances it.
        dialog->retain();
        EXPECT_EQ(dialog->getLocalZOrder(), 100);
        EXPECT_TRUE(dialog->yesButton->isVisible() && dialog->noButton->isVisible()) << "two buttons";
        auto* message = dynamic_cast<engine::Text*>(driver.findByName("text", dialog));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getString(), "Select Language");
        EXPECT_EQ(dialog->yesButton->getTitleText(), "簡体");
        EXPECT_EQ(dialog->noButton->getTitleText(), "繁体");
        for (engine::Button* b : {dialog->yesButton, dialog->noButton}) {
            EXPECT_EQ(b->getNormalFile(), "frame_btn_orange.png");
            EXPECT_EQ(b->getContentSize(), engine::Size(190, 80));
        }
        EXPECT_EQ(driver.find("close")->getTypeName(), "Button");
        ASSERT_NE(dynamic_cast<engine::Text*>(driver.find("close/label")), nullptr);
        EXPECT_EQ(static_cast<engine::Text*>(driver.find("close/label"))->getString(), "English close")
            << "before the choice the dialog reads English";

        driver.tapNode(c.first ? dialog->yesButton : dialog->noButton);
        EXPECT_EQ(engine::KeyValueStore::getInstance().getStringForKey("Language"), c.stored);
        // Both buttons go dead with the first tap, so a second tap cannot store another script or
        // start another scene change.
        EXPECT_FALSE(dialog->yesButton->isTouchEnabled());
        EXPECT_FALSE(dialog->noButton->isTouchEnabled());
        EXPECT_EQ(dialog->getParent(), nullptr);
        // The scene type already reads TITLE right after the tap, while the fade is still to run.
        // The running scene is therefore compared only after 2.1 seconds, when the transition is
        // over.
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
        EXPECT_EQ(SentenceManager::getInstance()->getFontName(), c.font);
        driver.advanceSeconds(2.1);
        EXPECT_FALSE(engine::Director::getInstance().isInTransition());
        EXPECT_EQ(engine::Director::getInstance().getRunningScene(), SceneManager::getInstance()->physicsScene);
        int sounds = 0;
        for (const auto& call : driver.audio())
            if (call.op == "playEffect" && call.file == "se_on.mp3") ++sounds;
        EXPECT_GE(sounds, 1);
        dialog->release();
        // The audio record outlives the pass. Left as it is, the first pass's "se_on.mp3" would
        // satisfy the count in the second.
        engine::Audio::getInstance().clearCalls();
    }
}

}  // namespace
