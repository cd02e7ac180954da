// The game scene: its start-up branches, the view stack, the buttons per view, the bars and the
// touch path, as a player meets them.
#include "ScreenFixture.h"
#include "Overlay/ItemListLayer.h"
#include "Room/HomeLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/Interface.h"
#include "Tutorial/Opening.h"
#include "Tutorial/TutorialRoom.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Text.h"
#include "../CaseName.h"

using namespace screen_test;

namespace {

using GameSceneStart = ScreenFixture;

// Runs the real game scene in simulated time and checks how it starts, stacks its views, shows its
// buttons and bars and routes touches. Conditions 2001 and 2009 choose the start: with neither
// done a dialog asks about the tutorial, with the first done the opening covers the field, and
// with both the bars and the music come in. Most later tests begin from settledGame(), which
// completes both and clears the recorded calls, and then push probe views that write into a
// journal. The helper returns the last dialog found among a screen's children, or null when there
// is none.
FrameLayer* dialogOn(engine::Node* screen) {
    auto dialogs = ScreenFixture::childrenOfType<FrameLayer>(screen);
    return dialogs.empty() ? nullptr : dialogs.back();
}

TEST_F(GameSceneStart, AFirstEntryAsksAboutTheTutorialOverAnEmptyStack) {
    // The services are fresh, so condition 2001 is still open, and that leads to the question
    // instead of the field.
    GameScene* game = startGame();
    EXPECT_TRUE(game->getObjectLayers().empty());
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(game->getFooter()->isVisible());
    EXPECT_EQ(DataManager::getInstance()->getMemoOpacity(), 178);
    // at() takes an absolute time, so the two looks bracket the delay: no dialog at 0.9 s, a
    // dialog at 1.05 s.
    at(0.9);
    EXPECT_EQ(dialogOn(game), nullptr);
    at(1.05);
    FrameLayer* dialog = dialogOn(game);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getFrameType(), FrameLayer::YES_NO);
    EXPECT_EQ(dialog->getMessageText()->getString(), "English play the tutorial?");
    // A touch with no view is neither routed nor counted.
    int before = game->getTouchCount();
    driver.tapAt(engine::Vec2(100, 500));
    // The stack is still empty while the question is open, so there is no view to receive the tap
    // and the count stays as it was.
    EXPECT_EQ(game->getTouchCount(), before);
}

// "No" and the dialog's close button both decline: the tutorial is marked done and the game
// enters again at the field, never left without a view.
struct TutorialDecline : ScreenFixture, ::testing::WithParamInterface<std::string> {};

TEST_P(TutorialDecline, SkipsTheTutorialAndEntersAgainAtTheField) {
    GameScene* game = startGame();
    // Late enough for the question, which appears between 0.9 and 1.05 s.
    at(1.1);
    FrameLayer* dialog = dialogOn(game);
    ASSERT_NE(dialog, nullptr);
    engine::Button* answer = GetParam() == "no" ? dialog->noButton : dialog->getCloseButton();
    ASSERT_NE(answer, nullptr);
    ASSERT_TRUE(answer->isVisible());
    ASSERT_TRUE(driver.tapNode(answer));
    EXPECT_TRUE(isComplete(2001));
    // Both answers play the "yes" sound here, even the close button, which has the "no" sound on a
    // dialog without callbacks.
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 1u);
    // Declining replaces the scene, so the scene service has to be asked again. The old pointer is
    // only compared from here on and must not be used to reach the scene.
    GameScene* next = SceneManager::getInstance()->getGameScene();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, game);
    ASSERT_EQ(next->getObjectLayers().size(), 1u);
    EXPECT_NE(dynamic_cast<HomeLayer*>(next->getCurrentObjectLayer()), nullptr);
}

// Each value becomes one run of the test, named after the answer itself.
INSTANTIATE_TEST_SUITE_P(Answers, TutorialDecline, ::testing::Values("no", "close"),
                         testnames::by([](const std::string& answer) { return answer; }));

