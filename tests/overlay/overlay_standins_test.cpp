// The overlays that are still placeholders must never leave the game covered: a tap puts each one
// away, and what lies beneath takes touches again.
#include <gtest/gtest.h>

#include <memory>
#include "Common/Constants.h"
#include "Driver.h"
#include "Manager/GameManager.h"
#include "Manager/GameServices.h"
#include "Manager/Hint.h"
#include "Overlay/HintViewLayer.h"
#include "Overlay/MemoLayer.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace {

// Puts a click-counting button at the tap point and lays an overlay above it, so that each test
// can follow two taps at one spot. The first tap goes to the overlay and must leave the count at
// 0; the second must get through and make it 1. The game services are reset before and after each
// test, so a test does not start from what another left in them.
struct PlaceholderOverlays : ::testing::Test {
    engine::testing::Driver driver;
    engine::Scene* scene = nullptr;
    engine::Button* below = nullptr;
    int belowTaps = 0;

    void SetUp() override {
        resetGameServices();
        for (const std::string& path : Constants::SearchPath::LIST)
            engine::Files::getInstance().addSearchPath(path);
        scene = engine::Scene::create();
        below = engine::Button::create();
        below->setContentSize(engine::Size(200, 200));
        below->setPosition(320, 692);
        below->addClickEventListener([this](engine::Ref*) { ++belowTaps; });
        scene->addChild(below);
        driver.runScene(scene);
        driver.advanceFrames(1);
    }
    void TearDown() override { resetGameServices(); }

    void tapCentre() {
        driver.tapAt(engine::Vec2(320, 692));
        driver.advanceFrames(1);
    }
};

TEST_F(PlaceholderOverlays, ATapClosesTheHintViewAndClearsItsFlag) {
    Hint* hint = Hint::createWithId("3000");
    ASSERT_NE(hint, nullptr);
    scene->addChild(HintViewLayer::create(hint), 120);
    driver.advanceFrames(1);
    // Checked while the view is up, so that the false expected after the tap shows a change and
    // not a flag that was never set.
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
    tapCentre();
    EXPECT_EQ(belowTaps, 0);
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
    tapCentre();
    EXPECT_EQ(belowTaps, 1);
}

TEST_F(PlaceholderOverlays, AShownMemoIsPutAwayByATapAndThenLetsTouchesThrough) {
    MemoLayer* memo = MemoLayer::create();
    scene->addChild(memo, 200);
    driver.advanceFrames(1);
    ASSERT_TRUE(memo->isVisible());
    tapCentre();
    EXPECT_EQ(belowTaps, 0);
    EXPECT_FALSE(memo->isVisible());
    tapCentre();
    EXPECT_EQ(belowTaps, 1) << "a hidden memo must not swallow touches";
    memo->show();
    EXPECT_TRUE(memo->isVisible());
    // The test calls show() once, yet expects 2: the memo's first appearance on the scene counts
    // as a showing too.
    EXPECT_EQ(memo->getShowCount(), 2);
}

}  // namespace
