// The arcade game frame: which game it opens, what it takes from the game scene while it is open
// and gives back when it goes, the sounds of its closing, and the test entry that wins a level.
#include "game_fixture.h"
#include "../CaseName.h"
#include "Overlay/ItemListLayer.h"
#include "Room/HomeLayer.h"

using namespace minigame_test;

namespace {

struct FrameChoice : ArcadeFixture, ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(FrameChoice, TheItemTypeChoosesTheGame) {
    GameLayer* opened = openArcade(GetParam().first);
    ASSERT_NE(opened->getMiniGame(), nullptr);
    EXPECT_EQ(opened->getMiniGame()->getTypeName(), GetParam().second);
    EXPECT_EQ(SceneManager::getInstance()->getTopView(), opened);
    EXPECT_EQ(opened->getContentSize(), engine::Size(640, 736));
}

INSTANTIATE_TEST_SUITE_P(Types, FrameChoice,
                         ::testing::Values(std::make_pair(2, "SecondGameLayer"), std::make_pair(1, "FirstGameLayer"),
                                           std::make_pair(0, "FirstGameLayer"), std::make_pair(7, "FirstGameLayer")),
                         testnames::by([](const std::pair<int, const char*>& c) {
                             return testnames::words("type", c.first, "opens", c.second);
                         }));

using Frame = ArcadeFixture;

// Both games start their own music; the frame's closing always brings the game music back.
TEST_F(Frame, EachGamePlaysItsMusicAndClosingBringsTheGameMusicBack) {
    settledGame();
    engine::Audio::getInstance().clearCalls();
    game->addObjectLayer(MachineStandIn::create());
    game->addObjectLayer(GameLayer::createWithItemType(2));
    driver->advanceFrames(1);
    bool miniMusic = false;
    for (const engine::AudioCall& call : engine::Audio::getInstance().calls())
        miniMusic = miniMusic || (call.op == "playMusic" && call.file == SoundManager::fileName::BGM_MINI_GAME_1);
    EXPECT_TRUE(miniMusic);
    engine::Audio::getInstance().clearCalls();
    game->removeObjectLayer();
    wait(3);
    const auto& calls = engine::Audio::getInstance().calls();
    ASSERT_FALSE(calls.empty());
    const engine::AudioCall* last = nullptr;
    for (const engine::AudioCall& call : calls)
        if (call.op == "playMusic") last = &call;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->file, SoundManager::fileName::BGM_GAME);
    EXPECT_FLOAT_EQ(last->volume, SoundManager::BGM_GAME_VOLUME);
    EXPECT_EQ(effects(SoundManager::fileName::VENDING_MACHINE), 0u) << "no prize waits";
}

// The vending machine sounds whenever a won prize still waits in the outlet, also when the player
// leaves another game with the back button.
struct PrizeSound : ArcadeFixture, ::testing::WithParamInterface<std::tuple<int, int, bool, size_t>> {};

TEST_P(PrizeSound, SoundsWhileAWonPrizeWaits) {
    auto [condition, prize, taken, expected] = GetParam();
    settledGame();
    if (condition) complete(condition);
    if (taken) ItemManager::getInstance()->getItem(prize)->obtainItem();
    openArcade(1);
    game->removeObjectLayer();
    wait(0.1);
    EXPECT_EQ(effects(SoundManager::fileName::VENDING_MACHINE), expected);
}

INSTANTIATE_TEST_SUITE_P(Prizes, PrizeSound,
                         ::testing::Values(std::make_tuple(0, 1016, false, size_t{0}),
                                           std::make_tuple(2003, 1016, false, size_t{1}),
                                           std::make_tuple(2003, 1016, true, size_t{0}),
                                           std::make_tuple(2004, 1030, false, size_t{1}),
                                           std::make_tuple(2004, 1030, true, size_t{0})),
                         testnames::by([](const std::tuple<int, int, bool, size_t>& c) {
                             auto [condition, prize, taken, sounds] = c;
                             return condition == 0 ? std::string("no_game_won")
                                                   : testnames::words("won", condition, "prize", prize,
                                                                      taken ? "taken" : "waiting");
                         }));