TEST_F(GameSceneStart, YesDipsToBlackAndStartsTheTutorialRoom) {
    // Stored before the scene is built, so the scene starts with 40 touches. The checks at the end
    // can then tell a real reset from counters that were zero all along.
    DataManager::getInstance()->saveTouchCount(40);
    DataManager::getInstance()->saveTime(300);
    GameScene* game = startGame();
    EXPECT_EQ(game->getTouchCount(), 40);
    at(1.1);
    FrameLayer* dialog = dialogOn(game);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(driver.tapNode(dialog->yesButton));
    // Nothing is pushed at the moment of the tap: the tutorial room has to wait until the screen
    // is dark.
    EXPECT_TRUE(game->getObjectLayers().empty());
    driver.advanceSeconds(1.6);  // the callback runs in the dark at 1.5 s
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_NE(dynamic_cast<TutorialRoom*>(game->getCurrentObjectLayer()), nullptr);
    EXPECT_EQ(dialogOn(game), nullptr);
    // The tutorial hands out item 1098 at its start, and it is the only one in the bar.
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1098)->isGet());
    EXPECT_EQ(game->getItemListLayer()->getCurrentItemCount(), 1);
    EXPECT_FALSE(game->getLeftButton()->isVisible());
    EXPECT_FALSE(game->getRightButton()->isVisible());
    EXPECT_FALSE(game->getItemListLayer()->getMenuButton()->isVisible());
    driver.advanceSeconds(2);  // the dip is over and the bars stay
    EXPECT_TRUE(game->getHeader()->isVisible());
    EXPECT_TRUE(game->getFooter()->isVisible());
    // The new game's zeroed counters are not undone by this scene's next save.
    EXPECT_EQ(game->getTouchCount(), 0);
    // Writes the scene's own counters back to the store. Had the scene still held the 40 touches,
    // this call would bring them back.
    game->save();
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
}

TEST_F(GameSceneStart, AfterTheTutorialTheOpeningIsPushedOverTheFieldAndTheBarsStayHidden) {
    // Only the first condition is done; 2009 stays open, and that is what calls up the opening.
    complete(2001);
    GameScene* game = startGame();
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_NE(dynamic_cast<HomeLayer*>(game->getCurrentObjectLayer()), nullptr);
    // The field stands alone at 0.05 s and has the opening over it by 0.15 s.
    at(0.05);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    at(0.15);
    ASSERT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_NE(dynamic_cast<Opening*>(game->getCurrentObjectLayer()), nullptr);
    EXPECT_FALSE(game->getObjectLayers().at(0)->isVisible());
    // Past the moment when the bars would appear with the opening done, between 1.9 and 2.05 s, so
    // their absence here is due to the opening and not to an early look.
    at(2.1);
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(game->getFooter()->isVisible());
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 0u);  // neither the field nor the opening
    EXPECT_FALSE(engine::Audio::getInstance().isMusicPlaying());
}

TEST_F(GameSceneStart, WithTheOpeningDoneTheBarsAndTheMusicComeAfterTwoSeconds) {
    complete(2001);
    complete(2009);
    GameScene* game = startGame();
    at(0.5);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    at(1.9);
    EXPECT_FALSE(game->getHeader()->isVisible());
    at(2.05);
    EXPECT_TRUE(game->getHeader()->isVisible());
    EXPECT_TRUE(game->getFooter()->isVisible());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
    ASSERT_FALSE(engine::Audio::getInstance().calls().empty());
    bool music = false;
    // The whole list is searched because the music call need not be the first or the last one
    // recorded.
    for (const engine::AudioCall& call : engine::Audio::getInstance().calls())
        music = music || (call.op == "playMusic" && call.file == SoundManager::fileName::BGM_GAME);
    EXPECT_TRUE(music);
    EXPECT_GE(host->count("hideFooterBanner"), 1u);  // the banners are asked for (and kept hidden)
}

TEST_F(GameSceneStart, AFinishedRewardVideoIsCollectedOnceByThePoll) {
    GameScene* game = settledGame();
    ASSERT_NE(game, nullptr);
    // Stands for a video that has just ended. The scene is not told; it has to find the flag by
    // asking the host.
    host->rewardedVideoFinished = true;
    driver.advanceSeconds(0.6);
    EXPECT_FALSE(host->rewardedVideoFinished);
    EXPECT_EQ(host->count("setRewardedVideoAdFlg"), 1u);
    // Leaves time for further polls. The flag is already down, so they must not collect the same
    // video again.
    driver.advanceSeconds(1.0);
    EXPECT_EQ(host->count("setRewardedVideoAdFlg"), 1u);
}

