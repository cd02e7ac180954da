// The power gauge and the coin slot view, which nothing in the game opens yet, built from their
// files and used directly.
#include "game_fixture.h"
#include "../CaseName.h"
#include "MiniGame/CoinInsertLayer.h"
#include "MiniGame/PowerGauge.h"
#include "engine/Layer.h"

using namespace minigame_test;

namespace {

using Gauge = ArcadeFixture;

TEST_F(Gauge, IsBuiltWithItsCoverHangingFromTheTop) {
    PowerGauge* gauge = PowerGauge::create();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getTextureFile(), "powerGauge.png");
    EXPECT_EQ(gauge->getPosition(), engine::Vec2(30, 400));
    EXPECT_EQ(gauge->getContentSize(), engine::Size(40, 450));
    EXPECT_FLOAT_EQ(gauge->getScale(), 0.8f);
    engine::ColorLayer* cover = gauge->getBlackLayer();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), gauge);
    // The anchor is the middle of the top edge, so a change of the vertical scale moves only the
    // lower edge.
    EXPECT_EQ(cover->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_FALSE(cover->isIgnoreAnchorPointForPosition());
    // No picture ships, so the cover fits the gauge: 5 points inside each edge.
    EXPECT_TRUE(driver->log().contains("the cover fits the gauge instead"));
    // On the gauge's 40 x 450 this is half the width and 450 - 5; the size below is 40 - 10 by 450
    // - 10. The gauge's own scale of 0.8 plays no part, as these are its inner coordinates.
    EXPECT_EQ(cover->getPosition(), engine::Vec2(20, 445));
    EXPECT_EQ(cover->getContentSize(), engine::Size(30, 440));
    EXPECT_EQ(cover->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(cover->getOpacity(), 255);
}

// The cover's height shows the missing power; what is outside 0 ... 100 counts as its bound.
struct GaugePower : ArcadeFixture, ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(GaugePower, ShrinksTheCoverTowardsTheTop) {
    PowerGauge* gauge = PowerGauge::create();
    gauge->setPower(GetParam().first);
    engine::ColorLayer* cover = gauge->getBlackLayer();
    // No frame passes after setPower, so the new scale must be there at once. The scale is 1 -
    // power / 100: power 25 gives 0.75, a cover 330 high that reaches from 445 down to 115.
    EXPECT_FLOAT_EQ(cover->getScaleY(), GetParam().second);
    engine::Rect box = cover->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMaxY(), 445) << "it hangs from the top edge";
    EXPECT_NEAR(box.size.height, 440 * GetParam().second, 0.01f);
    // At power 0 the full cover ends exactly at 445 - 440 = 5; the small tolerance is for float
    // rounding.
    EXPECT_GE(box.getMinY(), 5.0f - 0.01f) << "never below the gauge";
}

INSTANTIATE_TEST_SUITE_P(Powers, GaugePower,
                         ::testing::Values(std::make_pair(0, 1.0f), std::make_pair(50, 0.5f), std::make_pair(100, 0.0f),
                                           std::make_pair(150, 0.0f), std::make_pair(-50, 1.0f),
                                           std::make_pair(25, 0.75f)),
                         testnames::by([](const std::pair<int, float>& c) {
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign is spelt out, which also keeps -50 apart from 50.
                             return c.first < 0 ? testnames::words("power minus", -c.first) : testnames::words("power", c.first);
                         }));

using CoinSlot = ArcadeFixture;

TEST_F(CoinSlot, OpensOutOfItsPointAndGoesBackASecondAfterClose) {
    settledGame();
    CoinInsertLayer* slot = CoinInsertLayer::create();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->getDirectionList().size(), 1u);
    engine::Widget* front = slot->getDirectionList().front();
    EXPECT_EQ(front->getName(), "front");
    // Read before the view is pushed, while the front still has its starting scale and place.
    EXPECT_FLOAT_EQ(front->getScale(), 0.01f);
    EXPECT_EQ(front->getPosition(), engine::Vec2(200, 450));
    game->addObjectLayer(slot);
    wait(0.15);
    EXPECT_FLOAT_EQ(front->getScale(), 1.0f);
    EXPECT_EQ(front->getPosition(), engine::Vec2(320, 368));
    EXPECT_EQ(SceneManager::getInstance()->getTopView(), slot);
    slot->close();
    // The two waits bracket the delay: still on top 0.9 s after close, gone by 1.1 s.
    wait(0.9);
    EXPECT_EQ(SceneManager::getInstance()->getTopView(), slot);
    wait(0.2);
    EXPECT_NE(SceneManager::getInstance()->getTopView(), slot);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(CoinSlot, ClosingLeavesAViewOpenedOverItAlone) {
    settledGame();
    CoinInsertLayer* slot = CoinInsertLayer::create();
    game->addObjectLayer(slot);
    slot->close();
    // The second view comes halfway through the slot's one second, so the delayed removal falls
    // due while the slot is no longer on top.
    wait(0.5);
    ObjectLayer* over = ObjectLayer::create(engine::Rect(0, 0, 640, 736));
    game->addObjectLayer(over);
    wait(1.0);
    EXPECT_EQ(SceneManager::getInstance()->getTopView(), over);
    // The field, the slot and the new view: the slot stays in the stack too, as its removal is
    // dropped and not put off until it is on top again.
    EXPECT_EQ(game->getObjectLayers().size(), 3u);
}

}  // namespace
