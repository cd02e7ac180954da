// One call puts every game service back to its state at process start.
#include "ManagerFixture.h"
#include "Manager/Condition.h"
#include "Tutorial/TutorialSentence.h"

using namespace manager_test;

namespace {

using ServicesFixture = ManagerFixture;

TEST_F(ServicesFixture, ResetGameServicesStartsEveryServiceAfresh) {
    show(SceneManager::TITLE);
    GameManager* gm = GameManager::getInstance();
    // From here to the assertion on condition 2014, every value is moved away from what the checks
    // after the reset expect, so that a service left out of the reset shows up.
    gm->setMenuLayerFlg(true);
    gm->setLastTouchPoint(engine::Vec2(10, 20));
    gm->beginIgnoringInteractionEvents();
    GameManager::isTouch = true;
    MemoManager::getInstance()->enabled = true;
    AdManager::getInstance()->setFlg(true);
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, 0.5f);
    TutorialSentence::count = 3;
    host->tablet = true;
    // Shows that the answer comes from the installed host. After the reset there is no host, and
    // the same call has to give false.
    ASSERT_TRUE(NativeLauncher::isTablet());
    // In memory only: a fresh table registry reads the saved copy, which has no such change.
    ProgressManager::getInstance()->getCondition(2014)->complate();
    ASSERT_TRUE(ProgressManager::getInstance()->getCondition(2014)->isComplate());

    resetGameServices();
    host = nullptr;  // the fixture's host went with the reset

    EXPECT_EQ(SceneManager::getInstance()->currentScene, nullptr);
    EXPECT_EQ(SceneManager::getInstance()->physicsScene, nullptr);
    // Fetched again, because the pointer taken before the reset must not be relied on afterwards.
    gm = GameManager::getInstance();
    EXPECT_FALSE(gm->isMenuLayer());
    EXPECT_EQ(gm->getLastTouchPoint(), engine::Vec2::ZERO);
    EXPECT_FALSE(gm->isIgnoringInteractionEvents());
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
    EXPECT_FALSE(AdManager::getInstance()->getFlg());
    // The play call above had left 0.5 here.
    EXPECT_EQ(SoundManager::getInstance()->getDefaultBgmVolume(), 0.0f);
    EXPECT_EQ(TutorialSentence::count, 0);
    EXPECT_EQ(NativeLauncher::getHost(), nullptr);
    EXPECT_FALSE(NativeLauncher::isTablet());
    EXPECT_FALSE(ProgressManager::getInstance()->getCondition(2014)->isComplate());
    EXPECT_EQ(ProgressManager::getInstance()->getCondition(2014)->getId(), "2014")
        << "the conditions are read again";
}

TEST_F(ServicesFixture, SavedProgressSurvivesTheReset) {
    // Unlike complate() on the condition itself, as used in the test above, this call also saves,
    // so the fresh registry finds the condition complete.
    ProgressManager::getInstance()->complateCondition(2014);
    DataManager::getInstance()->saveTime(77);
    resetGameServices();
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(2014)->isComplate());
    // Read through a newly fetched instance, so 77 comes from storage and not from memory.
    EXPECT_EQ(DataManager::getInstance()->getTime(), 77);
}

}  // namespace