// The view stack

struct ViewStack : ScreenFixture {
    GameScene* game = nullptr;
    // All probes of a test can write here, so the order of events across different views can be
    // compared.
    std::vector<std::string> journal;
    void SetUp() override {
        ScreenFixture::SetUp();
        // Also clears the recorded audio, so the sounds counted in these tests are their own and
        // not those of the start-up.
        game = settledGame();
        ASSERT_NE(game, nullptr);
    }
};

TEST_F(ViewStack, APushHidesTheViewBelowAndPlaysTheSwitchSound) {
    ProbeView* a = ProbeView::make(&journal, "a");
    game->addObjectLayer(a);
    EXPECT_EQ(game->getCurrentObjectLayer(), a);
    EXPECT_EQ(a->getParent(), game->getLayerNode());
    // Index 0 is the bottom of the stack, here the field; the newest view is at the end.
    EXPECT_FALSE(game->getObjectLayers().at(0)->isVisible());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 1u);
    // With the bars hidden through the game flags the push is silent.
    GameManager::getInstance()->hiddenButtons();
    game->addObjectLayer(ProbeView::make(&journal, "b"));
    // Still the one effect of the first push, since the effects are counted from the start of the
    // test.
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 1u);
}

TEST_F(ViewStack, ANullViewIsNeverPushed) {
    size_t before = game->getObjectLayers().size();
    game->addObjectLayer(nullptr);
    // The static way to push a view has to refuse null just as the scene's own method does.
    ObjectLayer::showNextLayer(nullptr);
    EXPECT_EQ(game->getObjectLayers().size(), before);
    game->addObjectLayer(game->getCurrentObjectLayer());  // nor one that is on screen already
    EXPECT_EQ(game->getObjectLayers().size(), before);
    // A refused push is not silent: it leaves a line in the log.
    EXPECT_TRUE(driver.log().contains("no view"));
}

TEST_F(ViewStack, APopRefreshesTheViewBelowBeforeTheTopCloses) {
    ProbeView* a = ProbeView::make(&journal, "a");
    ProbeView* b = ProbeView::make(&journal, "b");
    game->addObjectLayer(a);
    game->addObjectLayer(b);
    EXPECT_FALSE(a->isVisible());
    // Counting touches can never give -1, so finding the scene's own count in the store afterwards
    // shows that the pop wrote it.
    DataManager::getInstance()->saveTouchCount(-1);
    game->removeObjectLayer();
    // The lower view is loaded before the top one closes, so it is up to date when it comes into
    // sight.
    ASSERT_EQ(journal, (std::vector<std::string>{"load a", "close b"}));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(game->getCurrentObjectLayer(), a);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), game->getTouchCount());  // saved on the pop
    // "a" still lies over the field, so there is still something to go back to.
    EXPECT_TRUE(game->getBackButton()->isVisible());
}

TEST_F(ViewStack, TheBottomViewIsNeverPopped) {
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    ObjectLayer* field = game->getCurrentObjectLayer();
    game->removeObjectLayer();
    // Asking for more views than there are must not take the field either.
    game->removeObjectLayer(3);
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_EQ(game->getCurrentObjectLayer(), field);
}

TEST_F(ViewStack, PoppingSeveralAtOnceWorksForViewsThatCloseAtOnce) {
    ProbeView* a = ProbeView::make(&journal, "a");
    game->addObjectLayer(a);
    game->addObjectLayer(ProbeView::make(&journal, "b"));
    game->addObjectLayer(ProbeView::make(&journal, "c"));
    // The stack is the field, a, b and c; taking two off leaves the field and a.
    game->removeObjectLayer(2);
    ASSERT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_EQ(game->getCurrentObjectLayer(), a);
    // Two are asked for but only one lies above the field, so the pop stops after a.
    game->removeObjectLayer(2);
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_NE(dynamic_cast<HomeLayer*>(game->getCurrentObjectLayer()), nullptr);
}

