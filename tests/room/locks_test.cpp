// The suitcase and toolbox code locks: how their controls step and show, when an entry is
// accepted (0.3 s after the last tap), what is refused, and how entries live on across openings
// and go back to the start with both resets.
#include "RoomFixture.h"
#include "Common/LockAnswers.h"
#include "engine/Button.h"

using namespace room_test;

namespace {

struct Lock {
    const char* name;
    std::function<ObjectLayer*()> make;
    std::vector<int>* values;
    std::vector<int> defaults;
    std::vector<int> answer;
    int condition;
    std::vector<int> walk;  // the first control's values over successive taps from the start
    int states;             // state images per control (0: a sliding piece)
    int gate;               // an item that must be used first (0: none)
};

std::vector<Lock> locks() {
    auto list = [](const auto& a) { return std::vector<int>(a.begin(), a.end()); };
    return {
        {"SuitcaseInput", ObjectLayer::opens<SuitcaseInput>(), &SuitcaseInput::currentBarList, {1, 1, 1, 1},
         list(LockAnswers::SUITCASE), 2013, {2, 3, 2, 1, 2, 3}, 0, 1040},
        {"SuitcaseInput2", ObjectLayer::opens<SuitcaseInput2>(), &SuitcaseInput2::currentBarList, {0, 0, 0, 0},
         list(LockAnswers::SUITCASE_2), 2103, {1, 2, 3, 4, 0, 1}, 4, 0},
        {"ToolboxInput", ObjectLayer::opens<ToolboxInput>(), &ToolboxInput::currentBarList, {0, 0, 0, 0},
         list(LockAnswers::TOOLBOX), 2015, {1, 2, 3, 0, 1}, 3, 0},
        {"ToolboxInput2", ObjectLayer::opens<ToolboxInput2>(), &ToolboxInput2::currentBarList, {1, 1, 1, 1},
         list(LockAnswers::TOOLBOX_2), 2105, {2, 3, 4, 1, 2}, 4, 0},
    };
}

struct Locks : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    engine::Button* control(int i) { return dynamic_cast<engine::Button*>(find("@view/" + std::to_string(i + 1))); }
    /// Taps the controls until the values are the entry.
    void enter(const std::vector<int>& entry) {
        for (size_t i = 0; i < entry.size(); ++i)
            for (int taps = 0; taps < 8 && control(static_cast<int>(i))->getTag() != entry[i]; ++taps)
                tap("@view/" + std::to_string(i + 1));
    }
    /// The state images shown on a control, by name.
    std::string shownStates(int i) {
        std::string shown;
        for (engine::Node* child : control(i)->getChildren())
            if (child->isVisible()) shown += child->getName();
        return shown;
    }
    /// A wrong entry: the answer with the first control elsewhere. (The first control is set
    /// first, so the answer never stands on the way.)
    static std::vector<int> wrong(const Lock& lock) {
        std::vector<int> entry = lock.answer;
        entry.front() = entry.front() == lock.walk[0] ? lock.walk[1] : lock.walk[0];
        return entry;
    }
};

TEST_F(Locks, ControlsStepAndShowTheirValue) {
    for (const Lock& lock : locks()) {
        ASSERT_EQ(*lock.values, lock.defaults) << lock.name;
        ASSERT_NE(open(lock.make()), nullptr) << lock.name;
        ASSERT_EQ(topName(), lock.name);
        for (int v : lock.walk) {
            tap("@view/1");
            driver.advanceSeconds(0.2);  // a sliding piece takes 0.15 s per step
            EXPECT_EQ(control(0)->getTag(), v) << lock.name;
            EXPECT_EQ((*lock.values)[0], v) << lock.name;
            if (lock.states > 0) {
                EXPECT_EQ(shownStates(0), v == 0 ? "" : std::to_string(v)) << lock.name << " at " << v;
            } else {
                EXPECT_FLOAT_EQ(control(0)->getChildByName("obj")->getPositionX(), SuitcaseInput::piecePlace(v));
            }
        }
        for (int i = 1; i < 4; ++i) EXPECT_EQ((*lock.values)[static_cast<size_t>(i)], lock.defaults[static_cast<size_t>(i)]);
        goBack();
        *lock.values = lock.defaults;
    }
    EXPECT_GE(effects(SoundManager::fileName::VANITY_BTN), 20u);
}

TEST_F(Locks, ASlidingPieceTakesNoSecondTapWhileItSlides) {
    open(SuitcaseInput::create());
    tap("@view/1");
    tap("@view/1");  // 2 frames later: the piece still slides
    EXPECT_EQ(control(0)->getTag(), 2);
    driver.advanceSeconds(0.2);
    tap("@view/1");
    EXPECT_EQ(control(0)->getTag(), 3);
}

