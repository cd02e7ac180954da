// The result overlay and the credit screen, as components (no screen of the story opens them).
#include <gtest/gtest.h>
#include "engine/ParticleSystem.h"

#include <cstdlib>
#include "Manager/TimeManager.h"
#include "Screen/FrameLayer.h"
#include "ShellFixture.h"
#include "Shell/CreditScene.h"
#include "Shell/ResultLayer.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace {

using shell_test::ShellFixture;

// A point of the overlay away from its buttons.
const engine::Vec2 kTapPoint(100, 200);

// Puts a result layer on an otherwise empty running screen, with known figures already stored. The
// layer is not shown yet: a test calls show() when its own timing should begin, then taps and
// advances the clock. The scene tree holds the layer, and the pointer here is for access alone.
struct Result : ::testing::Test {
    ShellFixture game;
    ResultLayer* layer = nullptr;

    void SetUp() override {
        DataManager::getInstance()->saveTime(3725);
        // The stored 42 and 3 lie outside the spinning ranges, which begin at 1000 for touches and
        // 10 for hints, so a stopped counter cannot be mistaken for one that still spins.
        DataManager::getInstance()->saveTouchCount(42);
        DataManager::getInstance()->saveHintCount(3);
        // A bare screen of its own: nothing else on it reacts to the taps.
        engine::Scene* scene = engine::Scene::create();
        auto* screen = engine::createAutoreleased<Tessel::Scene>();
        scene->addChild(screen);
        // The screen is made by hand and not through the scene manager, so it has to be registered
        // as current here. The tests look for the skip dialog under this pointer.
        SceneManager::getInstance()->currentScene = screen;
        game.driver->runScene(scene);
        layer = ResultLayer::create();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // layer without checking it again.
        ASSERT_NE(layer, nullptr);
        screen->addChild(layer, 50);
    }
    // The search starts at the layer. A missing name or a node of another type gives null, and
    // most callers use the result unchecked, so the names must match the scene file.
    engine::Text* text(const char* name) { return dynamic_cast<engine::Text*>(game.driver->findByName(name, layer)); }
    engine::Button* button(const char* name) {
        return dynamic_cast<engine::Button*>(game.driver->findByName(name, layer));
    }
    // Counts starts of a file both as music and as an effect, so a test need not know which way
    // the layer plays it.
    size_t played(const std::string& file) const {
        size_t n = 0;
        for (const engine::AudioCall& c : game.driver->audio())
            if ((c.op == "playMusic" || c.op == "playEffect") && c.file == file) ++n;
        return n;
    }
};

TEST_F(Result, CountersSpinInTheirRanges) {
    layer->show();
    // Twenty samples 0.1 s apart watch the counters for 2 s, well inside the time when taps are
    // not yet claimed, so nothing stops them.
    for (int i = 0; i < 20; ++i) {
        game.driver->advanceSeconds(0.1);
        int touches = std::atoi(text("touchCount")->getString().c_str());
        int hints = std::atoi(text("hintCount")->getString().c_str());
        EXPECT_GE(touches, 1000);
        EXPECT_LE(touches, 9887);
        EXPECT_GE(hints, 10);
        EXPECT_LE(hints, 97);
        int a = -1, b = -1, c = -1;
        ASSERT_EQ(std::sscanf(text("timeCount")->getString().c_str(), "%d:%d:%d", &a, &b, &c), 3);
        // While it spins, the time is random digits in the right shape, not a real time: the last
        // two fields may go up to 97, past 59.
        EXPECT_TRUE(a >= 0 && a <= 8 && b >= 10 && b <= 97 && c >= 10 && c <= 97) << text("timeCount")->getString();
    }
    // 204 is 80 percent of 255, so the screen behind the layer still shows through a little.
    EXPECT_EQ(layer->getOpacity(), 204);
}

