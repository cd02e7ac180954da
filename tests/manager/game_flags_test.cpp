// Input blocks, hidden buttons, the dip to black and blinking, on the simulated clock.
#include <vector>
#include "ManagerFixture.h"
#include "Screen/BaseLayer.h"
#include "engine/Button.h"

using namespace manager_test;

namespace {

// Counts blocks through the fixture's game pointer, so after a change of screen blocks() still
// looks at the old game scene and not at the current one.
struct FlagsFixture : GameButtonFixture {
    /// Full-screen blocks on the game scene.
    int blocks() const { return countBlocks(game); }
};

TEST_F(FlagsFixture, SharedBlockDoesNotNestAndTheFirstTimerEndsIt) {
    GameManager* gm = GameManager::getInstance();
    EXPECT_TRUE(tapGetsThrough());
    double start = driver.time();
    gm->beginIgnoringInteractionEvents(2.0f);
    at(start + 1.0);
    gm->beginIgnoringInteractionEvents(5.0f);  // ignored: a block is up
    EXPECT_EQ(blocks(), 1) << "blocks do not nest";
    struct Step { double t; bool blocked; };
    // The first timer runs out at 2.0 s, which 1.95 and 2.05 enclose. Had the second call counted,
    // its block would last from 1.0 s to 6.0 s, so 5.0 must already be free and 6.1 shows that
    // nothing happens later.
    for (Step s : {Step{1.5, true}, Step{1.95, true}, Step{2.05, false}, Step{5.0, false},
                   Step{6.1, false}}) {
        at(start + s.t);
        EXPECT_EQ(gm->isIgnoringInteractionEvents(), s.blocked) << "at " << s.t;
    }
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(FlagsFixture, ABlockSwallowsTapsUntilItEnds) {
    GameManager* gm = GameManager::getInstance();
    gm->beginIgnoringInteractionEvents();
    EXPECT_FALSE(tapGetsThrough());
    // Long enough to show that a block begun without a time has no hidden default timer of a few
    // seconds.
    driver.advanceSeconds(10);
    EXPECT_TRUE(gm->isIgnoringInteractionEvents()) << "an untimed block stays";
    gm->endIgnoringInteractionEvents();
    EXPECT_FALSE(gm->isIgnoringInteractionEvents());
    gm->endIgnoringInteractionEvents();  // a second end does nothing
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(FlagsFixture, IndependentBlockGoesAfterItsOwnTime) {
    GameManager* gm = GameManager::getInstance();
    double start = driver.time();
    gm->beginIgnoringInteractionEvents();
    // Three blocks are now up: the shared one and two independent ones. Ending the shared one
    // leaves two, and these go at 0.3 s and 1.0 s.
    gm->createTouchBlockLayer(0.3f);
    gm->createTouchBlockLayer(1.0f);
    gm->endIgnoringInteractionEvents();  // does not touch the independent blocks
    EXPECT_FALSE(gm->isIgnoringInteractionEvents());
    EXPECT_FALSE(tapGetsThrough());
    at(start + 0.5);
    EXPECT_EQ(blocks(), 1) << "the 0.3 s block is gone";
    EXPECT_FALSE(tapGetsThrough()) << "the 1 s block is still up";
    at(start + 1.05);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(FlagsFixture, AnIndependentBlockDuringTheSharedOneGoesOnItsOwnTime) {
    GameManager* gm = GameManager::getInstance();
    double start = driver.time();
    gm->beginIgnoringInteractionEvents(1.0f);
    gm->createTouchBlockLayer(0.3f);
    struct Step { double t; int blocks; bool shared; };
    // Two layers at first, one after 0.3 s when the independent block goes, none after 1.0 s. The
    // shared flag stays true in between, so the end of an independent block must not clear it.
    for (Step s : {Step{0.1, 2, true}, Step{0.35, 1, true}, Step{0.95, 1, true}, Step{1.05, 0, false}}) {
        at(start + s.t);
        EXPECT_EQ(blocks(), s.blocks) << s.t;
        EXPECT_EQ(gm->isIgnoringInteractionEvents(), s.shared) << s.t;
    }
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(FlagsFixture, ABlockOnAReplacedScreenCountsAsEnded) {
    GameManager* gm = GameManager::getInstance();
    gm->beginIgnoringInteractionEvents();
    ASSERT_TRUE(gm->isIgnoringInteractionEvents());
    Tessel::Scene* title = show(SceneManager::TITLE);
    // The block was put on the game scene, so the flag has to follow the current screen and not
    // merely remember that a block was begun.
    EXPECT_FALSE(gm->isIgnoringInteractionEvents());
    gm->beginIgnoringInteractionEvents();
    EXPECT_TRUE(gm->isIgnoringInteractionEvents()) << "the new screen gets its own block";
    // The title screen has no other base layer among its direct children, so the count of 1 is the
    // new block and 0 below means it was removed.
    EXPECT_EQ(countOfType<BaseLayer>(title), 1);
    gm->endIgnoringInteractionEvents();
    EXPECT_EQ(countOfType<BaseLayer>(title), 0);
    EXPECT_EQ(blocks(), 1) << "the old screen keeps its block until it goes";
}

TEST_F(FlagsFixture, TimedHidingOfTheButtons) {
    GameManager* gm = GameManager::getInstance();
    double start = driver.time();
    gm->hiddenButtons(1.0f);
    EXPECT_FALSE(driver.findByName("header", game)->isVisible());
    EXPECT_FALSE(driver.findByName("footer", game)->isVisible());
    EXPECT_TRUE(gm->isButtonsHidden());
    at(start + 0.9);
    // Had this call started a timer, it would end at 5.9 s. The checks at 1.05 s and 6.1 s show
    // that the first timer alone decides and that nothing changes the bars later.
    gm->hiddenButtons(5.0f);  // already hidden: no new timer
    at(start + 1.05);
    EXPECT_TRUE(driver.findByName("header", game)->isVisible());
    EXPECT_FALSE(gm->isButtonsHidden());
    at(start + 6.1);
    EXPECT_TRUE(driver.findByName("header", game)->isVisible());
}

TEST_F(FlagsFixture, ButtonsHiddenWithoutTimeStayHiddenUntilShown) {
    GameManager* gm = GameManager::getInstance();
    gm->hiddenButtons();
    // The buttons are already hidden without a time, so this call must not add a timer that would
    // bring them back after 1 s.
    gm->hiddenButtons(1.0f);
    driver.advanceSeconds(2);
    EXPECT_FALSE(driver.findByName("footer", game)->isVisible());
    gm->showButtons();
    EXPECT_TRUE(driver.findByName("footer", game)->isVisible());
    EXPECT_FALSE(gm->isButtonsHidden());
}

// Bars hidden on a game scene do not keep that scene alive once it is replaced: it saves and goes
// when it leaves, not later over the next game's fresh state.
TEST_F(FlagsFixture, AGameSceneLeftWithHiddenBarsGoesAtOnce) {
    GameManager* gm = GameManager::getInstance();
    // Gives the old scene a touch count above 0, so that a save made too late would show up
    // against the 0 stored further down.
    for (int i = 0; i < 3; ++i) driver.tapAt(engine::Vec2(320, 600));
    ASSERT_GT(game->getTouchCount(), 0);
    gm->hiddenButtons();
    show(SceneManager::TITLE);
    // Leaves time for the old scene to go. The fixture's game and button pointers belong to that
    // scene, so from here on the test uses next.
    driver.advanceSeconds(1);
    EXPECT_EQ(SceneManager::getInstance()->getGameScene(), nullptr);
    EXPECT_FALSE(gm->isButtonsHidden());
    // Must come after the old scene has left and saved. Any later save by that scene would replace
    // this 0 with its own count.
    DataManager::getInstance()->saveTouchCount(0);
    GameScene* next = showGame();
    ASSERT_NE(next, nullptr);
    // showGame() switches the memo off, so it is switched on by hand. If the old scene ended only
    // now, it would turn it off again.
    MemoManager::getInstance()->enabled = true;
    // Hiding and showing the bars once more gives anything still held from the earlier hiding a
    // chance to run before the two checks.
    gm->hiddenButtons();
    gm->showButtons();
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0) << "no late save of the old scene";
    EXPECT_TRUE(MemoManager::getInstance()->enabled) << "the old scene's end does not reach the new one";
}

TEST_F(FlagsFixture, GameSceneOperationsDoNothingOnOtherScreens) {
    show(SceneManager::TITLE);
    GameManager* gm = GameManager::getInstance();
    gm->hiddenButtons();
    gm->hiddenButtons(1.0f);
    EXPECT_FALSE(gm->isButtonsHidden());
    // These two calls have no result to check on the title screen. They are here to show that they
    // return without a current game scene.
    gm->showParticle();
    gm->setGameSceneTouchEnabled(false);
    EXPECT_TRUE(driver.findByName("header", game)->isVisible()) << "the old game scene is left alone";
}

TEST_F(FlagsFixture, WidgetTapsAreIgnoredWhileIsTouchIsSet) {
    GameManager::isTouch = true;
    EXPECT_FALSE(tapGetsThrough());
    // The flag is static and belongs to no single fixture, so the test puts it back itself; left
    // set, it would make taps on widgets do nothing.
    GameManager::isTouch = false;
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(FlagsFixture, OverlayFlagsFollowTheirSetters) {
    GameManager* gm = GameManager::getInstance();
    EXPECT_FALSE(gm->isItemViewLayer() || gm->isMenuLayer() || gm->isHintViewLayer() ||
                 gm->isTutorialLayer());
    gm->setMenuLayerFlg(true);
    gm->setHintViewFlg(true);
    EXPECT_TRUE(gm->isMenuLayer());
    EXPECT_TRUE(gm->isHintViewLayer());
    // The setters for the menu and the hint view must not spill over into the flag of the item
    // view.
    EXPECT_FALSE(gm->isItemViewLayer());
    gm->showTutorialLayer();
    EXPECT_TRUE(gm->isTutorialLayer()) << "the tutorial overlay announces itself";
}

TEST_F(FlagsFixture, BlinkFlashesTwicePerCycle) {
    engine::Button* lamp = engine::Button::create();
    // The lamp starts hidden so the test can see addBlink() make it visible, yet with opacity 0,
    // so it stays dark until the first flash.
    lamp->setVisible(false);
    game->addChild(lamp);
    double start = driver.time();
    GameManager::getInstance()->addBlink(lamp);
    EXPECT_TRUE(lamp->isVisible());
    EXPECT_EQ(lamp->getOpacity(), 0);
    std::vector<std::pair<double, double>> flashes;  // start, end of each lit stretch
    bool lit = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {  // a minute: enough pairs to meet short pauses
        driver.advanceFrames(1);
        // Counts as lit only at full opacity. Comparing with the frame before finds the edges:
        // dark to lit opens a stretch with end 0, and lit to dark fills in that end.
        bool now = lamp->getOpacity() == 255;
        if (now && !lit) flashes.push_back({driver.time() - start, 0});
        if (!now && lit) flashes.back().second = driver.time() - start;
        lit = now;
    }
    ASSERT_GE(flashes.size(), 4u);
    EXPECT_GE(flashes.front().first, 0.99) << "the first cycle waits at least 1 s";
    for (size_t i = 0; i + 1 < flashes.size(); ++i) {
        if (flashes[i].second == 0) break;
        EXPECT_NEAR(flashes[i].second - flashes[i].first, 0.1, 0.02);
        // The stretches alternate, so the gap after an even index lies inside a pair, as between 0
        // and 1, and the gap after an odd index separates two pairs, as between 1 and 2.
        if (i % 2 == 0) {
            EXPECT_NEAR(flashes[i + 1].first - flashes[i].second, 0.1, 0.02);
        } else {
            // Between two pairs: the 1.5 s rest, the cycle's wait of 1.0 to 1.8 s and a fresh
            // pause of up to 0.8 s, one after the other.
            double dark = flashes[i + 1].first - flashes[i].second;
            // The shortest gap is 1.5 + 1.0 + 0 = 2.5 s and the longest 1.5 + 1.8 + 0.8 = 4.1 s.
            // The 0.02 allows for a little over one frame at 60 per second.
            EXPECT_GE(dark, 2.5 - 0.02) << "pair " << i / 2;
            EXPECT_LE(dark, 4.1 + 0.02) << "pair " << i / 2;
        }
    }
}

TEST_F(FlagsFixture, DipToBlackTimeline) {
    int calls = 0;
    double calledAt = 0;
    double start = driver.time();
    // The callback writes to local variables by reference, so it has to run before the test
    // returns; it is due at 1.5 s.
    SceneManager::getInstance()->fade([&] { ++calls; calledAt = driver.time() - start; }, 1.0f);
    BaseLayer* black = nullptr;
    // fade() hands back no layer, so the test picks it out by its size among the scene's children.
    for (engine::Node* child : game->getChildren())
        if (auto* layer = dynamic_cast<BaseLayer*>(child))
            if (layer->getContentSize() == engine::Size(2000, 2000)) black = layer;
    ASSERT_NE(black, nullptr);
    // Keeps the layer alive after the scene drops it, so that its parent can still be read at the
    // end. The release() on the last line balances this.
    black->retain();
    EXPECT_EQ(black->getGlobalZOrder(), 1000);
    EXPECT_EQ(black->getPositionX(), -500);
    EXPECT_FALSE(tapGetsThrough()) << "the dip swallows input";
    struct Step { double t; int minOpacity, maxOpacity; bool buttons; int calls; };
    // With a length of 1 s the screen darkens until 1 s, stays black until 2 s and clears until 3
    // s, with the callback in the middle of the black part. A range of 1 to 254 means partly dark,
    // and 255 to 255 means fully black.
    const Step steps[] = {
        {0.5, 1, 254, false, 0},   {1.02, 255, 255, false, 0}, {1.45, 255, 255, false, 0},
        {1.55, 255, 255, false, 1}, {1.98, 255, 255, false, 1}, {2.5, 1, 254, false, 1},
    };
    for (const Step& s : steps) {
        at(start + s.t);
        EXPECT_GE(black->getOpacity(), s.minOpacity) << s.t;
        EXPECT_LE(black->getOpacity(), s.maxOpacity) << s.t;
        // The bars stay hidden for the whole dip, also after the callback has run, and come back
        // when the layer goes.
        EXPECT_EQ(driver.findByName("header", game)->isVisible(), s.buttons) << s.t;
        EXPECT_EQ(calls, s.calls) << s.t;
    }
    EXPECT_NEAR(calledAt, 1.5, 0.02);
    at(start + 3.05);
    EXPECT_EQ(black->getParent(), nullptr);
    EXPECT_TRUE(driver.findByName("header", game)->isVisible());
    EXPECT_TRUE(tapGetsThrough());
    black->release();
}

TEST_F(FlagsFixture, DipLeavesButtonsHiddenByOthersAsTheyAre) {
    GameManager::getInstance()->hiddenButtons();
    // The buttons were hidden before the dip began. Its end must therefore not show them, although
    // it does bring back buttons that it hid itself.
    SceneManager::getInstance()->fade();
    driver.advanceSeconds(3.5);
    EXPECT_FALSE(driver.findByName("header", game)->isVisible());
}

}  // namespace

namespace {

TEST_F(FlagsFixture, TouchSwitchAndParticlesReachTheGameScene) {
    GameManager* gm = GameManager::getInstance();
    auto* back = dynamic_cast<engine::Widget*>(driver.find("footer/back"));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(game->getBlockPanel(), nullptr);
    gm->setGameSceneTouchEnabled(false);
    // The switch works on two things in opposite ways: with touch off the back button stops taking
    // input and the block panel starts to, and with touch on both change back.
    EXPECT_FALSE(back->isTouchEnabled());
    EXPECT_TRUE(game->getBlockPanel()->isTouchEnabled());
    gm->setGameSceneTouchEnabled(true);
    EXPECT_TRUE(back->isTouchEnabled());
    EXPECT_FALSE(game->getBlockPanel()->isTouchEnabled());

    // Both particle nodes, named "1" and "2", must follow the same call. Checking them hidden
    // first proves that showParticle() brings them back.
    gm->hiddenParticle();
    EXPECT_FALSE(driver.find("1")->isVisible());
    EXPECT_FALSE(driver.find("2")->isVisible());
    gm->showParticle();
    EXPECT_TRUE(driver.find("1")->isVisible());
    EXPECT_TRUE(driver.find("2")->isVisible());
}

}  // namespace
