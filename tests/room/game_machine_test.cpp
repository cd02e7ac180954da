// The arcade machine in the house: which coin unlocks which screen and so which game, the game
// won through the game frame, the prize it leaves in the outlet, and a replay that gives no
// second prize; the locked screens' blink, the slot's refusals, the tablet layout, and the
// display view that joins the screens to the games the other way round.
#include "HouseFixture.h"
#include "MiniGame/GameLayer.h"
#include "Room/GameDisplay.h"
#include "Room/GameMachine.h"
#include "Room/GameMachineView.h"
#include "Room/House.h"
#include "engine/ImageView.h"
#include "engine/Text.h"

using namespace room_test;

namespace {

struct Arcade : HouseFixture {
    /// Wins the level of the game frame on top through its test entry and waits until it and the
    /// panel beneath it have gone.
    void winGame() {
        auto* frame = dynamic_cast<GameLayer*>(top());
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->winCurrentLevel());
        driver.advanceSeconds(9);
    }
};

struct Coin {
    const char* name;
    int coin;
    const char* screen;
    const char* otherScreen;
    int game;
    int won;
    int prize;
    const char* prizeNode;
};

const Coin kCoins[] = {
    {"gold coin", 1004, "1", "2", 2, 2004, 1030, "item2"},
    {"silver coin", 1005, "2", "1", 1, 2003, 1016, "item1"},
};

TEST_F(Arcade, EachCoinOpensItsScreenItsGameAndItsPrizeOnce) {
    for (const Coin& c : kCoins) {
        newGame();
        backTo(1);
        open(House::create());
        tap("@view/game");
        ASSERT_EQ(topName(), "GameMachineView");
        ObjectLayer* machine = top();
        EXPECT_EQ(opacity("@view/1"), 204);
        EXPECT_EQ(opacity("@view/2"), 204);
        tap("@view/game");
        ASSERT_EQ(topName(), "GameMachine") << c.name;
        ObjectLayer* panel = top();
        tap("@view/coin");
        ASSERT_EQ(topName(), "GameCoinInsert") << c.name;
        engine::Audio::getInstance().clearCalls();
        use(c.coin, "@view/touch");
        clock();
        EXPECT_TRUE(used(c.coin)) << c.name << ": the coin goes at once";
        EXPECT_TRUE(blocked());
        EXPECT_TRUE(buttonsHidden());
        at(1.95);
        EXPECT_TRUE(effectTimes(SoundManager::fileName::INSERT_COIN).empty()) << c.name;
        at(2.05);
        EXPECT_EQ(effectTimes(SoundManager::fileName::INSERT_COIN).size(), 1u) << c.name;
        at(2.45);
        EXPECT_EQ(topName(), "GameCoinInsert");
        at(2.55);
        ASSERT_EQ(top(), panel) << c.name;
        EXPECT_EQ(opacity(std::string("@view/") + c.screen), 0) << c.name;
        EXPECT_EQ(opacity(std::string("@view/") + c.otherScreen), 204) << c.name;
        at(3.05);
        EXPECT_FALSE(blocked());

        int held = game->getItemListLayer()->getCurrentItemCount();
        for (int play = 0; play < 2; ++play) {
            engine::Audio::getInstance().clearCalls();
            tap(std::string("@view/") + c.screen);
            auto* frame = dynamic_cast<GameLayer*>(top());
            ASSERT_NE(frame, nullptr) << c.name;
            EXPECT_EQ(frame->getItemType(), c.game) << c.name;
            winGame();
            EXPECT_TRUE(isComplete(c.won)) << c.name;
            EXPECT_FALSE(isComplete(c.won == 2003 ? 2004 : 2003)) << c.name;
            ASSERT_EQ(top(), machine) << c.name << ": two views back";
            EXPECT_EQ(shows(machine, c.prizeNode), play == 0) << c.name << " play " << play;
            EXPECT_EQ(effects(SoundManager::fileName::VENDING_MACHINE), play == 0 ? 1u : 0u) << c.name;
            if (play == 0) {
                // With the prize waiting, the screens open the outlet.
                tap("@view/game");
                ASSERT_EQ(topName(), "GamePocket") << c.name;
                EXPECT_TRUE(visible(std::string("@view/") + c.prizeNode));
                EXPECT_FALSE(visible(std::string("@view/") + (c.prize == 1016 ? "item2" : "item1")));
                EXPECT_TRUE(take(std::string("@view/") + c.prizeNode, c.prize)) << c.name;
                goBack();
                EXPECT_FALSE(shows(machine, c.prizeNode));
            }
            tap("@view/game");
            ASSERT_EQ(topName(), "GameMachine") << c.name;
        }
        EXPECT_EQ(game->getItemListLayer()->getCurrentItemCount(), held + 1) << c.name << ": one prize";
    }
}

