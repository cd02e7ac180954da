// The fake app store opened as a view: today's two apps and when each opens, the password route to
// the second game, the ranking rows that ask before leading out to the platform's store, and
// scrolling the lists.
#include "PhoneFixture.h"
#include "MiniGame/PineappleStore.h"
#include "MiniGame/StoreInput.h"
#include "Screen/SceneLoader.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/Text.h"

using namespace phone_test;

namespace {

// Taps and drags from the driver work the view, and the checks read the text and colour of its
// nodes, the game's stack of views and the calls recorded by the host. A test that needs progress
// sets it with complete() before open(), so the rows are built on it. open() also fills store,
// which the helpers for rows, question and password screen dereference, so they cannot run
// earlier. Fades and timed messages move only with the driver's clock, so it is advanced before
// their outcome is checked.
constexpr int CLEARED = ConditionId::STORY_CLEARED;
constexpr int FIRST_WON = ConditionId::FIRST_GAME_WON;
constexpr int SECOND_WON = ConditionId::SECOND_GAME_WON;
constexpr int SECOND_GOT = ConditionId::SECOND_GAME_INSTALLED;
constexpr int ENTERED = ConditionId::STORE_APP_INSTALLED;

struct Store : PhoneFixture {
    PineappleStore* store = nullptr;
    // Pushes a new view on each call and repoints store at it; a test that opens the store in a
    // loop has to remove the old view itself.
    PineappleStore* open() { return store = push<PineappleStore>(); }
    // Rows are numbered from 1, so number 1 reads item 0. A number of 0 would wrap round to a huge
    // index in the cast.
    engine::Widget* today(int number) const { return store->getTodaysList()->getItem(static_cast<size_t>(number - 1)); }
    engine::Widget* ranked(int number) const { return store->getRankingList()->getItem(static_cast<size_t>(number - 1)); }
    static std::string text(engine::Node* parent, const std::string& path) {
        auto* t = dynamic_cast<engine::Text*>(SceneLoader::find(parent, path));
        return t ? t->getString() : "<none>";
    }
    // The password screen hangs on the store's front panel rather than on the game's stack of
    // views, so it is looked up there; null means it is not open.
    StoreInput* passwordScreen() const { return passwordOn(store->getDirectionList().front()); }
    // Finds an answer by its tag: 1 leads out to the platform's store, 2 cancels. Null if the
    // question has no such widget.
    engine::Widget* answer(int tag) const {
        return dynamic_cast<engine::Widget*>(SceneLoader::find(store->getQuestion(), "alart/#" + std::to_string(tag)));
    }
    /// Opens the store's link question for the ranking row and waits out its fade.
    void ask(int number) {
        driver.tapNode(ranked(number));
        driver.advanceSeconds(0.55);
    }
};

}  // namespace

TEST_F(Store, ShowsTodaysAppsAndTheRankingInEnglish) {
    open();
    EXPECT_FLOAT_EQ(store->getTodaysList()->getScrollBarWidth(), 5);
    EXPECT_FLOAT_EQ(store->getRankingList()->getScrollBarWidth(), 5);
    // The sizes are asserted, not just expected, because the loops below index the rows by number.
    ASSERT_EQ(store->getTodaysList()->getItems().size(), 2u);
    ASSERT_EQ(store->getRankingList()->getItems().size(), 13u);
    for (int number = 1; number <= 2; ++number) {
        EXPECT_EQ(text(today(number), "label"), PineappleStore::GAME_NAMES_EN[static_cast<size_t>(number - 1)]);
        EXPECT_FLOAT_EQ(SceneLoader::find(today(number), "label")->getScale(), 0.9f);
        EXPECT_EQ(text(today(number), "developer"), "Student");  // the password's clue
    }
    for (int number = 1; number <= 13; ++number)
        EXPECT_EQ(text(ranked(number), "label"), PineappleStore::APP_NAMES_EN[static_cast<size_t>(number - 1)]);
    ASSERT_EQ(store->getStoreLinks().size(), 13u);
    // The catalogue is shifted by one against the links: link 0, of row 1, is entry 1, and link
    // 12, of row 13, is entry 13. A row's number is therefore its catalogue index.
    for (size_t i = 0; i < 13; ++i) EXPECT_EQ(store->getStoreLinks()[i], NativeLauncher::Url::CATALOGUE[i + 1]);
    EXPECT_FALSE(store->getQuestion()->isVisible());
    EXPECT_FALSE(driver.log().contains("PineappleStore.csb has no"));
}