TEST_F(ViewStack, AViewThatIsClosingIgnoresASecondClose) {
    ProbeView* a = ProbeView::make(&journal, "a");
    ProbeView* b = ProbeView::make(&journal, "b");
    // The probe keeps the callback it gets, so b stays on the stack as if its closing animation
    // were still running.
    b->deferClose = true;
    game->addObjectLayer(a);
    game->addObjectLayer(b);
    game->removeObjectLayer();
    game->removeObjectLayer();  // a second back press during b's closing animation
    game->removeObjectLayer(2);
    EXPECT_EQ(b->closes, 1);
    EXPECT_EQ(a->closes, 0);
    // The field, a and b are all still there, because a view leaves the stack only when its close
    // calls back.
    ASSERT_EQ(game->getObjectLayers().size(), 3u);
    // Completes the one accepted pop. The two refused ones were not put aside for later, or a
    // would go as well.
    b->finishClose();
    ASSERT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_EQ(game->getCurrentObjectLayer(), a);
    EXPECT_TRUE(a->isVisible());
}

TEST_F(ViewStack, TheBackButtonPopsWithTheSwitchSound) {
    ProbeView* a = ProbeView::make(&journal, "a");
    game->addObjectLayer(a);
    // Drops the sound of the push, so the single effect counted below belongs to the pop.
    engine::Audio::getInstance().clearCalls();
    ASSERT_TRUE(game->getBackButton()->isVisible());
    ASSERT_TRUE(driver.tapNode(game->getBackButton()));
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 1u);
    // Back at the field there is nothing to return to, so the arrows take the place of the back
    // button.
    EXPECT_FALSE(game->getBackButton()->isVisible());
    EXPECT_TRUE(game->getLeftButton()->isVisible());
}

TEST_F(ViewStack, LoadObjectLayersRefreshesTheVisibleViews) {
    ProbeView* a = ProbeView::make(&journal, "a");
    ProbeView* b = ProbeView::make(&journal, "b");
    game->addObjectLayer(a);
    game->addObjectLayer(b);
    game->loadObjectLayers();
    // "a" is covered by b and therefore hidden, so the refresh passes it by. It is loaded when a
    // pop uncovers it.
    EXPECT_EQ(a->loads, 0);
    EXPECT_EQ(b->loads, 1);
}

// Buttons per view

struct ButtonRow {
    const char* name;
    bool tutorialDone;
    int view;  // 0 field, 1 tutorial room, 2 another view
    // Read only for the tutorial room; the other rows leave it at 0.
    int direction;
    // Goes into the static TutorialSentence::count, the tutorial's step. In the room facing front,
    // step 2 brings out the right arrow and step 1 shows no button at all.
    int sentenceCount;
    bool left, right, back;
};

TEST_F(ScreenFixture, TheButtonsFollowTheTopViewAndTheTutorial) {
    // The tutorial rows first: completing condition 2001 cannot be undone.
    const ButtonRow rows[] = {
        {"room facing right", false, 1, ObjectLayer::RIGHT, 0, true, false, false},
        {"room facing front, step 2", false, 1, ObjectLayer::FRONT, 2, false, true, false},
        {"room facing front, step 1", false, 1, ObjectLayer::FRONT, 1, false, false, false},
        {"view during the tutorial", false, 2, 0, 5, false, false, true},
        {"field during the tutorial", false, 0, 0, 5, false, false, true},
        {"field", true, 0, 0, 0, true, true, false},
        {"zoomed view", true, 2, 0, 0, false, false, true},
    };
    GameScene* game = startGame();
    for (const ButtonRow& row : rows) {
        // From this row on the tutorial stays done for the rest of the table, so a new tutorial
        // row has to go above the first "true".
        if (row.tutorialDone) complete(2001);
        TutorialSentence::count = row.sentenceCount;
        ObjectLayer* view = nullptr;
        if (row.view == 0) view = HomeLayer::create();
        if (row.view == 1) {
            TutorialRoom* room = TutorialRoom::create();
            game->addObjectLayer(room);
            // A room that is not turned keeps the front direction it starts with.
            if (row.direction == ObjectLayer::RIGHT) room->switchThePoint(ObjectLayer::RIGHT);
            view = room;
        }
        if (row.view == 2) view = ProbeView::make();
        // The buttons are chosen from the view passed in, so the field and the probe need not be
        // on the stack.
        game->setBtnVisble(view);
        EXPECT_EQ(game->getLeftButton()->isVisible(), row.left) << row.name;
        EXPECT_EQ(game->getRightButton()->isVisible(), row.right) << row.name;
        EXPECT_EQ(game->getBackButton()->isVisible(), row.back) << row.name;
    }
}

