// The code pad and the waiting indicator.
#include "ScreenFixture.h"
#include "engine/ParticleSystem.h"
#include "Screen/IndicatorLayer.h"
#include "Screen/KeyBoardLayer.h"
#include "engine/Button.h"

using namespace screen_test;

namespace {

// Puts the pad on the title screen and waits out its slide, so each test begins with an open pad
// that already takes taps. A fatal failure in SetUp skips the test body, so the tests use pad
// without a null check.
struct Pad : ScreenFixture {
    Tessel::Scene* screen = nullptr;
    KeyBoardLayer* pad = nullptr;
    void SetUp() override {
        ScreenFixture::SetUp();
        driver.runScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
        screen = SceneManager::getInstance()->currentScene;
        pad = KeyBoardLayer::create();
        ASSERT_NE(pad, nullptr);
        screen->addChild(pad);
        pad->show();
        driver.advanceSeconds(0.25);
    }
    // The back and ok keys are found by name, the digits by a tag equal to their value: key("5")
    // looks for tag 5. Any other text makes std::stoi throw, and a child that is not a widget
    // comes back as null.
    engine::Widget* key(const std::string& name) {
        if (name == "back" || name == "ok")
            return dynamic_cast<engine::Widget*>(pad->getKeyPanel()->getChildByName(name));
        return dynamic_cast<engine::Widget*>(pad->getKeyPanel()->getChildByTag(std::stoi(name)));
    }
    // Works for digits only, as each character becomes a tag. A failed ASSERT here returns from
    // this helper alone, so the calling test goes on with whatever was typed so far.
    void type(const std::string& keys) {
        for (char c : keys) ASSERT_TRUE(driver.tapNode(key(std::string(1, c))));
    }
};

TEST_F(Pad, ShowSlidesThePanelUpAndBlocksBriefly) {
    EXPECT_TRUE(pad->isShownPad());
    EXPECT_TRUE(pad->isVisible());
    EXPECT_FLOAT_EQ(pad->getKeyPanel()->getPositionY(), pad->getKeyPanel()->getContentSize().height);
    EXPECT_FLOAT_EQ(pad->getKeyPanel()->getPositionX(), 320);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    pad->close();
    driver.advanceSeconds(0.25);
    EXPECT_FALSE(pad->isShownPad());
    EXPECT_FALSE(pad->isVisible());
    EXPECT_FLOAT_EQ(pad->getKeyPanel()->getPositionY(), 0);
}

TEST_F(Pad, DigitsAreTypedUpToSixAndBackRemovesTheLast) {
    type("1234567");
    EXPECT_EQ(pad->getInput(), "123456");
    ASSERT_TRUE(driver.tapNode(key("back")));
    EXPECT_EQ(pad->getInput(), "12345");
    type("0");
    EXPECT_EQ(pad->getInput(), "123450");
    for (int i = 0; i < 8; ++i) driver.tapNode(key("back"));
    EXPECT_EQ(pad->getInput(), "");  // back on an empty input types nothing
}

// One row of the ok test: typed is what must still be in the input 0.9 s after ok, afterASecond
// what is left at 1.1 s. The two differ only for six wrong digits, which are wiped between these
// moments.
struct OkCase {
    const char* name;
    std::string typed;
    std::string afterASecond;
};

TEST_F(Pad, OkKeepsTheCodeOrAShortInputAndClearsSixWrongDigits) {
    const OkCase cases[] = {
        {"the code", KeyBoardLayer::PASSCODE, KeyBoardLayer::PASSCODE},
        {"six wrong digits", "111111", ""},
        {"three digits", "123", "123"},
    };
    for (const OkCase& c : cases) {
        // An input that ok keeps is still there when the next row starts, so each row first
        // empties the pad by hand. The limit of ten taps ends the loop if the back key fails, and
        // the assertion below then reports it.
        for (int taps = 0; taps < 10 && !pad->getInput().empty(); ++taps) driver.tapNode(key("back"));
        ASSERT_EQ(pad->getInput(), "") << c.name << ": the back key empties the input";
        type(c.typed);
        ASSERT_TRUE(driver.tapNode(key("ok"))) << c.name;
        EXPECT_FALSE(pad->isShownPad()) << c.name;
        driver.advanceSeconds(0.9);
        EXPECT_EQ(pad->getInput(), c.typed) << c.name;
        driver.advanceSeconds(0.2);
        EXPECT_EQ(pad->getInput(), c.afterASecond) << c.name;
        EXPECT_FALSE(pad->isVisible()) << c.name;
        pad->show();
        driver.advanceSeconds(0.25);
    }
}

TEST_F(Pad, APressDarkensTheKeyAndSoundsBeforeTheLift) {
    engine::Widget* five = key("5");
    engine::Node* black = five->getChildByName("black");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getOpacity(), 0);
    engine::Audio::getInstance().clearCalls();
    driver.touchDown(engine::testing::Driver::worldCentre(five));
    driver.advanceSeconds(0.15);
    EXPECT_EQ(effects(SoundManager::fileName::VANITY_BTN), 1u);
    // 51 is a fifth of 255: the dark cover is at 20 percent while the finger is down, and back at
    // 0 once the touch is cancelled.
    EXPECT_EQ(black->getOpacity(), 51);
    // Dragged off and lifted outside: cancelled, nothing typed.
    driver.touchMove(engine::Vec2(10, 1300));
    driver.advanceFrames(1);
    driver.touchUp(engine::Vec2(10, 1300));
    driver.advanceFrames(1);
    EXPECT_EQ(black->getOpacity(), 0);
    EXPECT_EQ(pad->getInput(), "");
}

