// The drawers under the bed and the two locks of the top drawer: which lock a tap asks for in
// each state of the story, how a drawer opens and closes and what it holds, how each lock steps,
// when it takes its answer and how the drawer then opens by itself, and drawer files whose tags
// could reach the wrong node.
#include <filesystem>
#include "HouseFixture.h"
#include "Common/LockAnswers.h"
#include "Room/BedDrawer.h"
#include "Room/BedDrawerInputTop.h"
#include "Room/BedDrawerInputTop2.h"
#include "Room/BedDrawerView.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

using namespace room_test;

namespace {

const std::string kTop = "@view/#1";
const std::string kBottom = "@view/#2";

struct Drawers : HouseFixture {
    /// The drawers' contents shown now, by name.
    static std::string lying(ObjectLayer* view) { return shownOf(view, {"item1", "item1_2", "item2", "item2_2"}); }
    /// The open drawers: "1" (top), "2" (bottom), "1 2" or "".
    static std::string openDrawers(ObjectLayer* view) { return shownOf(view, {"1", "2"}); }
    /// A tap on the drawers' panel where no drawer and no item lies.
    void tapAtPanel() {
        driver.tapAt(engine::Vec2(20, 900));
    }
    engine::Button* control(int i) { return dynamic_cast<engine::Button*>(find("@view/" + std::to_string(i + 1))); }
};

TEST_F(Drawers, ATapOnTheTopDrawerAsksForTheLockInForce) {
    struct Case {
        std::vector<int> done;
        const char* opens;  // the lock, or "" when the drawer opens
    };
    // The story never reaches the second run without the first lock; the rule tests the second
    // lock first all the same.
    const Case cases[] = {
        {{}, "BedDrawerInputTop"},
        {{2002}, "BedDrawerInputTop2"},
        {{2010, 2012}, ""},
        {{2010, 2012, 2002}, "BedDrawerInputTop2"},
        {{2010, 2012, 2002, 2101, 2102}, ""},
        {{2002, 2101, 2102}, "BedDrawerInputTop"},
    };
    for (const Case& c : cases) {
        newGame();
        for (int id : c.done) complete(id);
        ObjectLayer* view = open(BedDrawer::create());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(openDrawers(view), "");
        tap(kTop);
        std::string which = ::testing::PrintToString(c.done);
        if (*c.opens) {
            EXPECT_EQ(topName(), c.opens) << which;
            EXPECT_EQ(openDrawers(view), "") << which;
        } else {
            EXPECT_EQ(topName(), "BedDrawer") << which;
            EXPECT_EQ(openDrawers(view), "1") << which;
        }
        // The bottom drawer has no lock.
        backTo(2);
        if (openDrawers(view) == "1") tap(kTop);
        tap(kBottom);
        EXPECT_EQ(topName(), "BedDrawer") << which;
        EXPECT_EQ(openDrawers(view), "2") << which;
        backTo(1);
    }
}

TEST_F(Drawers, AnOpenDrawerShowsWhatItStillHoldsAndAnyTapOnADrawerClosesIt) {
    complete(2010);
    complete(2012);
    for (bool secondRun : {false, true}) {
        newGame();
        complete(2010);
        complete(2012);
        if (secondRun) {
            complete(2002);
            complete(2101);
            complete(2102);
        }
        ObjectLayer* view = open(BedDrawer::create());
        EXPECT_EQ(lying(view), "");
        tap(kTop);
        EXPECT_EQ(effects(SoundManager::fileName::DRAWER_OPEN), 1u);
        EXPECT_EQ(lying(view), secondRun ? "item1 item1_2" : "item1");
        // With a drawer open, a tap on the other drawer only closes it.
        tap(kBottom);
        EXPECT_EQ(openDrawers(view), "");
        EXPECT_EQ(lying(view), "");
        EXPECT_EQ(effects(SoundManager::fileName::DOOR_CLOSE_LIGHT), 1u);
        tap(kBottom);
        EXPECT_EQ(openDrawers(view), "2");
        EXPECT_EQ(lying(view), secondRun ? "item2 item2_2" : "item2");
        EXPECT_TRUE(take("@view/item2", 1012));
        // A tap on the empty panel closes the open drawer; with none open it does nothing.
        tapAtPanel();
        EXPECT_EQ(openDrawers(view), "");
        EXPECT_EQ(effects(SoundManager::fileName::DOOR_CLOSE_LIGHT), 2u);
        tapAtPanel();
        EXPECT_EQ(effects(SoundManager::fileName::DOOR_CLOSE_LIGHT), 2u);
        EXPECT_EQ(effects(SoundManager::fileName::DRAWER_OPEN), 2u);
        tap(kBottom);
        EXPECT_EQ(lying(view), secondRun ? "item2_2" : "") << "what was taken stays taken";
        backTo(1);
        engine::Audio::getInstance().clearCalls();
    }
}

TEST_F(Drawers, TheBarsFlipAndTheDigitsCountRound) {
    open(BedDrawerInputTop::create());
    ASSERT_EQ(topName(), "BedDrawerInputTop");
    for (int expected : {2, 1, 2}) {
        tap("@view/3");
        EXPECT_EQ(BedDrawerInputTop::currentBarList[2], expected);
        EXPECT_EQ(shows(control(2), "1"), expected == 1);
        EXPECT_EQ(shows(control(2), "2"), expected == 2);
    }
    EXPECT_EQ(BedDrawerInputTop::currentBarList, (std::vector<int>{1, 1, 2, 1, 1}));
    goBack();

    open(BedDrawerInputTop2::create());
    ASSERT_EQ(topName(), "BedDrawerInputTop2");
    EXPECT_EQ(control(4)->getTitleText(), "0");
    for (int step = 1; step <= 10; ++step) {
        tap("@view/5");
        EXPECT_EQ(control(4)->getTitleText(), std::to_string(step % 10));
        EXPECT_EQ(BedDrawerInputTop2::currentPasswords[4], step % 10);
    }
    EXPECT_EQ(effects(SoundManager::fileName::VANITY_BTN), 13u);
}

TEST_F(Drawers, EntriesLastAcrossOpeningsAndBothResetsPutThemBack) {
    for (int reset = 0; reset < 2; ++reset) {
        open(BedDrawerInputTop::create());
        tap("@view/1");
        goBack();
        open(BedDrawerInputTop2::create());
        tap("@view/2");
        tap("@view/2");
        goBack();
        open(BedDrawerInputTop::create());
        EXPECT_TRUE(shows(control(0), "2"));
        goBack();
        open(BedDrawerInputTop2::create());
        EXPECT_EQ(control(1)->getTitleText(), "2");
        goBack();
        if (reset == 0)
            ProgressManager::getInstance()->resetAllData();
        else
            ProgressManager::getInstance()->resetGingerBread();
        EXPECT_EQ(BedDrawerInputTop::currentBarList, BedDrawerInputTop::DEFAULT_BAR_LIST);
        EXPECT_EQ(BedDrawerInputTop2::currentPasswords, BedDrawerInputTop2::DEFAULT_PASSWORDS);
    }
}

struct LockCase {
    const char* name;
    std::function<ObjectLayer*()> make;
    std::vector<int> answer;
    int condition;
    int opened;
    std::vector<int> setUp;  // conditions complete before
    const char* item;        // what the drawer opens on
};

std::vector<LockCase> lockCases() {
    auto list = [](const auto& a) { return std::vector<int>(a.begin(), a.end()); };
    return {
        {"BedDrawerInputTop", ObjectLayer::opens<BedDrawerInputTop>(), list(LockAnswers::BED_DRAWER_TOP), 2010, 2012,
         {}, "item1"},
        {"BedDrawerInputTop2", ObjectLayer::opens<BedDrawerInputTop2>(), list(LockAnswers::BED_DRAWER_TOP_2), 2101,
         2102, {2010, 2012, 2002}, "item1_2"},
    };
}

// Solving a lock: the answer stands a little over 0.3 s, the lock goes back 1 s later, and the top
// drawer slides open 0.9 s after that on what the lock made reachable.
TEST_F(Drawers, ASolvedLockGoesBackAndTheTopDrawerOpensByItself) {
    for (const LockCase& lock : lockCases()) {
        newGame();
        markUsed(1024);
        for (int id : lock.setUp) complete(id);
        ObjectLayer* drawer = open(BedDrawer::create());
        tap(kTop);
        ASSERT_EQ(topName(), lock.name);
        for (size_t i = 0; i < lock.answer.size(); ++i)
            for (int taps = 0; taps < 10; ++taps) {
                std::vector<int>& values = lock.condition == 2010 ? BedDrawerInputTop::currentBarList
                                                                  : BedDrawerInputTop2::currentPasswords;
                if (values[i] == lock.answer[i]) break;
                tap("@view/" + std::to_string(i + 1));
            }
        clock();
        engine::Audio::getInstance().clearCalls();
        at(0.25);
        EXPECT_FALSE(isComplete(lock.condition)) << lock.name;
        EXPECT_FALSE(game->getBackButton()->isTouchEnabled()) << lock.name << ": the answer waits";
        at(0.36);
        EXPECT_TRUE(isComplete(lock.condition)) << lock.name;
        EXPECT_FALSE(isComplete(lock.opened)) << lock.name;
        EXPECT_EQ(effects(SoundManager::fileName::CORRECT), 1u) << lock.name;
        at(1.2);
        EXPECT_EQ(topName(), lock.name) << "goes back after 1 s";
        // Up to the frame in which the lock goes.
        while (stackSize() > 2 && driver.time() - t0 < 2) driver.advanceFrames(1);
        ASSERT_EQ(topName(), "BedDrawer") << lock.name;
        EXPECT_TRUE(isComplete(lock.opened)) << lock.name << ": completed on the way back";
        EXPECT_EQ(openDrawers(drawer), "");
        clock();
        at(0.85);
        EXPECT_EQ(openDrawers(drawer), "") << lock.name;
        at(0.95);
        EXPECT_EQ(openDrawers(drawer), "1") << lock.name;
        EXPECT_TRUE(shows(drawer, lock.item)) << lock.name;
        EXPECT_EQ(effects(SoundManager::fileName::DRAWER_OPEN), 1u) << lock.name;
        // Solved for good: the next tap on a closed top drawer opens it.
        tap(kTop);
        tap(kTop);
        EXPECT_EQ(openDrawers(drawer), "1") << lock.name;
        backTo(1);
        BedDrawerInputTop::currentBarList = BedDrawerInputTop::DEFAULT_BAR_LIST;
        BedDrawerInputTop2::currentPasswords = BedDrawerInputTop2::DEFAULT_PASSWORDS;
    }
}

// The bar lock takes no answer before the fish has gone to the cat; the bars keep their places,
// and once the fish is given the standing answer is taken 0.3 s after the lock next opens.
TEST_F(Drawers, TheBarLockWaitsForTheFishAndThenTakesTheStandingAnswer) {
    open(BedDrawer::create());
    tap(kTop);
    for (size_t i = 0; i < BedDrawerInputTop::CORRECT_BAR_LIST.size(); ++i)
        if (BedDrawerInputTop::CORRECT_BAR_LIST[i] == 2) tap("@view/" + std::to_string(i + 1));
    EXPECT_EQ(BedDrawerInputTop::currentBarList, BedDrawerInputTop::CORRECT_BAR_LIST);
    driver.advanceSeconds(2);
    EXPECT_FALSE(isComplete(2010));
    EXPECT_TRUE(game->getBackButton()->isTouchEnabled());
    goBack();
    markUsed(1024);
    tap(kTop);
    ASSERT_EQ(topName(), "BedDrawerInputTop");
    clock();
    at(0.25);
    EXPECT_FALSE(isComplete(2010));
    at(0.4);
    EXPECT_TRUE(isComplete(2010));
}

// A tap that changes the entry restarts the wait; one that leaves the answer keeps the lock open.
TEST_F(Drawers, ATapAwayFromTheAnswerKeepsTheLockOpen) {
    complete(2002);
    complete(2012);
    open(BedDrawerInputTop2::create());
    BedDrawerInputTop2::currentPasswords = BedDrawerInputTop2::CORRECT_PASSWORDS;
    BedDrawerInputTop2::currentPasswords[4] = (BedDrawerInputTop2::CORRECT_PASSWORDS[4] + 9) % 10;
    goBack();
    open(BedDrawerInputTop2::create());
    tap("@view/5");  // now the answer
    clock();
    at(0.2);
    EXPECT_FALSE(isComplete(2101));
    at(0.4);
    EXPECT_TRUE(isComplete(2101));
    backTo(1);

    newGame();
    complete(2002);
    complete(2012);
    BedDrawerInputTop2::currentPasswords = BedDrawerInputTop2::CORRECT_PASSWORDS;
    BedDrawerInputTop2::currentPasswords[0] = (BedDrawerInputTop2::CORRECT_PASSWORDS[0] + 9) % 10;
    open(BedDrawerInputTop2::create());
    tap("@view/1");
    tap("@view/1");  // within the wait, past the answer
    driver.advanceSeconds(1);
    EXPECT_FALSE(isComplete(2101));
    EXPECT_EQ(topName(), "BedDrawerInputTop2");
}

TEST_F(Drawers, TheDrawersUnderTheBedOpenTheirCloseView) {
    open(BedDrawerView::create());
    tap("@view/touch");
    EXPECT_EQ(topName(), "BedDrawer");
}

TEST_F(Drawers, OnATabletTheDrawerViewsTakeTheirFramePictures) {
    host->tablet = true;
    ObjectLayer* outer = open(BedDrawerView::create());
    auto picture = [this](const char* name) {
        auto* image = dynamic_cast<engine::ImageView*>(find(std::string("@view/") + name));
        return image ? image->getTextureFile() : std::string("(none)");
    };
    EXPECT_EQ(picture("obj_top"), "BedDrawerView 3.jpg");
    EXPECT_EQ(picture("object_bottom"), "BedDrawerView 4.jpg");
    EXPECT_EQ(picture("left"), "BedDrawerView_left.png");
    EXPECT_EQ(picture("right"), "BedDrawerView_right.png");
    EXPECT_FLOAT_EQ(outer->getDirectionList().front()->getScale(), 0.9f);
    tap("@view/touch");
    ObjectLayer* drawer = top();
    ASSERT_EQ(topName(), "BedDrawer");
    EXPECT_EQ(picture("left"), "BedDrawer_left.png");
    EXPECT_EQ(picture("object_bottom"), "BedDrawer 4.jpg");
    EXPECT_FLOAT_EQ(drawer->getDirectionList().front()->getScale(), 0.88f);
    EXPECT_FLOAT_EQ(drawer->getPositionY(), 24);
    tap(kBottom);
    EXPECT_TRUE(shows(drawer, "2")) << "the drawers still open on a tablet";
}

// A drawer file whose tag is carried by two children of the panel (here the open-drawer picture
// too), or by none, is refused with a line naming it: the view is not pushed and the stack stays.
TEST_F(Drawers, ADrawerFileWithTwinOrMissingTagsIsRefused) {
    struct Case {
        const char* fixture;
        const char* log;
    };
    // Found through the search paths before the shipped file.
    const std::string folder = driver.dataDir() + "drawer_override/";
    std::filesystem::create_directories(folder);
    engine::Files::getInstance().addSearchPath(folder);
    for (Case c : {Case{"GoodDrawerTwinTags.csb", "2 children of front carry the drawer tag 1"},
                   Case{"GoodDrawerUntagged.csb", "has no Widget node #1"}}) {
        std::filesystem::copy_file(std::string(VV_FIXTURE_SCENE_DIR) + "/" + c.fixture, folder + BedDrawer::LAYER_NAME,
                                   std::filesystem::copy_options::overwrite_existing);
        driver.log().clear();
        open(BedDrawerView::create());
        tap("@view/touch");
        EXPECT_EQ(topName(), "BedDrawerView") << c.fixture;
        EXPECT_TRUE(driver.log().contains(c.log)) << c.fixture << ":\n" << ::testing::PrintToString(driver.log().lines());
        backTo(1);
    }
}

}  // namespace