TEST_F(ScreenFixture, ThePushedTutorialRoomTurnsWithItsArrows) {
    GameScene* game = startGame();  // tutorial open
    at(1.1);
    ASSERT_NE(dialogOn(game), nullptr);
    // An open dialog swallows the touches below it, so it has to go before the arrows can be
    // tapped.
    dialogOn(game)->close();
    // Called directly, which skips the question and the dip to black that a player goes through
    // first.
    game->setupTutorial();
    game->showButtons();
    auto* room = dynamic_cast<TutorialRoom*>(game->getCurrentObjectLayer());
    ASSERT_NE(room, nullptr);
    // At this step the room facing front offers the right arrow, which the first tap needs.
    TutorialSentence::count = 2;
    game->setBtnVisble(room);
    engine::Audio::getInstance().clearCalls();
    ASSERT_TRUE(game->getRightButton()->isVisible());
    ASSERT_TRUE(driver.tapNode(game->getRightButton()));
    EXPECT_EQ(room->getCurrentDirection(), ObjectLayer::RIGHT);
    EXPECT_TRUE(game->getLeftButton()->isVisible());
    EXPECT_FALSE(game->getRightButton()->isVisible());
    // Keeps the two turns apart, so the second tap does not fall into the first turn.
    driver.advanceSeconds(0.6);
    ASSERT_TRUE(driver.tapNode(game->getLeftButton()));
    EXPECT_EQ(room->getCurrentDirection(), ObjectLayer::FRONT);
    EXPECT_FALSE(game->getLeftButton()->isVisible());  // the tutorial is still on
    EXPECT_TRUE(game->getRightButton()->isVisible());
    // One sound for each of the two turns.
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 2u);
}

TEST_F(ScreenFixture, TheFieldTurnsThroughItsFourDirectionsWithTheArrows) {
    GameScene* game = settledGame();
    auto* field = dynamic_cast<HomeLayer*>(game->getCurrentObjectLayer());
    ASSERT_NE(field, nullptr);
    // The order met when turning right from the front. The fourth turn comes back to the front,
    // which closes the circle.
    const ObjectLayer::Direction rightwards[] = {ObjectLayer::RIGHT, ObjectLayer::BACK, ObjectLayer::LEFT,
                                                 ObjectLayer::FRONT};
    for (ObjectLayer::Direction d : rightwards) {
        ASSERT_TRUE(driver.tapNode(game->getRightButton()));
        EXPECT_EQ(field->getCurrentDirection(), d);
        EXPECT_TRUE(game->getLeftButton()->isVisible());
        EXPECT_TRUE(game->getRightButton()->isVisible());
        driver.advanceSeconds(0.55);
        // The direction's value is also the index of its panel in the list. After the 0.55 s wait
        // exactly that panel may be visible.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(field->getDirectionList().at(i)->isVisible(), static_cast<int>(i) == d) << i;
    }
    ASSERT_TRUE(driver.tapNode(game->getLeftButton()));
    // One step left from the front wraps round to LEFT, the reverse of the last step to the right.
    EXPECT_EQ(field->getCurrentDirection(), ObjectLayer::LEFT);
    // Four turns to the right and one to the left.
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 5u);
    EXPECT_FALSE(game->getBackButton()->isVisible());
}

TEST_F(ScreenFixture, TheThreeFlagFormSetsTheButtonsDirectly) {
    GameScene* game = settledGame();
    // The flags are left, right and back. The right arrow together with the back button is a mix
    // that no row of the table above gives, so it can only come from the flags.
    game->setBtnVisble(false, true, true);
    EXPECT_FALSE(game->getLeftButton()->isVisible());
    EXPECT_TRUE(game->getRightButton()->isVisible());
    EXPECT_TRUE(game->getBackButton()->isVisible());
}

// Bars

struct BarCase {
    const char* name;
    // The two host settings of the row; the values after them are what the scene must make of
    // them.
    float frameOut;
    bool tablet;
    float footerY, headerY, scale;
};