TEST_F(Store, OnJapaneseDevicesTheNamesStayAsDrawn) {
    // The language is set before open(), so the view is built in Japanese from the start.
    engine::Device::setLanguageOverride("ja");
    open();
    EXPECT_EQ(text(today(1), "label"), "しんごうさんぽ");
    // Only the English names are shrunk, to 0.9; the drawn Japanese ones keep their full scale.
    EXPECT_FLOAT_EQ(SceneLoader::find(today(1), "label")->getScale(), 1.0f);
    EXPECT_EQ(text(ranked(13), "label"), "オオカミの森");
    ask(2);
    EXPECT_EQ(text(store->getQuestion(), "alart/label"), "ストアに移動します。\n\nよろしいですか？");
}

TEST_F(Store, TheButtonsSayWhetherEachAppOpens) {
    const struct {
        bool got, entered;
        // Either condition alone turns the second button from GET to OPEN; the first app reads
        // OPEN in each case.
        const char* second;
    } cases[] = {{false, false, "GET"}, {true, false, "OPEN"}, {false, true, "OPEN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.got) + std::to_string(c.entered));
        // The rounds share one game, so without the reset the conditions of one case would still
        // count in the next.
        ProgressManager::getInstance()->resetAllData();
        complete(2001);
        complete(2009);
        if (c.got) complete(SECOND_GOT);
        if (c.entered) complete(ENTERED);
        open();
        EXPECT_EQ(text(today(1), "btn/label"), "OPEN");
        EXPECT_EQ(SceneLoader::find(today(1), "btn")->getColor(), PineappleStore::OPEN_COLOR);
        EXPECT_EQ(text(today(2), "btn/label"), c.second);
        EXPECT_EQ(SceneLoader::find(today(2), "btn")->getColor(),
                  std::string(c.second) == "OPEN" ? PineappleStore::OPEN_COLOR : PineappleStore::GET_COLOR);
        // Takes this round's store off the stack, so the next open() does not pile a second one on
        // it.
        game->removeObjectLayer();
        driver.advanceFrames(2);
    }
}

TEST_F(Store, ATapOnTodaysAppOpensItsGameOrThePasswordOrNothing) {
    enum Result { GAME, PASSWORD, NOTHING };
    const struct {
        const char* what;
        // Conditions completed on top of the two that each round sets. A won game no longer opens,
        // but the cleared story overrides that: row 1 with FIRST_WON does nothing, and with
        // CLEARED added it opens again. CLEARED also opens row 2 without the password.
        std::vector<int> done;
        int row;
        Result result;
    } cases[] = {
        {"first game before it is won", {}, 1, GAME},
        {"first game once won", {FIRST_WON}, 1, NOTHING},
        {"first game after the story", {FIRST_WON, CLEARED}, 1, GAME},
        {"second game not got", {}, 2, PASSWORD},
        {"second game got in the store", {SECOND_GOT}, 2, GAME},
        {"second game after the password", {ENTERED}, 2, GAME},
        {"second game once won", {ENTERED, SECOND_WON}, 2, NOTHING},
        {"second game not got, after the story", {CLEARED}, 2, GAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressManager::getInstance()->resetAllData();
        complete(2001);
        complete(2009);
        for (int condition : c.done) complete(condition);
        open();
        driver.tapNode(today(c.row));
        driver.advanceFrames(1);
        // openGame() is 0 when no game is open and otherwise the game's number, which equals the
        // row tapped.
        EXPECT_EQ(openGame(), c.result == GAME ? c.row : 0);
        // Only a game covers the store. The password screen leaves it as the current view, so this
        // check alone cannot tell PASSWORD from NOTHING; the next one does.
        EXPECT_EQ(game->getCurrentObjectLayer() == store, c.result != GAME);
        EXPECT_EQ(passwordScreen() != nullptr, c.result == PASSWORD);
        // Pops the store and whatever lies on it, down to the two views beneath. The limit of 10
        // keeps a view that will not go from hanging the test.
        for (int views = 0; views < 10 && game->getObjectLayers().size() > 2; ++views) {
            game->removeObjectLayer();
            driver.advanceFrames(2);
        }
        // Stops here if the stack is not back to its start, since the later cases would then begin
        // from a wrong state.
        ASSERT_EQ(game->getObjectLayers().size(), 2u);
    }
}

TEST_F(Store, ThePasswordGetsTheSecondGame) {
    open();
    driver.tapNode(today(2));
    StoreInput* input = passwordScreen();
    ASSERT_NE(input, nullptr);
    enterPassword(input);
    // Lets the password be judged and the password screen close; both must be over before the
    // checks below.
    driver.advanceSeconds(0.3 + 2.55);
    EXPECT_TRUE(isComplete(ENTERED));
    EXPECT_EQ(passwordScreen(), nullptr);
    EXPECT_EQ(text(today(2), "btn/label"), "OPEN");  // refreshed as the password screen closed
    at(driver.time() + 7);                           // the install's touch block is over
    // The same tap that asked for the password now goes straight to the game, because ENTERED is
    // complete.
    driver.tapNode(today(2));
    driver.advanceFrames(1);
    EXPECT_EQ(openGame(), 2);
}

TEST_F(Store, ARankingRowAsksBeforeLeadingOutToTheStore) {
    open();
    ask(4);
    EXPECT_TRUE(store->getQuestion()->isVisible());
    // Full opacity shows that the wait in ask() covers the whole fade in.
    EXPECT_EQ(store->getQuestion()->getOpacity(), 255);
    EXPECT_EQ(text(store->getQuestion(), "alart/label"), "Move to a store.\n\nOK?");
    driver.tapNode(answer(1));
    // The jump is recorded by the tap itself, with no time advanced in between; the question fades
    // afterwards.
    const platform::RecordingHost::Call* jump = host->last("jumpUrl");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->args, std::vector<std::string>{NativeLauncher::Url::CATALOGUE[4]});
    EXPECT_TRUE(store->getQuestion()->isVisible());  // fading out
    driver.advanceSeconds(0.55);
    EXPECT_FALSE(store->getQuestion()->isVisible());
    // Cancel, or a tap beside the question, leads nowhere.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        ask(3);
        if (cancel)
            driver.tapNode(answer(2));
        else
            driver.tapAt(engine::Vec2(320, 260));
        driver.advanceSeconds(0.55);
        EXPECT_FALSE(store->getQuestion()->isVisible());
    }
    // The one call is the jump from row 4, so neither way of declining added another.
    EXPECT_EQ(host->count("jumpUrl"), 1u);
}

