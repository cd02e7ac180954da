// The two ways out of the tutorial, through the door and with the skip button: what they leave
// (condition 2001, the step at 0), their timings through white to a new game scene with the
// opening, and that each runs once, whatever is tapped while the scene changes.
#include "TutorialFixture.h"
#include "../CaseName.h"
#include "Room/HomeLayer.h"
#include "Tutorial/Opening.h"
#include "engine/Button.h"

using namespace tutorial_test;

namespace {

struct Endings : TutorialFixture {
    /// White layers of the endings on the current screen, by size.
    static std::vector<BaseLayer*> whiteLayers(const engine::Size& size) {
        std::vector<BaseLayer*> found;
        for (engine::Node* child : screen()->getChildren())
            if (auto* layer = dynamic_cast<BaseLayer*>(child))
                if (layer->getContentSize() == size && layer->getColor() == engine::Color3B::WHITE)
                    found.push_back(layer);
        return found;
    }
    engine::Widget* skipButton() { return dynamic_cast<engine::Widget*>(node(TutorialRoom::SKIP_BUTTON)); }
    /// The new game scene: the field at the bottom, the opening above it.
    void expectTheStoryStarts() {
        EXPECT_FALSE(engine::Director::getInstance().isInTransition());
        GameScene* next = SceneManager::getInstance()->getGameScene();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, game);
        ASSERT_EQ(next->getObjectLayers().size(), 2u);
        EXPECT_NE(dynamic_cast<HomeLayer*>(next->getObjectLayers().at(0)), nullptr);
        EXPECT_NE(dynamic_cast<Opening*>(next->getObjectLayers().at(1)), nullptr);
        EXPECT_TRUE(isComplete(2001));
        EXPECT_EQ(step(), 0);
    }
};

TEST_F(Endings, TheSkipButtonSitsAboveTheRoomAndItsInstructions) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    engine::Widget* skip = skipButton();
    ASSERT_NE(skip, nullptr);
    auto* button = dynamic_cast<engine::Button*>(skip);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(skip->getParent(), screen());
    EXPECT_EQ(skip->getLocalZOrder(), TutorialRoom::SKIP_Z);
    EXPECT_EQ(button->getTitleText(), SentenceManager::getInstance()->getSentence(51));
    EXPECT_EQ(button->getTitleFontSize(), 26);
    EXPECT_EQ(button->getTitleColor(), engine::Color3B::BLACK);
    // As wide as the title and 20 points either side ("Skip" is 52 points wide in the headless
    // text model), at most 150.
    EXPECT_EQ(skip->getContentSize(), engine::Size(92, 100));
    // At the top right: its centre half the title's width and 20 points from the right edge,
    // 100 points below the top.
    EXPECT_FLOAT_EQ(skip->getPositionX(), 640 - 26 - 20);
    EXPECT_FLOAT_EQ(skip->getPositionY(), 1385 - 100);
    ASSERT_EQ(panelUp(), 1);  // an instruction is up, and the skip still takes the tap
    driver->tapNode(skip);
    EXPECT_TRUE(room()->isLeaving());
}

// The whole button lies on the screen, below a frame-out strip, in every language its title is
// written in (the title decides where it stands and how wide it is), and a tap at its middle
// reaches it.
struct SkipReach {
    const char* language;  // device language code
    float frameOut;
};

class SkipWithinReach : public Endings, public ::testing::WithParamInterface<SkipReach> {};

