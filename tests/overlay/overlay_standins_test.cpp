// The overlays that are still placeholders must never leave the game covered: a tap puts each one
// away, and what lies beneath takes touches again.
#include <gtest/gtest.h>

#include <memory>
#include "Common/Constants.h"
#include "Driver.h"
#include "Manager/GameManager.h"
#include "Manager/GameServices.h"
#include "Overlay/ItemViewLayer.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace {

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

TEST_F(PlaceholderOverlays, ATapClosesTheItemViewAndClearsItsFlag) {
    scene->addChild(ItemViewLayer::createWithItemType(1001), 150);
    driver.advanceFrames(1);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    tapCentre();
    EXPECT_EQ(belowTaps, 0) << "the open view takes the tap";
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(scene->getChildByName("ItemViewLayer"), nullptr);
    tapCentre();
    EXPECT_EQ(belowTaps, 1);
}

}  // namespace
