// Two components nothing in the game opens, built directly: the promotion panel of four games
// (and its way out) and the sample view, the bare form of a zoomed view.
#include "OverlayFixture.h"

#include "Common/MessageConstants.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/GameAdLayer.h"
#include "Overlay/SampleLayer.h"
#include "engine/Button.h"
#include "engine/Text.h"

#include <set>

using namespace overlay_test;

namespace {

using Promotion = OverlayFixture;

// Puts the promotion panel or the sample view over a settled game and drives it through real taps
// and passing time, then checks what the host was asked to do, which sounds played and what is
// left on screen. The panel is added to the screen directly, while the sample goes through the
// game's stack of object views. If the panel cannot be created, nothing is added and null comes
// back, which the tests assert on before they go on.
GameAdLayer* showPanel() {
    GameAdLayer* panel = GameAdLayer::create();
    if (panel) OverlayFixture::screen()->addChild(panel);
    return panel;
}

TEST_F(Promotion, FadesInAndEachTileOpensItsGamesPage) {
    settledGame();
    GameAdLayer* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(driver->log().contains("GameAdLayer.csb has no"));
    engine::Node* display = driver->find("GameAdLayer/display");
    ASSERT_NE(display, nullptr);
    driver->advanceFrames(1);
    EXPECT_LT(display->getOpacity(), 255);
    driver->advanceSeconds(0.5);
    EXPECT_EQ(display->getOpacity(), 255);
    auto* label = dynamic_cast<engine::Text*>(driver->find("GameAdLayer/display/label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), MessageConstants::GameMachine::EN_PLAY_MORE);
    EXPECT_EQ(label->getFontName(), SentenceManager::getInstance()->getFontName());

    std::set<std::string> pages;
    for (int tag = 0; tag < GameAdLayer::TILES; ++tag) {
        SCOPED_TRACE(tag);
        // Emptied for each tile, so that the single jumpUrl call counted below can only come from
        // this tap.
        host->clear();
        ASSERT_TRUE(tap("GameAdLayer/display/#" + std::to_string(tag)));
        ASSERT_EQ(host->count("jumpUrl"), 1u);
        EXPECT_EQ(host->last("jumpUrl")->args[0], GameAdLayer::gameLinks()[static_cast<size_t>(tag)]);
        pages.insert(host->last("jumpUrl")->args[0]);
    }
    // The set drops duplicates, so two tiles that open the same page would leave fewer than 4
    // entries.
    EXPECT_EQ(pages.size(), 4u) << "four different games";
    EXPECT_EQ(pages.count(NativeLauncher::Url::MIRELLIN), 0u) << "not this game";
}

TEST_F(Promotion, TakesEveryTouchUntilItsCloseButtonTakesItAway) {
    settledGame();
    int taps = 0;
    const std::vector<engine::Vec2> corners = {{20, 20}, {620, 1300}, {320, 60}};
    for (engine::Vec2 at : corners) buttonBelow(at, taps);
    ASSERT_NE(showPanel(), nullptr);
    // Long enough for the fade-in to end, so the corners are tapped with the panel fully shown.
    driver->advanceSeconds(0.6);
    for (engine::Vec2 at : corners) driver->tapAt(at);
    EXPECT_EQ(taps, 0);
    // Drops the calls made so far, so that the one NO_BTN effect counted below belongs to the
    // close tap.
    engine::Audio::getInstance().clearCalls();
    ASSERT_TRUE(tap("GameAdLayer/display/close"));
    EXPECT_EQ(countOnScreen<GameAdLayer>(), 0);
    EXPECT_EQ(effects(SoundManager::fileName::NO_BTN), 1u);
    for (engine::Vec2 at : corners) driver->tapAt(at);
    EXPECT_EQ(taps, 3) << "the game takes taps again";
}

TEST_F(Promotion, OnAJapaneseDeviceTheLabelKeepsItsFileText) {
    restart("ja");
    settledGame();
    ASSERT_NE(showPanel(), nullptr);
    auto* label = dynamic_cast<engine::Text*>(driver->find("GameAdLayer/display/label"));
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getString(), MessageConstants::GameMachine::EN_PLAY_MORE);
}

using Sample = OverlayFixture;

TEST_F(Sample, IsABareViewOfItsFileThatGoesBackASecondAfterClosing) {
    settledGame();
    SampleLayer* view = SampleLayer::create();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isComplete());
    EXPECT_EQ(view->getSceneFile(), SampleLayer::LAYER_NAME);
    EXPECT_EQ(view->getContentSize(), engine::Size(640, 736));
    ASSERT_EQ(view->getDirectionList().size(), 1u);
    EXPECT_EQ(view->getDirectionList().front()->getName(), "front");
    // One entry must match in both type name and file; two entries that each match by half do not
    // count.
    bool registered = false;
    for (const ObjectLayer::ViewClass& c : ObjectLayer::viewClasses())
        registered |= c.typeName == "SampleLayer" && c.file == SampleLayer::LAYER_NAME;
    EXPECT_TRUE(registered);

    ObjectLayer::showNextLayer(view);
    driver->advanceFrames(1);
    ASSERT_EQ(SceneManager::getInstance()->getTopView(), view);
    view->loadLayer();
    view->close();
    // 0.9 s after close() the view is still on top; the further 0.2 s makes 1.1 s, just past the
    // one-second wait.
    driver->advanceSeconds(0.9);
    EXPECT_EQ(SceneManager::getInstance()->getTopView(), view) << "it waits a second";
    driver->advanceSeconds(0.2);
    EXPECT_NE(SceneManager::getInstance()->getTopView(), view);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(Sample, TheBackButtonTakesItAwayAsAnyView) {
    settledGame();
    ObjectLayer::showNextLayer(SampleLayer::create());
    driver->advanceFrames(1);
    // The game's own view and the sample make 2. The back button must bring that down to 1 within
    // 0.2 s, without the second that close() waits.
    ASSERT_EQ(game->getObjectLayers().size(), 2u);
    driver->tapNode(game->getBackButton());
    driver->advanceSeconds(0.2);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

}  // namespace