TEST_P(SkipWithinReach, TheWholeButtonIsOnTheScreen) {
    restart(GetParam().language);
    host->frameOutHeight = GetParam().frameOut;
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    auto* skip = dynamic_cast<engine::Button*>(skipButton());
    ASSERT_NE(skip, nullptr);
    const std::string title = skip->getTitleText();
    ASSERT_FALSE(title.empty());
    const engine::Size s = skip->getContentSize();
    const engine::Vec2 low = skip->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = skip->convertToWorldSpace(engine::Vec2(s.width, s.height));
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance().getVisibleOrigin();
    EXPECT_GE(low.x, origin.x) << title;
    EXPECT_LE(high.x, origin.x + visible.width) << title;
    EXPECT_GE(low.y, origin.y) << title;
    EXPECT_LE(high.y, origin.y + visible.height - GetParam().frameOut) << title;
    // The title still ends 20 points from the right edge.
    EXPECT_FLOAT_EQ(skip->getPositionX() + skip->getTitleRenderSize().width / 2, 620) << title;
    driver->tapNode(skip);
    EXPECT_TRUE(room()->isLeaving()) << title;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SkipWithinReach,
    ::testing::Values(SkipReach{"en", 0}, SkipReach{"en", 50}, SkipReach{"ja", 0}, SkipReach{"ko", 0},
                      SkipReach{"zh_CN", 0}, SkipReach{"zh_TW", 0}, SkipReach{"de", 0}, SkipReach{"ru", 0},
                      SkipReach{"ar", 0}, SkipReach{"tr", 0}, SkipReach{"ro", 0}),
    testnames::by([](const SkipReach& r) { return testnames::words(r.language, "frame out", r.frameOut); }));

// The skip at several points of the course: always the same way out.
TEST_F(Endings, TheSkipLeavesThroughWhiteToTheStoryFromAnyStep) {
    for (const char* at : {"the first instruction is tapped away", "the third instruction is tapped away",
                           "the fourth instruction is tapped away", "the screwdriver is used on the screw"}) {
        SCOPED_TRACE(at);
        restart("en");
        ASSERT_NO_FATAL_FAILURE(beginTutorial());
        ASSERT_TRUE(playCourse(at));
        double skipped = driver->time();
        driver->tapNode(skipButton());
        EXPECT_TRUE(isComplete(2001));
        EXPECT_EQ(step(), 0);
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        std::vector<BaseLayer*> white = whiteLayers(engine::Size(1000, 1800));
        ASSERT_EQ(white.size(), 1u);
        EXPECT_EQ(white[0]->getPosition(), engine::Vec2(-100, -300));
        EXPECT_LT(white[0]->getOpacity(), 10);
        driver->advanceSeconds(skipped + 3.05 - driver->time());
        EXPECT_EQ(white[0]->getOpacity(), 255);
        EXPECT_EQ(SceneManager::getInstance()->getGameScene(), game);  // still this scene
        driver->advanceSeconds(skipped + 4.05 - driver->time());
        EXPECT_NE(SceneManager::getInstance()->getGameScene(), game);  // the new one is built
        driver->advanceSeconds(2.2);  // its own fade through white, and its opening pushed
        expectTheStoryStarts();
    }
}

TEST_F(Endings, TheDoorZoomsIntoTheRoomAndLeavesThroughWhite) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_TRUE(playCourse("the door opens"));
    tap("@view/front/open");
    ASSERT_EQ(opacity("@view/front/open"), 255);
    host->clear();
    engine::Widget* front = room()->getDirectionList().front();
    engine::Vec2 doorBefore = front->convertToWorldSpace(engine::Vec2(0.56f * 640, 0.52f * 736));
    double opened = driver->time();
    tap("@view/front/open");
    EXPECT_TRUE(room()->isLeaving());
    EXPECT_TRUE(isComplete(2001));
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(host->count("hideFooterBanner"), 1u);
    EXPECT_EQ(host->count("hideHeaderBanner"), 1u);
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(game->getFooter()->isVisible());
    // The room grows around the door, which stays where it was, while the screen turns white.
    EXPECT_EQ(front->getAnchorPoint(), engine::Vec2(0.56f, 0.52f));
    std::vector<BaseLayer*> white = whiteLayers(engine::Size(640, 1385));
    ASSERT_EQ(white.size(), 1u);
    driver->advanceSeconds(opened - driver->time() + 0.95);
    EXPECT_LT(white[0]->getOpacity(), 10);
    driver->advanceSeconds(opened - driver->time() + 1.5);
    EXPECT_GT(front->getScaleX(), 1.1f);
    engine::Vec2 doorNow = front->convertToWorldSpace(engine::Vec2(0.56f * 640, 0.52f * 736));
    EXPECT_NEAR(doorNow.x, doorBefore.x, 0.5f);
    EXPECT_NEAR(doorNow.y, doorBefore.y, 0.5f);
    driver->advanceSeconds(opened - driver->time() + 2.95);
    EXPECT_EQ(SceneManager::getInstance()->getGameScene(), game);
    driver->advanceSeconds(opened - driver->time() + 3.05);
    EXPECT_EQ(white[0]->getOpacity(), 255);
    EXPECT_NE(SceneManager::getInstance()->getGameScene(), game);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver->advanceSeconds(2.2);
    expectTheStoryStarts();
}

