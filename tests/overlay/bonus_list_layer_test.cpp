// The bonus list of the second playthrough: its entries and counter, the animation of a find, and
// the eighth find that ends the hunt in the clear scene.
#include "../screen/ScreenFixture.h"
#include "Common/DataManager.h"
#include "Overlay/BonusListLayer.h"
#include "engine/ImageView.h"
#include "engine/Director.h"
#include "engine/Text.h"

using namespace screen_test;

namespace {

// Starts the game scene with chosen bonus items already found, reports further finds as a view
// would, and checks the list at set moments on the driver's clock. start() has to come first,
// since it fills game and list, and it sets progress before building the scene because the list
// decides then whether it shows. find() returns the time of the report, and the tests step to
// offsets from it with at() to catch the panel, strike, counter and input block just before and
// after each change. Entry n stands for item 1100 + n.
struct BonusList : ScreenFixture {
    GameScene* game = nullptr;
    BonusListLayer* list = nullptr;

    /// A game after the first clear, with the given bonus items already found.
    void start(std::initializer_list<int> found, bool cleared = true) {
        // Completed before settledGame() builds the scene; completed later, it would leave the
        // list hidden.
        if (cleared) complete(2002);
        for (int item : found) ItemManager::getInstance()->getItem(item)->obtainItem();
        game = settledGame();
        ASSERT_NE(game, nullptr);
        list = game->getBonusListLayer();
        ASSERT_NE(list, nullptr);
    }
    engine::Node* panel() const { return list->getList(); }
    engine::Node* line(int n) const { return panel()->getChildByName(std::to_string(n)); }
    engine::Text* label(int n) const { return panel()->getChildByName<engine::Text>("item_" + std::to_string(n)); }
    /// A find as a view reports it: input ignored and buttons hidden until the list is done.
    double find(BonusListLayer::LocationType place) {
        // Both calls come before addGinger(), as the list is what lifts the block and shows the
        // buttons again when the find ends.
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        GameManager::getInstance()->hiddenButtons();
        // Read before the list starts, so the offsets of the tests count from the very start of
        // the animation.
        double t0 = driver.time();
        list->addGinger(place);
        return t0;
    }
};

TEST_F(BonusList, ItsEntriesNameTheBonusItemsAndStrikeTheOnesFound) {
    start({1102, 1108});
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->getContentSize(), engine::Size(0, 0));
    const char* names[] = {"Bread", "Apple", "Wine", "Fish", "Cake", "Donuts", "Steak", "Hamburger"};
    for (int n = 1; n <= 8; ++n) {
        ASSERT_NE(label(n), nullptr) << n;
        EXPECT_EQ(label(n)->getString(), names[n - 1]) << n;
        float width = label(n)->getContentSize().width;
        // The strike starts at the left edge of its label, whose position is its middle: a label
        // 120 wide at x 300 has its line at 240.
        EXPECT_FLOAT_EQ(line(n)->getPositionX(), label(n)->getPositionX() - width / 2) << n;
        bool found = n == 2 || n == 8;
        // The scale stretches the strike to the width of the text, so a width of 120 gives 12; an
        // entry not yet found has scale 0 and shows no line.
        EXPECT_FLOAT_EQ(line(n)->getScaleX(), found ? width / 10 : 0) << n;
    }
    EXPECT_EQ(list->getCounter()->getTextureFile(), "number_2.png");
}

TEST_F(BonusList, BeforeTheFirstClearItStaysHiddenForTheWholeScene) {
    start({}, false);
    EXPECT_FALSE(list->isVisible());
    // The condition arrives while the scene runs, and the list does not react to it.
    complete(2002);
    driver.advanceSeconds(1);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(BonusList, TheCountTakesEveryGotItemFrom1101To1199) {
    start({});
    struct Step { int item; int count; };
    // The steps add up, each on top of the one before. 1109 counts although it is none of the
    // eight entries, while 1100 and 1050 lie below the range and leave the count at 2.
    const Step steps[] = {{1101, 1}, {1109, 2}, {1100, 2}, {1050, 2}, {1108, 3}};
    for (const Step& s : steps) {
        ItemManager::getInstance()->getItem(s.item)->obtainItem();
        EXPECT_EQ(BonusListLayer::getGingerCount(), s.count) << s.item;
    }
}

// Slide in 0 to 1 s, strike at 2 s, slide out 3.5 to 4.5 s, then the counter and the end of the
// find's block.
TEST_F(BonusList, AFindSlidesInStrikesItsEntryAndSlidesOut) {
    start({});
    // The resting place, read before the find starts to move the panel; the positions below are
    // measured from it.
    float left = panel()->getPositionX();
    float width = label(1)->getContentSize().width;
    double t0 = find(BonusListLayer::DUSTBIN);
    // The item is got at once, before a frame has passed; the panel, strike and counter follow
    // later.
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1101)->isGet());
    struct Moment { double t; float x; float strike; bool blocked; const char* counter; };
    // The panel moves 640 points in a second at an even pace, so it is 320 along both at 0.5 s and
    // at 4.0 s, halfway through each slide. The counter stays at 0 until the panel is back, though
    // the item was got at the start.
    const Moment moments[] = {
        {0.5, left + 320, 0, true, "number_0.png"},       {1.02, left + 640, 0, true, "number_0.png"},
        {1.98, left + 640, 0, true, "number_0.png"},      {2.25, left + 640, width / 10, true, "number_0.png"},
        {3.48, left + 640, width / 10, true, "number_0.png"}, {4.0, left + 320, width / 10, true, "number_0.png"},
        {4.52, left, width / 10, false, "number_1.png"},
    };
    for (const Moment& m : moments) {
        at(t0 + m.t);
        EXPECT_NEAR(panel()->getPositionX(), m.x, 2.0) << m.t;
        EXPECT_NEAR(line(1)->getScaleX(), m.strike, 1e-3) << m.t;
        EXPECT_EQ(GameManager::getInstance()->isIgnoringInteractionEvents(), m.blocked) << m.t;
        EXPECT_EQ(GameManager::getInstance()->isButtonsHidden(), m.blocked) << m.t;
        EXPECT_EQ(list->getCounter()->getTextureFile(), m.counter) << m.t;
    }
    EXPECT_EQ(SceneManager::getInstance()->getGameScene(), game);
}

