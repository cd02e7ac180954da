// A control the player must reach lies inside the visible area of the canvas: the tutorial
// pictures' Skip button, in every language its title is written in (a title changes where the
// button stands), on a phone with and without a frame-out strip at the top.
#include "OverlayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include "../CaseName.h"
#include "Overlay/TutorialLayer.h"
#include "Screen/GameScene.h"
#include "Shell/RecordingHost.h"
#include "engine/Button.h"
#include "engine/Director.h"

using namespace overlay_test;

namespace {

struct Reach {
    const char* language;  // device language code
    float frameOut;
};

class SkipWithinReach : public OverlayFixture, public ::testing::WithParamInterface<Reach> {};

TEST_P(SkipWithinReach, TheWholeButtonIsOnTheCanvas) {
    restart(GetParam().language);
    settledGame();
    host->frameOutHeight = GetParam().frameOut;
    auto* overlay = TutorialLayer::create();
    game->addChild(overlay);
    driver->advanceSeconds(2.5);
    engine::Button* skip = overlay->getSkipButton();
    ASSERT_NE(skip, nullptr);
    ASSERT_FALSE(skip->getTitleText().empty());
    const engine::Size s = skip->getContentSize();
    const engine::Vec2 low = skip->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = skip->convertToWorldSpace(engine::Vec2(s.width, s.height));
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance().getVisibleOrigin();
    EXPECT_GE(low.x, origin.x) << skip->getTitleText();
    EXPECT_LE(high.x, origin.x + visible.width) << skip->getTitleText();
    EXPECT_GE(low.y, origin.y) << skip->getTitleText();
    EXPECT_LE(high.y, origin.y + visible.height - GetParam().frameOut) << skip->getTitleText();
    // And a tap at its middle reaches it: the pictures close.
    EXPECT_TRUE(driver->tapNode(skip));
    driver->advanceSeconds(2);
    for (engine::Node* child : game->getChildren()) EXPECT_EQ(dynamic_cast<TutorialLayer*>(child), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SkipWithinReach,
    ::testing::Values(Reach{"en", 0}, Reach{"en", 50}, Reach{"ja", 0}, Reach{"ko", 0}, Reach{"zh_TW", 0},
                      Reach{"de", 0}, Reach{"ru", 0}, Reach{"ar", 0}, Reach{"tr", 0}, Reach{"ro", 0}),
    testnames::by([](const Reach& r) { return testnames::words(r.language, "frame out", r.frameOut); }));

}  // namespace