// A second skip or door tap while the scene changes (here with the input blocks taken away, as if
// a timer had ended them early) does nothing: one fade, one new game scene.
TEST_F(Endings, ASecondEndingWhileTheSceneChangesDoesNothing) {
    const struct {
        const char* first;
        const char* then;
    } cases[] = {{"skip", "skip"}, {"skip", "door"}, {"door", "door"}, {"door", "skip"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.then);
        restart("en");
        ASSERT_NO_FATAL_FAILURE(beginTutorial());
        ASSERT_TRUE(playCourse("the door opens"));
        tap("@view/front/open");  // the door stands open
        ASSERT_EQ(opacity("@view/front/open"), 255);
        auto tapEnding = [this](const std::string& which) {
            if (which == "skip")
                driver->tapNode(skipButton());
            else
                tap("@view/front/open");
        };
        double started = driver->time();
        tapEnding(c.first);
        ASSERT_TRUE(room()->isLeaving());
        driver->advanceSeconds(0.5);
        liftBlocks();
        driver->log().clear();
        tapEnding(c.then);
        // The skip button lies above the white of either ending and meets the refusal; the door
        // lies under it, so its tap goes nowhere.
        if (std::string(c.then) == "skip") {
            EXPECT_TRUE(driver->log().contains("TutorialRoom: already leaving"));
        }
        EXPECT_EQ(whiteLayers(engine::Size(1000, 1800)).size() + whiteLayers(engine::Size(640, 1385)).size(), 1u);
        driver->advanceSeconds(started + 4.1 - driver->time());
        GameScene* next = SceneManager::getInstance()->getGameScene();
        ASSERT_NE(next, game);
        ASSERT_NE(next, nullptr);
        driver->advanceSeconds(6);
        EXPECT_EQ(SceneManager::getInstance()->getGameScene(), next);  // no second change
        EXPECT_EQ(next->getObjectLayers().size(), 2u);
        EXPECT_EQ(step(), 0);
    }
}

// Ending the program during the tutorial: the next start asks again, and a new tutorial starts
// from a new game.
TEST_F(Endings, AfterAnEndInTheMiddleTheTutorialIsOfferedAgainFromTheStart) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_TRUE(playCourse("the handle is taken"));
    ASSERT_TRUE(isComplete(2095));
    restartProcess();
    driver->runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    game = SceneManager::getInstance()->getGameScene();
    EXPECT_FALSE(isComplete(2001));
    EXPECT_TRUE(game->getObjectLayers().empty());
    driver->advanceSeconds(1.1);
    ASSERT_TRUE(tap("Yes"));
    driver->advanceSeconds(4.2);
    ASSERT_EQ(topName(), "TutorialRoom");
    EXPECT_FALSE(isComplete(2095));
    EXPECT_FALSE(isComplete(2096));
    EXPECT_EQ(TutorialInput::currentBarList, TutorialInput::DEFAULT_BAR_LIST);
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1098)->isGet());
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1099)->isGet());
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(panelUp(), 1);
}

}  // namespace