TEST_F(BonusList, TheSeventhFindSlidesOutAsUsual) {
    start({1101, 1102, 1103, 1104, 1105, 1106});
    double t0 = find(BonusListLayer::BED_GRANDMOTHER);
    // No time has passed since the find, so the panel is still at rest here.
    float left = panel()->getPositionX();
    at(t0 + 4.6);
    EXPECT_FLOAT_EQ(panel()->getPositionX(), left);
    EXPECT_EQ(list->getCounter()->getTextureFile(), "number_7.png");
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // Well past the time at which an eighth find would have changed the scene, so staying in the
    // game shows that seven do not end the hunt.
    at(t0 + 8);
    EXPECT_EQ(SceneManager::getInstance()->getGameScene(), game);
}

TEST_F(BonusList, TheEighthFindSavesAndEndsInTheClearScene) {
    start({1101, 1102, 1103, 1104, 1105, 1106, 1107});
    // Sets the stored time to 0, so that the play time read below has to come from a save made by
    // the find.
    DataManager::getInstance()->saveTime(0);
    float left = panel()->getPositionX();
    double t0 = find(BonusListLayer::TENT);
    at(t0 + 3.48);
    EXPECT_EQ(list->getCounter()->getTextureFile(), "number_7.png");
    // The last find changes the counter at 3.5 s, when the panel would otherwise begin to slide
    // out, not after the slide as the others do.
    at(t0 + 3.55);
    EXPECT_EQ(list->getCounter()->getTextureFile(), "number_8.png");
    EXPECT_FLOAT_EQ(panel()->getPositionX(), left + 640) << "the panel stays on screen";
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_GE(blocks(game), 1);
    EXPECT_GE(host->count("hideFooterBanner"), 1u);
    EXPECT_GE(host->count("hideHeaderBanner"), 1u);
    EXPECT_EQ(DataManager::getInstance()->getTime(), static_cast<int>(game->getPlayTime())) << "saved";
    // Together with the next step this pins the start of the transition to about 4 s, half a
    // second after the counter changes.
    at(t0 + 3.98);
    EXPECT_FALSE(engine::Director::getInstance().isInTransition());
    at(t0 + 4.05);
    EXPECT_TRUE(engine::Director::getInstance().isInTransition()) << "the clear scene is on its way";
    at(t0 + 6.2);
    // The game scene has been replaced by now, so the checks go through the scene manager and the
    // static count, not through game or list.
    EXPECT_EQ(SceneManager::getInstance()->currentScene->getTypeName(), "ClearScene");
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0) << "the clear scene starts a new hunt";
}

TEST_F(BonusList, FindingAPlaceAgainPlaysTheListWithoutCountingIt) {
    start({1103});
    double t0 = find(BonusListLayer::MOLE_CONE);
    at(t0 + 4.6);
    // Item 1103 was already got, so the count stays at 1, yet the find runs its full length and
    // still lifts its block.
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    EXPECT_EQ(list->getCounter()->getTextureFile(), "number_1.png");
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(BonusList, APlaceThatIsNotOneOfTheEightIsLoggedAndEndsTheFind) {
    start({});
    float left = panel()->getPositionX();
    // 1109 falls within the range that is counted but belongs to no place, so the cast gives a
    // value that the list has to turn down.
    find(static_cast<BonusListLayer::LocationType>(1109));
    EXPECT_TRUE(driver.log().contains("1109 is not a bonus place"));
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1109)->isGet());
    // Checked with no time advanced: the refusal has to end the find within the call, or input
    // would stay blocked.
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden());
    // A slide in would be complete after a second, so an unmoved panel shows that none was
    // started.
    driver.advanceSeconds(1);
    EXPECT_FLOAT_EQ(panel()->getPositionX(), left);
}

}  // namespace