TEST_F(ScreenFixture, TheBarsAndButtonsFitTheFrameOutHeight) {
    // In each row the footer's and the header's heights add up to 1385, so the bars move by the
    // same amount in opposite directions: 100 + 1285 on the phone with 200, and -50 + 1435 on the
    // tablet. The buttons keep their full size until the last but one row, where they shrink to
    // 985 / 1136, about 0.87; 985 is 1385 less twice the 200.
    const BarCase cases[] = {
        {"phone, 0", 0, false, -23, 1408, 1.0f},
        {"phone, 100", 100, false, 0, 1385, 1.0f},
        {"tablet, 50", 50, true, -50, 1435, 1.0f},
        {"phone, 200", 200, false, 100, 1285, 985.0f / 1136.0f},
        {"phone, 79.5 (k truncated to -2)", 79.5f, false, -22.5f, 1407.5f, 1.0f},
    };
    complete(2001);
    complete(2009);
    for (const BarCase& c : cases) {
        // Both settings come before startGame(), because the places are read right after the scene
        // is built, and each row therefore needs a new scene.
        host->frameOutHeight = c.frameOut;
        host->tablet = c.tablet;
        GameScene* game = startGame();
        EXPECT_FLOAT_EQ(game->getFooter()->getPositionY(), c.footerY) << c.name;
        EXPECT_FLOAT_EQ(game->getHeader()->getPositionY(), c.headerY) << c.name;
        EXPECT_FLOAT_EQ(game->getBackButton()->getScaleX(), c.scale) << c.name;
        EXPECT_FLOAT_EQ(game->getLeftButton()->getScaleY(), c.scale) << c.name;
        EXPECT_FLOAT_EQ(game->getRightButton()->getScaleX(), c.scale) << c.name;
        // This button is flipped vertically, so its y scale stays negative and only its size
        // follows the frame.
        EXPECT_FLOAT_EQ(game->getRightButton()->getScaleY(), -c.scale) << c.name;
    }
}

TEST_F(ScreenFixture, TheTouchBlockSwapsTheBackButtonForTheBlockPanel) {
    GameScene* game = settledGame();
    std::vector<std::string> journal;
    ProbeView* view = ProbeView::make(&journal);
    engine::Button* target = engine::Button::create();
    target->setContentSize(engine::Size(100, 100));
    // The middle of the probe's 640 by 736 box.
    target->setPosition(320, 368);
    int taps = 0;
    BaseLayer::setWidgetEvent(target, [&taps] { ++taps; });
    view->addChild(target);
    game->addObjectLayer(view);
    // Turns the back button off and the block panel on in one step. The panel then takes the tap
    // meant for the target, although the target itself is unchanged.
    GameManager::getInstance()->setGameSceneTouchEnabled(false);
    EXPECT_FALSE(game->getBackButton()->isTouchEnabled());
    EXPECT_TRUE(game->getBlockPanel()->isTouchEnabled());
    driver.tapNode(target);
    EXPECT_EQ(taps, 0);
    GameManager::getInstance()->setGameSceneTouchEnabled(true);
    driver.tapNode(target);
    // The earlier tap was lost, not held back, so the count is 1 and not 2.
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(game->getBackButton()->isTouchEnabled());
}

TEST_F(ScreenFixture, ParticlesAndAdsFollowTheirCalls) {
    GameScene* game = settledGame();
    // The particle node hangs on the scene's first child under the name "1", not on the scene
    // directly.
    engine::Node* p1 = game->getChildren().at(0)->getChildByName("1");
    ASSERT_NE(p1, nullptr);
    game->showParticle();
    EXPECT_TRUE(p1->isVisible());
    game->hiddenParticle();
    EXPECT_FALSE(p1->isVisible());
    // The first flag is for the header, the second for the footer.
    game->setVisibleAds(true, false);
    EXPECT_TRUE(game->getHeader()->isVisible());
    EXPECT_FALSE(game->getFooter()->isVisible());
}

// The touch path

struct TouchPath : ScreenFixture {
    GameScene* game = nullptr;
    ProbeView* view = nullptr;
    engine::Button* target = nullptr;
    std::vector<std::string> journal;
    void SetUp() override {
        ScreenFixture::SetUp();
        // Leaves the field at the bottom with the touch count and the recorded calls settled. The
        // probe pushed at the end then becomes the view that hears the touches.
        game = settledGame();
        view = ProbeView::make(&journal);
        target = engine::Button::create();
        target->setContentSize(engine::Size(100, 100));
        target->setPosition(320, 368);
        // The widget writes into the same journal as the view, so one list shows in which order
        // the scene's routing and the callback ran.
        BaseLayer::setWidgetEvent(target, [this] { journal.push_back("tap"); });
        view->addChild(target);
        game->addObjectLayer(view);
    }
};