TEST_F(Pad, TheCloseAreaClosesAndAHiddenPadLetsTouchesThrough) {
    engine::Button* under = engine::Button::create();
    under->setContentSize(engine::Size(100, 100));
    under->setPosition(320, 1200);
    int taps = 0;
    BaseLayer::setWidgetEvent(under, [&taps] { ++taps; });
    // Behind the pad, so the first tap is aimed at the button but lands on the close area. That
    // one touch closes the pad and must not reach the button too.
    screen->addChild(under, -1);
    driver.tapNode(under);  // the pad's close area lies over it
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(pad->isShownPad());
    driver.advanceSeconds(0.3);
    EXPECT_FALSE(pad->isVisible());
    driver.tapNode(under);
    EXPECT_EQ(taps, 1);
}

// The indicator

struct Indicator : ScreenFixture {
    Tessel::Scene* screen = nullptr;
    IndicatorLayer* indicator = nullptr;
    void SetUp() override {
        ScreenFixture::SetUp();
        driver.runScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
        screen = SceneManager::getInstance()->currentScene;
        indicator = IndicatorLayer::create();
        ASSERT_NE(indicator, nullptr);
        screen->addChild(indicator);
    }
};

TEST_F(Indicator, AWaitDimsTheScreenShowsTheEffectAndBlocksInput) {
    engine::ParticleSystem* effect = indicator->getIndicatorParticle();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getFile(), IndicatorLayer::PARTICLE_FILE);
    EXPECT_FALSE(driver.log().contains("ParticleSystem")) << "the shipped effect file is found and read";
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(effect->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(effect->getScale(), 0.5f);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(320, 692.5f));
    EXPECT_EQ(indicator->getOpacity(), 0);
    indicator->startAnimation();
    EXPECT_TRUE(effect->isVisible());
    EXPECT_TRUE(indicator->isAnimatingNow());
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(0.55);
    EXPECT_EQ(indicator->getOpacity(), 204);
    EXPECT_TRUE(effect->isActive());
    EXPECT_GT(effect->getParticleCount(), 0u);
    // Stopping hides the effect and frees input at once; only the dimming takes time to fade away.
    indicator->stopAnimation();
    EXPECT_FALSE(effect->isVisible());
    EXPECT_FALSE(indicator->isAnimatingNow());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(0.55);
    EXPECT_EQ(indicator->getOpacity(), 0);
    // The effect stays with the layer for the next wait.
    driver.advanceSeconds(3);
    EXPECT_EQ(indicator->getIndicatorParticle(), effect);
    EXPECT_EQ(effect->getParent(), indicator);
    // The same effect object has to emit again, so a stop may neither remove it nor leave it
    // finished for good.
    indicator->startAnimation();
    EXPECT_TRUE(effect->isVisible());
    EXPECT_TRUE(effect->isActive());
}

TEST_F(Indicator, StopDuringTheDimmingFadesBackFromWhereItGot) {
    indicator->startAnimation();
    driver.advanceSeconds(0.25);
    uint8_t reached = indicator->getOpacity();
    EXPECT_GT(reached, 50);
    EXPECT_LT(reached, 204);
    indicator->stopAnimation();
    // One frame shows where the fade back starts. From a reached value of 100, say, a fade
    // starting at the full 204 would jump up and fail the comparison.
    driver.advanceFrames(1);
    EXPECT_LE(indicator->getOpacity(), reached);
    driver.advanceSeconds(0.6);
    EXPECT_EQ(indicator->getOpacity(), 0);
}

TEST_F(Indicator, StopWithoutStartStillEndsAnInputBlock) {
    // The block comes from GameManager directly, not from the indicator, and a stop lifts it all
    // the same. Fading back from opacity 0 must leave it at 0.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    indicator->stopAnimation();
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(0.6);
    EXPECT_EQ(indicator->getOpacity(), 0);
}

TEST_F(Indicator, TheIndicatorDoesNotSwallowTouches) {
    engine::Button* under = engine::Button::create();
    under->setContentSize(engine::Size(100, 100));
    under->setPosition(320, 692);
    int taps = 0;
    BaseLayer::setWidgetEvent(under, [&taps] { ++taps; });
    // The idle indicator lies in front of this button and still lets the tap through. During a
    // wait it is the GameManager block that stops input.
    screen->addChild(under, -1);
    driver.tapNode(under);
    EXPECT_EQ(taps, 1);
}

}  // namespace