TEST_F(Frame, WhileOpenTheBarShowsNoItemsAndNoMemoOpens) {
    settledGame();
    ItemManager::getInstance()->addItem(1004);
    wait(1);
    engine::Node* slot = driver->find("@items/#1004");
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
    openArcade(1);
    EXPECT_FALSE(slot->isVisible());
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
    game->removeObjectLayer();
    wait(0.1);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
}

// The menu's way back to the title replaces the game scene while a game runs: the frame goes with
// the old scene and must neither show the old bar nor switch memos on over the title.
TEST_F(Frame, LeavingTheGameSceneWithAGameRunningTouchesNothingOfTheNextScreen) {
    openArcade(2);
    chooseLevel(1);
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    wait(0.5);
    EXPECT_FALSE(MemoManager::getInstance()->enabled) << "the title switches memos off";
    wait(3);
    EXPECT_EQ(SceneManager::getInstance()->getGameScene(), nullptr);
    EXPECT_FALSE(MemoManager::getInstance()->enabled) << "the frame went with the old scene";
    frame = nullptr;
    game = nullptr;
}

// A fade's callback runs from the scene 0.75 s or 1.5 s later: a game that is gone by then is
// left alone (the level choice and the hint both wait on one).
TEST_F(Frame, AGameGoneBeforeItsFadeEndsIsLeftAlone) {
    complete(2002);
    openArcade(2);
    ASSERT_TRUE(tap("@view/button2"));
    game->removeObjectLayer();
    wait(0.1);
    ASSERT_NE(SceneManager::getInstance()->getTopView(), frame);
    frame = nullptr;
    wait(2.0);
    openArcade(1);
    chooseLevel(2);
    frame->incentive();
    game->removeObjectLayer();
    frame = nullptr;
    wait(3.0);
    EXPECT_EQ(game->getObjectLayers().size(), 3u) << "the field and the two machines";
}

TEST_F(Frame, HintsReachTheGameItHolds) {
    complete(2002);
    openArcade(2);
    chooseLevel(2);
    SecondGameLayer* maze = second();
    ASSERT_NE(maze, nullptr);
    ASSERT_TRUE(maze->isBoardLoaded());
    EXPECT_EQ(maze->getDarkTileCount(), 3);
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_TRUE(maze->isHintUsed());
    EXPECT_EQ(maze->getDarkTileCount(), 1);
}

// The test entry for other tests and scripts wins the level on screen, or level 1 when none was
// chosen, exactly as a won game does; a second call finds the result already taken.
struct WinEntry : ArcadeFixture, ::testing::WithParamInterface<std::tuple<int, int, const char*>> {};

TEST_P(WinEntry, WinsLikeAPlayerWithoutALevelChosen) {
    auto [type, condition, key] = GetParam();
    openArcade(type);
    EXPECT_TRUE(frame->winCurrentLevel());
    EXPECT_FALSE(frame->winCurrentLevel());
    EXPECT_TRUE(cleared(key));
    EXPECT_FALSE(isComplete(condition));
    wait(8.2);
    EXPECT_TRUE(isComplete(condition));
    ASSERT_EQ(game->getObjectLayers().size(), 1u) << "the frame and the machine are gone";
    EXPECT_NE(dynamic_cast<HomeLayer*>(game->getCurrentObjectLayer()), nullptr);
    EXPECT_EQ(effects(SoundManager::fileName::VENDING_MACHINE), 1u);
    frame = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Games, WinEntry,
                         ::testing::Values(std::make_tuple(1, 2003, "1_1"), std::make_tuple(2, 2004, "2_1")),
                         testnames::by([](const std::tuple<int, int, const char*>& c) {
                             return testnames::words("game", std::get<0>(c), "level", std::get<2>(c));
                         }));

TEST_F(Frame, TheTestEntryWinsTheLevelBeingPlayed) {
    complete(2002);
    openArcade(2);
    chooseLevel(3);
    ASSERT_TRUE(frame->winCurrentLevel());
    wait(8.2);
    EXPECT_TRUE(cleared("2_3"));
    EXPECT_FALSE(cleared("2_1"));
    EXPECT_TRUE(isComplete(2004));
    frame = nullptr;
}

}  // namespace