TEST_F(TouchPath, TheSceneHearsATapBeforeTheWidgetWhoseCallbackRunsOnLift) {
    int before = game->getTouchCount();
    engine::Vec2 centre = engine::testing::Driver::worldCentre(target);
    driver.touchDown(centre);
    driver.advanceFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"touch"}));
    // The touch is counted when it goes down, before the lift.
    EXPECT_EQ(game->getTouchCount(), before + 1);
    EXPECT_EQ(GameManager::getInstance()->getLastTouchPoint(), centre);
    // The view's own point is the screen point with y lowered by 200: a touch at (320, 500) is
    // (320, 300) to the view.
    EXPECT_EQ(view->getTouchPoint(), engine::Vec2(centre.x, centre.y - 200));
    EXPECT_EQ(game->getTouchStart(), centre);
    driver.touchUp(centre);
    driver.advanceFrames(1);
    // The view hears the end of the touch before the button's callback runs, so a callback can
    // rely on the view's touch being over.
    EXPECT_EQ(journal, (std::vector<std::string>{"touch", "touchEnded", "tap"}));
    // (0, 0) means that no touch is under way.
    EXPECT_EQ(game->getTouchStart(), engine::Vec2(0, 0));
}

TEST_F(TouchPath, ABlockTakesTheTouchFirst) {
    int before = game->getTouchCount();
    // The block lasts half a second. A tap in that time reaches neither the view nor the counter.
    view->touchBlock(0.5f);
    driver.tapNode(target);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(game->getTouchCount(), before);
    // Long enough for the block to run out, after which the same tap takes its full path again.
    driver.advanceSeconds(0.6);
    driver.tapNode(target);
    EXPECT_EQ(journal, (std::vector<std::string>{"touch", "touchEnded", "tap"}));
}

TEST_F(TouchPath, TouchesUnderTheMenuOrTutorialReachTheViewUncounted) {
    int before = game->getTouchCount();
    GameManager::getInstance()->setMenuLayerFlg(true);
    driver.tapAt(engine::Vec2(100, 500));
    // Each flag is cleared before the next one is set, so each has to stop the counting by itself.
    GameManager::getInstance()->setMenuLayerFlg(false);
    GameManager::getInstance()->setTutorialFlg(true);
    driver.tapAt(engine::Vec2(100, 500));
    GameManager::getInstance()->setTutorialFlg(false);
    EXPECT_EQ(game->getTouchCount(), before);
    EXPECT_EQ(journal, (std::vector<std::string>{"touch", "touchEnded", "touch", "touchEnded"}));
    // With both flags down the same tap counts again, which shows that the flags and not the place
    // kept the count still.
    driver.tapAt(engine::Vec2(100, 500));
    EXPECT_EQ(game->getTouchCount(), before + 1);
}

TEST_F(TouchPath, ACancelledTouchReachesNoView) {
    driver.touchDown(engine::Vec2(100, 500));
    driver.advanceFrames(1);
    // The cancel comes from another point than the touch, and the journal must still hold only the
    // first "touch", without a "touchEnded".
    driver.touchCancel(engine::Vec2(120, 520));
    driver.advanceFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"touch"}));
    // The scene's own cancel hook keeps the point and ends the touch, still without the view.
    game->touchCancelled(engine::Vec2(130, 530));
    EXPECT_EQ(game->getTouchStart(), engine::Vec2(0, 0));
    // The last point moves to where the touch was cancelled, while the start point is cleared.
    EXPECT_EQ(GameManager::getInstance()->getLastTouchPoint(), engine::Vec2(130, 530));
    EXPECT_EQ(journal, (std::vector<std::string>{"touch"}));
}

struct SwipeCase {
    const char* name;
    float fromX, toX, y;
    // Put into the bar's touchInProgress before the swipe, so that dragging an item is not taken
    // for a swipe.
    bool dragging;
    bool opens;
};