TEST_F(Locks, TheAnswerIsTakenOnceItHasStoodForMoreThanAThirdOfASecond) {
    for (const Lock& lock : locks()) {
        if (lock.gate) markUsed(lock.gate);
        open(lock.make());
        engine::Audio::getInstance().clearCalls();
        enter(lock.answer);
        clock();
        EXPECT_EQ(*lock.values, lock.answer) << lock.name;
        // While the answer waits, the game scene's back button takes no touch.
        at(0.1);
        EXPECT_FALSE(game->getBackButton()->isTouchEnabled()) << lock.name;
        at(0.25);
        EXPECT_FALSE(isComplete(lock.condition)) << lock.name;
        at(0.35);
        EXPECT_TRUE(isComplete(lock.condition)) << lock.name;
        EXPECT_TRUE(game->getBackButton()->isTouchEnabled()) << lock.name;
        EXPECT_EQ(effects(SoundManager::fileName::CORRECT), 1u) << lock.name;
        EXPECT_TRUE(buttonsHidden());
        at(1.2);
        EXPECT_EQ(topName(), lock.name) << "goes back after 1 s";
        at(1.45);
        EXPECT_EQ(topName(), "HomeLayer") << lock.name;
        at(2.5);
        EXPECT_FALSE(buttonsHidden());
    }
}

// The wait counts from the last tap, not from the opening; and while the answer waits, the game
// scene's block panel lies over the view, so a further tap cannot change it any more.
TEST_F(Locks, TheWaitCountsFromTheLastTapAndNothingChangesTheAnswerMeanwhile) {
    for (const Lock& lock : locks()) {
        if (lock.gate) markUsed(lock.gate);
        open(lock.make());
        std::vector<int> almost = lock.answer;
        almost.back() = lock.defaults.back();
        enter(almost);
        driver.advanceSeconds(1);
        EXPECT_FALSE(isComplete(lock.condition)) << lock.name;
        enter(lock.answer);
        clock();
        at(0.25);
        EXPECT_FALSE(isComplete(lock.condition)) << lock.name;
        tap("@view/4");  // lands on the block panel
        EXPECT_EQ(*lock.values, lock.answer) << lock.name;
        at(0.35);
        EXPECT_TRUE(isComplete(lock.condition)) << lock.name;
        at(1.5);
        EXPECT_EQ(topName(), "HomeLayer") << lock.name;
    }
}

TEST_F(Locks, AWrongEntryOrAMissingRollerIsNotTaken) {
    for (const Lock& lock : locks()) {
        open(lock.make());
        enter(wrong(lock));
        driver.advanceSeconds(1);
        EXPECT_FALSE(isComplete(lock.condition)) << lock.name;
        EXPECT_TRUE(game->getBackButton()->isTouchEnabled()) << lock.name;
        if (lock.gate) {
            // The right entry, but the red roller has not been used at the sign yet.
            enter(lock.answer);
            driver.advanceSeconds(1);
            EXPECT_FALSE(isComplete(lock.condition)) << lock.name;
            EXPECT_TRUE(game->getBackButton()->isTouchEnabled()) << lock.name;
            // Once it has been used the standing answer is taken.
            markUsed(lock.gate);
            driver.advanceSeconds(0.4);
            EXPECT_TRUE(isComplete(lock.condition)) << lock.name;
            driver.advanceSeconds(1.1);
        } else {
            goBack();
        }
        EXPECT_EQ(topName(), "HomeLayer");
    }
}

TEST_F(Locks, EntriesLastAcrossOpeningsUntilAReset) {
    for (const Lock& lock : locks()) {
        for (int reset = 0; reset < 2; ++reset) {
            open(lock.make());
            tap("@view/2");
            driver.advanceSeconds(0.2);
            tap("@view/4");
            driver.advanceSeconds(0.2);
            std::vector<int> entered = *lock.values;
            ASSERT_NE(entered, lock.defaults) << lock.name;
            goBack();
            open(lock.make());
            for (int i = 0; i < 4; ++i) EXPECT_EQ(control(i)->getTag(), entered[static_cast<size_t>(i)]) << lock.name;
            if (lock.states > 0) {
                EXPECT_EQ(shownStates(1), std::to_string(entered[1])) << lock.name;
            }
            goBack();
            if (reset == 0)
                ProgressManager::getInstance()->resetAllData();
            else
                ProgressManager::getInstance()->resetGingerBread();
            EXPECT_EQ(*lock.values, lock.defaults) << lock.name << (reset ? " bonus round" : " new game");
        }
    }
}

TEST_F(Locks, AnInputOpenedOnItsAnswerClosesByItself) {
    for (const Lock& lock : locks()) {
        if (lock.gate) markUsed(lock.gate);
        *lock.values = lock.answer;
        open(lock.make());
        clock();
        at(0.25);
        EXPECT_FALSE(isComplete(lock.condition)) << lock.name;
        at(0.35);
        EXPECT_TRUE(isComplete(lock.condition)) << lock.name;
        at(1.5);
        EXPECT_EQ(topName(), "HomeLayer") << lock.name;
    }
}

TEST_F(Locks, ASolvedLockTakesNoTaps) {
    for (const Lock& lock : locks()) {
        complete(lock.condition);
        open(lock.make());
        engine::Audio::getInstance().clearCalls();
        tap("@view/1");
        driver.advanceSeconds(0.3);
        EXPECT_EQ(control(0)->getTag(), lock.defaults[0]) << lock.name;
        EXPECT_EQ(effects(SoundManager::fileName::VANITY_BTN), 0u) << lock.name;
        goBack();
    }
}

}  // namespace