// Each locked screen blinks its own label three times (in over 0.1 s, out over 0.1 s), blocks
// input for 0.6 s and opens nothing; the other label stays dark. The front panel also hides the
// buttons, the display does not.
TEST_F(Arcade, ALockedScreenBlinksItsLabelAndOpensNothing) {
    struct Case {
        std::function<ObjectLayer*()> make;
        bool hidesButtons;
        const char* screen;
        const char* label;
        const char* other;
    };
    const Case cases[] = {
        {ObjectLayer::opens<GameMachine>(), true, "1", "label1", "label2"},
        {ObjectLayer::opens<GameMachine>(), true, "2", "label2", "label1"},
        {ObjectLayer::opens<GameDisplay>(), false, "1", "label1", "label2"},
        {ObjectLayer::opens<GameDisplay>(), false, "2", "label2", "label1"},
    };
    for (const Case& c : cases) {
        ObjectLayer* view = open(c.make());
        const std::string name = view->getTypeName() + " screen " + c.screen;
        SCOPED_TRACE(name);
        for (const char* label : {"label1", "label2"}) {
            auto* text = nodeAs<engine::Text>(view, label);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getString(), SentenceManager::getInstance()->getSentence(17));
            EXPECT_EQ(text->getOpacity(), 0);
        }
        tap(std::string("@view/") + c.screen);
        clock();
        EXPECT_EQ(top(), view);
        EXPECT_TRUE(blocked());
        EXPECT_EQ(buttonsHidden(), c.hidesButtons);
        // The blink has run a frame when the tap returns.
        const std::string label = std::string("@view/") + c.label;
        const std::string other = std::string("@view/") + c.other;
        std::vector<Look> looks;
        for (int blink = 0; blink < 3; ++blink) {
            double start = 0.2 * blink - 1.0 / 60;
            looks.push_back({start + 0.05, label, 128, 12});
            looks.push_back({start + 0.1, label, 255});
            looks.push_back({start + 0.15, label, 128, 12});
            looks.push_back({start + 0.2, label, 0});
        }
        for (double t : {0.1, 0.3, 0.5}) looks.push_back({t, other, 0});
        expectLooks(looks);
        at(0.65);
        EXPECT_EQ(opacity(label), 0);
        EXPECT_EQ(opacity(other), 0);
        EXPECT_FALSE(blocked());
        EXPECT_FALSE(buttonsHidden());
        EXPECT_EQ(top(), view);
        goBack();
    }
}

// The display joins screen "1" (gold coin) to the first game and screen "2" (silver) to the second.
TEST_F(Arcade, TheDisplayOpensTheGamesTheOtherWayRound) {
    markUsed(1004);
    ObjectLayer* display = open(GameDisplay::create());
    EXPECT_EQ(opacity("@view/1"), 0);
    EXPECT_EQ(opacity("@view/2"), 204);
    tap("@view/2");
    EXPECT_EQ(top(), display);
    driver.advanceSeconds(0.7);
    tap("@view/1");
    auto* frame = dynamic_cast<GameLayer*>(top());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getItemType(), 1);
    goBack();
    markUsed(1005);
    display->loadLayer();
    tap("@view/2");
    frame = dynamic_cast<GameLayer*>(top());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getItemType(), 2);
}

TEST_F(Arcade, TheSlotTakesOnlyACoin) {
    open(GameMachine::create());
    tap("@view/coin");
    ASSERT_EQ(topName(), "GameCoinInsert");
    tap("@view/touch");
    use(1021, "@view/touch");
    driver.advanceSeconds(3);
    EXPECT_EQ(topName(), "GameCoinInsert");
    EXPECT_FALSE(blocked());
    EXPECT_EQ(effects(SoundManager::fileName::INSERT_COIN), 0u);
    EXPECT_FALSE(used(1021));
    // A coin dropped on the slot goes in as well.
    hold(1005);
    ASSERT_TRUE(driver.drag("@items/#1005", "@view/touch"));
    driver.advanceSeconds(3.5);
    EXPECT_TRUE(used(1005));
    EXPECT_EQ(topName(), "GameMachine");
    EXPECT_EQ(opacity("@view/2"), 0);
}

TEST_F(Arcade, ThePocketIsReachedFromTheOutletAndShowsOnlyWonPrizes) {
    complete(2004);
    ObjectLayer* machine = open(GameMachineView::create());
    EXPECT_TRUE(shows(machine, "item2"));
    EXPECT_FALSE(shows(machine, "item1"));
    tap("@view/pocket");
    ASSERT_EQ(topName(), "GamePocket");
    EXPECT_TRUE(visible("@view/item2"));
    EXPECT_FALSE(visible("@view/item1"));
    tap("@view/item1");  // not there
    EXPECT_FALSE(got(1016));
}

TEST_F(Arcade, OnATabletTheMachineSitsHigherWithItsOwnBottomPicture) {
    host->frameOutHeight = 130;  // no filler pictures in the bars
    for (bool tablet : {false, true}) {
        host->tablet = tablet;
        ObjectLayer* machine = open(GameMachineView::create());
        auto* bottom = nodeAs<engine::ImageView>(machine, "object_bottom");
        ASSERT_NE(bottom, nullptr);
        EXPECT_FLOAT_EQ(machine->getPositionY(), tablet ? 20 : 0);
        EXPECT_EQ(bottom->getTextureFile(), tablet ? "GameMachineView 4.jpg" : "GameMachineView_foot.png");
        goBack();
    }
}

}  // namespace