TEST_F(TouchPath, ALeftwardSwipeFromTheRightEdgeOpensTheMemo) {
    // The first row moves 50 to the left from x 620 and opens the memo. Each other row changes one
    // thing: a start at 590, only 30 of travel, a height of 1300, or a touched slot. The limits
    // thus lie between 590 and 620 for the start, between 30 and 50 for the distance and between
    // 700 and 1300 for the height.
    const SwipeCase cases[] = {
        {"from 620 to 570", 620, 570, 700, false, true},
        {"from 590", 590, 540, 700, false, false},
        {"too short", 620, 590, 700, false, false},
        {"above the limit", 620, 570, 1300, false, false},
        {"while a slot of the bar is touched", 620, 570, 700, true, false},
    };
    // With the memo enabled, a row that does not open it fails to do so because of the swipe
    // itself.
    MemoManager::getInstance()->enabled = true;
    for (const SwipeCase& c : cases) {
        // An earlier row may have left its memo open, and the next row would then find it without
        // any swipe.
        if (engine::Node* memo = game->getChildByName("MemoLayer")) memo->removeFromParent();
        driver.advanceFrames(1);
        game->getItemListLayer()->touchInProgress = c.dragging;
        driver.dragPoints(engine::Vec2(c.fromX, c.y), engine::Vec2(c.toX, c.y));
        driver.advanceFrames(1);
        engine::Node* memo = game->getChildByName("MemoLayer");
        // The layer may be there and yet hidden, so being found is not enough to count as open.
        EXPECT_EQ(memo != nullptr && memo->isVisible(), c.opens) << c.name;
    }
}

TEST(InterfaceLayer, WithoutAScreenTouchesPassThroughUntouched) {
    // A plain test without the fixture: it has its own driver and needs no services, host or
    // fixture tables.
    engine::testing::Driver driver;
    engine::Scene* scene = engine::Scene::create();
    Interface* layer = Interface::create();
    scene->addChild(layer);
    engine::Button* button = engine::Button::create();
    button->setContentSize(engine::Size(100, 100));
    button->setPosition(320, 692);
    int taps = 0;
    // Listens to the widget directly instead of through setWidgetEvent, so only the engine's own
    // ENDED event is counted here.
    button->addTouchEventListener([&taps](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) ++taps;
    });
    scene->addChild(button);
    driver.runScene(scene);
    // No screen is set on the interface layer yet, so it has nobody to report to and must still
    // let the tap through.
    driver.tapNode(button);
    EXPECT_EQ(taps, 1);

    struct Recorder : Tessel::Scene {
        std::vector<std::string> calls;
        void touch(const engine::Vec2&) override { calls.push_back("touch"); }
        void touchMoved(const engine::Vec2&) override { calls.push_back("moved"); }
        void touchEnded(const engine::Vec2&) override { calls.push_back("ended"); }
        void touchCancelled(const engine::Vec2&) override { calls.push_back("cancelled"); }
    };
    auto* recorder = engine::createAutoreleased<Recorder>();
    // The recorder is autoreleased and never joins a scene tree, so this reference is what keeps
    // it alive while the driver runs frames.
    recorder->retain();
    layer->setScene(recorder);
    // The button was added after the layer. The high order brings the layer in front of it, so the
    // next check shows that it listens without swallowing.
    layer->setGlobalZOrder(255);
    // Both ends of the drag lie on the 100 by 100 button at (320, 692), so the lift counts as a
    // second tap.
    driver.dragPoints(engine::Vec2(320, 692), engine::Vec2(330, 700), 2);
    EXPECT_EQ(taps, 2);  // the button still reacts under the interface layer
    // At least a begin, a move and an end. The number of moves is left open, and only the first
    // and the last call are fixed.
    ASSERT_GE(recorder->calls.size(), 3u);
    EXPECT_EQ(recorder->calls.front(), "touch");
    EXPECT_EQ(recorder->calls.back(), "ended");
    recorder->calls.clear();
    driver.touchDown(engine::Vec2(10, 10));
    driver.advanceFrames(1);
    driver.touchCancel(engine::Vec2(10, 10));
    driver.advanceFrames(1);
    // The recorder would note "cancelled" if it were told, so the single "touch" shows that the
    // layer keeps a cancel to itself.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"touch"}));
    // The layer lets go of the recorder before its reference is released, so it is not left
    // pointing at an object that may be gone.
    layer->setScene(nullptr);
    recorder->release();
}

}  // namespace