TEST_F(Store, TheRankingScrollsToItsLastRowsWithoutAsking) {
    open();
    engine::ListView* list = store->getRankingList();
    // Without an overflow to scroll, the rest of the test would prove nothing.
    ASSERT_GT(list->getMaxScrollOffset(), 0);
    engine::Widget* last = ranked(13);
    driver.tapNode(last);  // below the list's box: out of reach
    // Longer than the 0.55 s that ask() waits, so a question opened by mistake would be showing by
    // now.
    driver.advanceSeconds(0.6);
    EXPECT_FALSE(store->getQuestion()->isVisible());
    engine::Vec2 from = engine::testing::Driver::worldCentre(ranked(2));
    // Moving the finger up brings the later rows into view. The 700 points are meant to overshoot:
    // the offset stops at its maximum.
    driver.dragPoints(from, from + engine::Vec2(0, 700), 8);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), list->getMaxScrollOffset());
    driver.advanceSeconds(0.6);
    EXPECT_FALSE(store->getQuestion()->isVisible());  // the drag tapped nothing
    // The row that was out of reach before the drag now takes the tap.
    ask(13);
    EXPECT_TRUE(store->getQuestion()->isVisible());
    driver.tapNode(answer(1));
    ASSERT_NE(host->last("jumpUrl"), nullptr);
    EXPECT_EQ(host->last("jumpUrl")->args, std::vector<std::string>{NativeLauncher::Url::CATALOGUE[13]});
}

TEST_F(Store, BackLeavesTheStoreAtOnce) {
    open();
    driver.tap("@view/back");
    // One frame is enough: leaving has no animation to wait for.
    driver.advanceFrames(1);
    EXPECT_EQ(game->getCurrentObjectLayer(), holder);
    EXPECT_EQ(holder->loads, 1);
}

TEST_F(Store, TheMessageLineShowsTheInstallAndTheError) {
    open();
    store->showErrorMessage();
    // The error shows first, and by 1.55 s after the call the line is back to the black password
    // hint.
    driver.advanceSeconds(0.25);
    EXPECT_EQ(store->getAlartLabel()->getString(), "Incorrect.");
    driver.advanceSeconds(1.3);
    EXPECT_EQ(store->getAlartLabel()->getString(), "You need the password\n\nto get this app.");
    EXPECT_EQ(store->getAlartLabel()->getTextColor(), engine::Color4B::BLACK);
    // The install text is checked with no time advanced, so it has to replace the hint within the
    // call, in red.
    store->showInstallMessage();
    EXPECT_EQ(store->getAlartLabel()->getString(), "Start installation.");
    EXPECT_EQ(store->getAlartLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(blocks(game), 1);
    // Brackets the moment the store closes by itself: still open 2.95 s after the install message,
    // gone at 3.05 s.
    driver.advanceSeconds(2.95);
    EXPECT_EQ(game->getCurrentObjectLayer(), store);
    driver.advanceSeconds(0.1);
    EXPECT_EQ(game->getCurrentObjectLayer(), holder);
    // The touch block outlives the store that started it, so it is looked for on the game; 10.05 s
    // after the message it has gone.
    driver.advanceSeconds(7);
    EXPECT_EQ(blocks(game), 0);
}
