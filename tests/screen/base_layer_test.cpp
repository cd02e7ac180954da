// The base layer's touch claim and widget binding, and the shared path aliases.
#include "ScreenFixture.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/BaseLayer.h"
#include "engine/Button.h"

using namespace screen_test;

namespace {

// Uses simulated touches to check when a base layer takes a touch away from a widget below it and
// when a callback bound through setWidgetEvent runs. SetUp puts the title scene on the driver and
// adds one 80 by 80 button whose callback counts into underTaps, so a test reads that counter
// after each tap to learn who got the touch. The last test leaves this set-up aside and runs the
// game scene to check the "@view" and "@items" path aliases.
struct Base : ScreenFixture {
    Tessel::Scene* screen = nullptr;
    engine::Button* under = nullptr;
    int underTaps = 0;
    void SetUp() override {
        ScreenFixture::SetUp();
        driver.runScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
        screen = SceneManager::getInstance()->currentScene;
        under = button(engine::Vec2(100, 100), [this] { ++underTaps; });
        screen->addChild(under);
    }
    static engine::Button* button(const engine::Vec2& at, const std::function<void()>& callback) {
        engine::Button* b = engine::Button::create();
        b->setContentSize(engine::Size(80, 80));
        b->setPosition(at);
        BaseLayer::setWidgetEvent(b, callback);
        return b;
    }
};

TEST_F(Base, ALayerSwallowsTouchesThatBeginInsideItsBox) {
    BaseLayer* layer = BaseLayer::create();
    layer->setContentSize(engine::Size(300, 300));  // covers (0, 0) to (300, 300)
    screen->addChild(layer);
    driver.tapNode(under);
    EXPECT_EQ(underTaps, 0);
    // (400, 400) lies outside the 300 by 300 box, so this tap gets through: the layer claims a
    // touch by its position, not merely by being on top.
    under->setPosition(400, 400);
    driver.tapNode(under);
    EXPECT_EQ(underTaps, 1);
    // Begun inside and moved out: still the layer's.
    under->setPosition(350, 100);
    // The touch begins at x 250, inside the layer, and lifts at x 350, right over the moved
    // button. The count stays at 1 because the touch belongs to whoever claimed it at the start.
    driver.touchDown(engine::Vec2(250, 100));
    driver.advanceFrames(1);
    driver.touchMove(engine::Vec2(350, 100));
    driver.advanceFrames(1);
    driver.touchUp(engine::Vec2(350, 100));
    driver.advanceFrames(1);
    EXPECT_EQ(underTaps, 1);
    // With swallowing off, the button gets its tap even back under the layer, so the count goes
    // from 1 to 2.
    layer->setSwallowTouches(false);
    under->setPosition(100, 100);
    driver.tapNode(under);
    EXPECT_EQ(underTaps, 2);
}

TEST_F(Base, ATransparentBlackLayerIsTheDefault) {
    BaseLayer* layer = BaseLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getColor(), engine::Color3B(0, 0, 0));
    BaseLayer* red = BaseLayer::create(engine::Color4B(255, 0, 0, 128));
    EXPECT_EQ(red->getOpacity(), 128);
    EXPECT_EQ(red->getContentSize(), engine::Size(640, 1385));
}

TEST_F(Base, ABoundCallbackRunsOnlyOnALiftOverTheWidget) {
    engine::Vec2 centre = engine::testing::Driver::worldCentre(under);
    driver.touchDown(centre);
    driver.advanceFrames(1);
    EXPECT_EQ(underTaps, 0);  // not on touch began
    driver.touchMove(engine::Vec2(500, 500));
    driver.advanceFrames(1);
    driver.touchUp(engine::Vec2(500, 500));
    driver.advanceFrames(1);
    EXPECT_EQ(underTaps, 0);  // lifted outside
    driver.tapNode(under);
    EXPECT_EQ(underTaps, 1);
}

TEST_F(Base, TapsAreIgnoredWhileTheTouchFlagIsSet) {
    // The flag is static, not kept per widget, so it has to be cleared again before the next tap
    // can count.
    GameManager::isTouch = true;
    driver.tapNode(under);
    EXPECT_EQ(underTaps, 0);
    GameManager::isTouch = false;
    driver.tapNode(under);
    EXPECT_EQ(underTaps, 1);
}

TEST_F(Base, ASecondBindingReplacesTheFirst) {
    int second = 0;
    BaseLayer::setWidgetEvent(under, [&second] { ++second; });
    driver.tapNode(under);
    EXPECT_EQ(underTaps, 0);
    EXPECT_EQ(second, 1);
    under->setVisible(false);  // a hidden widget reports nothing
    driver.tapNode(under);
    EXPECT_EQ(second, 1);
}

TEST_F(ScreenFixture, ThePathAliasesNameTheTopViewAndTheInventoryBar) {
    EXPECT_EQ(driver.find("@view"), nullptr);  // off the game scene
    EXPECT_EQ(driver.find("@items"), nullptr);
    GameScene* game = settledGame();
    ProbeView* view = ProbeView::make();
    engine::Panel* front = engine::Panel::create();
    front->setName("front");
    engine::Button* car = engine::Button::create();
    car->setName("car");
    front->addChild(car);
    view->addPanel(front);
    game->addObjectLayer(view);
    EXPECT_EQ(driver.find("@view"), view);
    EXPECT_EQ(driver.find("@view/front/car"), car);
    EXPECT_EQ(driver.find("@items"), game->getItemListLayer());
    // The slot's name gives its place in the bar and its tag gives the item's id.
    game->getItemListLayer()->addItem(1001, false);
    EXPECT_EQ(driver.find("@items/item1")->getTag(), 1001);
}

}  // namespace
