// The dial lock of the tutorial's box: how its bars step and show, when it takes the answer (only
// at the third step, 0.3 s after the last tap), what it does then, and how its states live on.
#include "TutorialFixture.h"
#include "engine/Button.h"

using namespace tutorial_test;

namespace {

struct Lock : TutorialFixture {
    /// The lock at the first step (before the room's second instruction): box, lid, lock.
    void openLockEarly() {
        ASSERT_NO_FATAL_FAILURE(beginTutorial());
        ASSERT_NO_FATAL_FAILURE(dismiss());
        tap("@view/front/box");
        driver->advanceSeconds(0.6);
        tap("@view/front/open");
        driver->advanceSeconds(0.6);
        ASSERT_EQ(topName(), "TutorialInput");
    }
    /// The states the bars show, by their state pictures ("" for a blank bar).
    std::vector<std::string> shown() {
        std::vector<std::string> states;
        for (int i = 1; i <= 4; ++i) {
            std::string visible;
            for (engine::Node* child : lockBar(i)->getChildren())
                if (child->isVisible()) visible += child->getName();
            states.push_back(visible);
        }
        return states;
    }
    std::vector<int> tags() {
        std::vector<int> states;
        for (int i = 1; i <= 4; ++i) states.push_back(lockBar(i)->getTag());
        return states;
    }
};

TEST_F(Lock, ABarStepsThroughItsFiveStatesAndShowsEach) {
    openLockEarly();
    EXPECT_EQ(shown(), std::vector<std::string>({"", "", "", ""}));
    const int walk[] = {1, 2, 3, 4, 0, 1};
    for (int state : walk) {
        size_t sounds = effects(SoundManager::fileName::VANITY_BTN);
        tap("@view/2");
        EXPECT_EQ(lockBar(2)->getTag(), state);
        EXPECT_EQ(TutorialInput::currentBarList[1], state);
        EXPECT_EQ(shown()[1], state == 0 ? "" : std::to_string(state));
        EXPECT_EQ(effects(SoundManager::fileName::VANITY_BTN), sounds + 1);
    }
    EXPECT_EQ(tags(), std::vector<int>({0, 1, 0, 0}));
}

TEST_F(Lock, TheAnswerBeforeTheThirdStepDoesNotOpenIt) {
    openLockEarly();
    ASSERT_EQ(step(), 1);
    EXPECT_EQ(instruction(), nullptr);  // no instruction at this step
    ASSERT_NO_FATAL_FAILURE(enterCode(TutorialInput::CORRECT_BAR_LIST));
    driver->advanceSeconds(1.5);
    EXPECT_EQ(topName(), "TutorialInput");
    EXPECT_FALSE(isComplete(2095));
    EXPECT_TRUE(game->getBackButton()->isTouchEnabled());  // nothing waits
    EXPECT_EQ(effects(SoundManager::fileName::CORRECT), 0u);
}

// Opened at the second step, the lock first puts bars that hold the answer back to blank (so
// the answer is entered under the instruction); any other states stay.
TEST_F(Lock, OpenedAtTheSecondStepItClearsAnAnswerAlreadySet) {
    const struct {
        const char* name;
        std::vector<int> before, after;
    } cases[] = {
        {"the answer", TutorialInput::CORRECT_BAR_LIST, {0, 0, 0, 0}},
        {"other states", {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart("en");
        openLockEarly();
        ASSERT_NO_FATAL_FAILURE(enterCode(c.before));
        back();
        driver->advanceSeconds(0.2);
        back();
        driver->advanceSeconds(1.6);
        ASSERT_EQ(panelUp(), 2);
        ASSERT_NO_FATAL_FAILURE(dismiss());
        tap("@view/front/box");
        driver->advanceSeconds(0.6);
        tap("@view/front/open");
        EXPECT_EQ(TutorialInput::currentBarList, c.after);
        EXPECT_EQ(tags(), c.after);
        driver->advanceSeconds(1.6);
        EXPECT_EQ(panelUp(), 3);
        EXPECT_EQ(step(), 3);
        ASSERT_NO_FATAL_FAILURE(dismiss());
        driver->advanceSeconds(0.5);
        EXPECT_FALSE(isComplete(2095));  // the bars as they stand are not taken
        EXPECT_EQ(topName(), "TutorialInput");
    }
}

TEST_F(Lock, AtTheThirdStepTheAnswerOpensItAFrameAfterItHasStoodForThreeTenths) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_TRUE(playCourse("the code is set"));
    ASSERT_EQ(topName(), "TutorialInput");
    ASSERT_NO_FATAL_FAILURE(enterCode(TutorialInput::CORRECT_BAR_LIST));
    double last = driver->time();  // the last tap has just been lifted
    driver->advanceSeconds(0.26);
    EXPECT_FALSE(isComplete(2095));
    // While the answer waits, the back button takes no touch and the block panel does.
    EXPECT_FALSE(game->getBackButton()->isTouchEnabled());
    EXPECT_TRUE(game->getBlockPanel()->isTouchEnabled());
    driver->advanceSeconds(last + 0.34 - driver->time());
    EXPECT_TRUE(isComplete(2095));
    EXPECT_EQ(effects(SoundManager::fileName::CORRECT), 1u);
    EXPECT_TRUE(game->getBackButton()->isTouchEnabled());
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_TRUE(GameManager::getInstance()->isButtonsHidden());
    double solved = driver->time();

    // Solved, the bars take no more taps (even with the blocks gone).
    liftBlocks();
    tap("@view/1");
    EXPECT_EQ(lockBar(1)->getTag(), TutorialInput::CORRECT_BAR_LIST[0]);

    // A second later the lock goes back to the box, which opens its lid a second after that.
    driver->advanceSeconds(solved + 0.85 - driver->time());
    EXPECT_EQ(topName(), "TutorialInput");
    double back = 0;
    for (int frame = 0; frame < 30 && topName() == "TutorialInput"; ++frame) {
        driver->advanceFrames(1);
        back = driver->time();
    }
    ASSERT_EQ(topName(), "TutorialBox");
    EXPECT_NEAR(back - solved, 1.0, 0.1);
    EXPECT_TRUE(isComplete(2096));
    EXPECT_EQ(opacity("@view/front/open"), 0);
    driver->advanceSeconds(back + 0.9 - driver->time());
    EXPECT_EQ(opacity("@view/front/open"), 0);
    driver->advanceSeconds(back + 1.1 - driver->time());
    EXPECT_EQ(opacity("@view/front/open"), 255);
    EXPECT_TRUE(node("@view/front/item")->isVisible());
    EXPECT_EQ(effects(SoundManager::fileName::OPEN_RANGE), 1u);
    driver->advanceSeconds(2);
    EXPECT_EQ(effects(SoundManager::fileName::OPEN_RANGE), 1u);
    EXPECT_EQ(topName(), "TutorialBox");
}

TEST_F(Lock, TheClosedLidLeadsToTheLockEachTimeAndTheBarsKeepTheirStates) {
    openLockEarly();
    tap("@view/1");
    tap("@view/3");
    tap("@view/3");
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        back();
        driver->advanceSeconds(0.2);
        ASSERT_EQ(topName(), "TutorialBox");
        tap("@view/front/open");
        driver->advanceSeconds(0.2);
        ASSERT_EQ(topName(), "TutorialInput");
        EXPECT_EQ(tags(), std::vector<int>({1, 0, 2, 0}));
        EXPECT_EQ(shown(), std::vector<std::string>({"1", "", "2", ""}));
    }
}

}  // namespace