TEST_F(Result, ThreeTapsStopTheCountersOnTheStoredFiguresThenOkCloses) {
    layer->show();
    layer->show();  // a second show does nothing
    game.driver->advanceSeconds(5.0);
    // One drum roll after two calls shows that the second show() did not start the sequence again.
    EXPECT_EQ(played("drum-roll1.mp3"), 1u);
    game.driver->tapAt(kTapPoint);
    EXPECT_EQ(layer->getStep(), 0) << "taps in the first 5.5 s are not claimed";
    // Together with the 5.0 s above this makes 5.6 s, just past the 5.5 s limit, so the next tap
    // is claimed.
    game.driver->advanceSeconds(0.6);

    game.driver->tapAt(kTapPoint);
    EXPECT_EQ(layer->getStep(), 1);
    EXPECT_EQ(text("timeCount")->getString(), TimeManager::getInstance()->toTime(3725));
    // A tap straight after a stop is swallowed. Each stop blocks for 1 s, so the test waits that
    // long before stopping the touches and then the hints.
    game.driver->tapAt(kTapPoint);
    EXPECT_EQ(layer->getStep(), 1) << "the 1 s block";
    game.driver->advanceSeconds(1.0);
    game.driver->tapAt(kTapPoint);
    EXPECT_EQ(text("touchCount")->getString(), "42");
    game.driver->advanceSeconds(1.0);
    game.driver->tapAt(kTapPoint);
    EXPECT_EQ(layer->getStep(), 3);
    EXPECT_EQ(text("hintCount")->getString(), "3");
    EXPECT_EQ(played("clap.m4a"), 0u);
    game.driver->advanceSeconds(1.05);
    EXPECT_EQ(played("clap.m4a"), 1u);
    // One finishing sound for each of the three counters, while the clap plays once, about 1 s
    // after the last of them.
    EXPECT_EQ(played("roll-finish1.mp3"), 3u);
    // Stopped counters keep their figures.
    game.driver->advanceSeconds(1.0);
    EXPECT_EQ(text("touchCount")->getString(), "42");

    // The OK button does nothing until it has faded in, 8 s after the third tap.
    game.driver->advanceSeconds(5.0);
    // By now 1.05 + 1.0 + 5.0 = 7.05 s have passed since the third tap, so the button is still
    // fading in. The 2 s that follow bring it to about 9 s, past the 8 s limit.
    game.driver->tapNode(button("ok"));
    game.driver->advanceSeconds(2.0);
    EXPECT_FALSE(layer->isClosed());
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 42);
    game.driver->tapNode(button("ok"));
    // The stored figures are reset at the tap, while the layer needs up to 1.6 s more to close.
    // Code that reads them during the closing already gets zeros.
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 0);
    EXPECT_FALSE(layer->isClosed());
    game.driver->advanceSeconds(1.6);
    EXPECT_TRUE(layer->isClosed());
}

TEST_F(Result, SkippingBeforeAnyTapStoresZeros) {
    layer->show();
    game.driver->advanceSeconds(2.0);
    // The skip button works at 2 s, although taps elsewhere on the layer are not claimed before
    // 5.5 s.
    game.driver->tapNode(button("skip"));
    auto* dialog = ShellFixture::findOfType<FrameLayer>(SceneManager::getInstance()->currentScene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getFrameType(), FrameLayer::YES_NO);
    EXPECT_EQ(dialog->getMessageText()->getString(),
              "Would you like to proceed without\n\nlooking at the results?");
    game.driver->tapNode(dialog->yesButton);
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 0);
    // The button is switched off as soon as the player agrees, so it cannot ask again while the
    // layer is closing.
    EXPECT_FALSE(button("skip")->isTouchEnabled());
    EXPECT_EQ(layer->getStep(), 0);
    game.driver->advanceSeconds(1.6);
    EXPECT_TRUE(layer->isClosed());
}

// The question keeps its words in every language, Japanese too, where no pre-drawn caption says it.
TEST_F(Result, SkipQuestionInThePlayersLanguage) {
    struct Row {
        const char* code;
        std::string question;
    };
    const std::vector<Row> rows = {
        {"ja", "結果を見ずに先に進みますか？"},
        {"ko", "결과를 보지 않고 계속 하시겠습니까?"},
        {"fr", "Would you like to proceed without\n\nlooking at the results?"}};
    for (const Row& row : rows) {
        engine::Device::setLanguageOverride(row.code);
        // The layer is created after the language is overridden and goes above the unused one from
        // SetUp. Searching from this layer finds its own skip button, not the other one of the
        // same name.
        ResultLayer* result = ResultLayer::create();
        ASSERT_NE(result, nullptr);
        SceneManager::getInstance()->currentScene->addChild(result, 60);
        result->show();
        game.driver->advanceSeconds(1.5);
        auto* skip = dynamic_cast<engine::Button*>(game.driver->findByName("skip", result));
        ASSERT_NE(skip, nullptr);
        game.driver->tapNode(skip);
        auto* dialog = ShellFixture::findOfType<FrameLayer>(SceneManager::getInstance()->currentScene);
        ASSERT_NE(dialog, nullptr) << row.code;
        EXPECT_EQ(dialog->getMessageText()->getString(), row.question) << row.code;
        // Both are removed and a frame is run, so that the search in the next row finds that row's
        // dialog and not this one.
        dialog->removeFromParent();
        result->removeFromParent();
        game.driver->advanceFrames(1);
    }
}

// Each stopped counter gets a burst of stars at its left edge, half size, above the counters, for 2 s.
TEST_F(Result, StarsAtTheStoppedCounterForTwoSeconds) {
    layer->show();
    game.driver->advanceSeconds(5.6);
    ASSERT_EQ(game.driver->findByName(ResultLayer::PARTICLE_FILE, layer), nullptr);
    game.driver->tapAt(kTapPoint);
    ASSERT_EQ(layer->getStep(), 1);
    auto* stars = dynamic_cast<engine::ParticleSystem*>(game.driver->findByName(ResultLayer::PARTICLE_FILE, layer));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getFile(), ResultLayer::PARTICLE_FILE);
    EXPECT_TRUE(stars->isActive());
    engine::Text* counter = text("timeCount");
    EXPECT_EQ(stars->getParent(), layer);
    EXPECT_EQ(stars->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(stars->getScale(), 0.5f);
    // The position is the counter's centre less half its width: a centre at 300 and a width of 200
    // would put the stars at 200.
    EXPECT_FLOAT_EQ(stars->getPositionX(), counter->getPositionX() - counter->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(stars->getPositionY(), counter->getPositionY());
    // Checks at about 1.9 s and 2.1 s enclose the 2 s life of the burst without depending on the
    // exact frame.
    game.driver->advanceSeconds(1.9);
    EXPECT_NE(game.driver->findByName(ResultLayer::PARTICLE_FILE, layer), nullptr);
    game.driver->advanceSeconds(0.2);
    EXPECT_EQ(game.driver->findByName(ResultLayer::PARTICLE_FILE, layer), nullptr);
}

TEST(Credit, TapsCountOnlyAfterThreeSeconds) {
    ShellFixture game;
    game.show(SceneManager::TITLE);
    auto* credit = game.showAs<CreditScene>(SceneManager::CREDIT);
    ASSERT_NE(credit, nullptr);
    // The title shown before also hides the banners, so the number of calls is given as a minimum.
    EXPECT_GE(game.host->count("hideHeaderBanner"), 1u);
    EXPECT_GE(game.host->count("hideFooterBanner"), 1u);
    game.driver->advanceSeconds(1.0);
    game.driver->tapNode(credit->getSentence());
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::CREDIT);
    // 1.0 + 2.1 = 3.1 s, just past the 3 s limit. The scene type changes as soon as the tap is
    // accepted, while the transition is still running.
    game.driver->advanceSeconds(2.1);
    game.driver->tapNode(credit->getSentence());
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
}

}  // namespace
