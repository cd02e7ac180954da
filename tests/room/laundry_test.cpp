// The laundry line and the girl's errand: what the line and the girl show over the errand, the
// tongs, the basket taking the three wares in any order, the list striking them through and going
// back by itself (one view, or three once the errand is done), and the mushroom after the clear.
#include <algorithm>
#include "RoomFixture.h"
#include "Room/GirlBasket.h"
#include "Room/GirlPaper.h"
#include "Room/LaundryGirl.h"
#include "Room/LaundryTongs.h"
#include "Room/LaundryView.h"
#include "Room/Mushrooms.h"
#include "engine/Text.h"

using namespace room_test;

namespace {

using ItemId::BREAD;
using ItemId::APPLE;
using ItemId::WINE;
using ItemId::TONGS;

struct Errand : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    /// The line, the girl and her basket, opened with taps as a player does.
    void walkToBasket() {
        open(LaundryView::create());
        ASSERT_TRUE(tap("@view/touch"));
        ASSERT_EQ(topName(), "LaundryGirl");
        ASSERT_TRUE(tap("@view/basket"));
        ASSERT_EQ(topName(), "GirlBasket");
    }
    engine::Text* line(const std::string& path) { return dynamic_cast<engine::Text*>(find(path)); }
    engine::Node* bar(const std::string& path) { return find(path + "/bar"); }
    /// Dips to black under way: the black full-screen layers of the scene service's fade.
    int dips() {
        int n = 0;
        for (engine::Node* child : game->getChildren())
            if (dynamic_cast<BaseLayer*>(child) && child->getContentSize() == engine::Size(2000, 2000) &&
                child->getColor() == engine::Color3B::BLACK)
                ++n;
        return n;
    }
};

// One state of the errand and what the line and the girl show in it.
struct Shown {
    const char* name;
    std::vector<int> used;
    std::vector<int> got;
    std::vector<int> done;
    std::vector<const char*> visible;
    std::vector<const char*> hidden;
};

/// Builds the view in the state and checks what it shows.
template <typename View>
void expectShown(const Shown& c) {
    RoomFixture::newGame();
    for (int id : c.used) RoomFixture::markUsed(id);
    for (int id : c.got) RoomFixture::markGot(id);
    for (int id : c.done) ScreenFixture::complete(id);
    ObjectLayer* view = View::create();
    ASSERT_NE(view, nullptr) << c.name;
    for (const char* path : c.visible) EXPECT_TRUE(RoomFixture::shows(view, path)) << c.name << ": " << path;
    for (const char* path : c.hidden) EXPECT_FALSE(RoomFixture::shows(view, path)) << c.name << ": " << path;
}

TEST_F(Errand, TheLineShowsTheGirlHerWaresAndTheTongsAsTheErrandGoes) {
    const Shown cases[] = {
        {"new game", {}, {}, {}, {"girl", "tong", "color", "str"}, {"mushroom", "bread", "wine", "1/bar", "2/bar", "3/bar"}},
        {"bread in", {BREAD}, {}, {}, {"girl", "bread", "str", "1/bar"}, {"wine", "2/bar", "3/bar"}},
        {"wine in", {WINE}, {}, {}, {"wine", "3/bar"}, {"bread", "1/bar"}},
        {"tongs taken", {}, {TONGS}, {}, {"girl"}, {"tong", "color"}},
        {"errand done", {BREAD, APPLE, WINE}, {}, {2024, 2019}, {"tong"}, {"girl", "bread", "wine", "str", "mushroom"}},
        {"second run", {BREAD, APPLE, WINE}, {TONGS}, {2024, 2019, 2002}, {"mushroom"}, {"girl", "str", "tong", "color"}},
    };
    for (const Shown& c : cases) expectShown<LaundryView>(c);
}

TEST_F(Errand, TheGirlCloseUpShowsWhatIsInHerBasketUntilSheLeaves) {
    const Shown cases[] = {
        {"new game", {}, {}, {}, {"girl", "paper", "basket", "tong"}, {"bread", "apple", "wine", "1/bar"}},
        {"apple in", {APPLE}, {}, {}, {"apple", "2/bar"}, {"bread", "wine", "1/bar", "3/bar"}},
        {"tongs taken", {BREAD}, {TONGS}, {}, {"bread", "top"}, {"tong"}},
        {"errand done", {BREAD, APPLE, WINE}, {}, {2019}, {"bread", "apple", "wine"}, {"girl", "paper", "basket"}},
    };
    for (const Shown& c : cases) expectShown<LaundryGirl>(c);
}

// The wares are named by their own sentences, in the current language; a held list's stroke is
// as wide as its ware's name.
TEST_F(Errand, TheListNamesTheWaresAndItsStrokesSpanThem) {
    markUsed(WINE);
    open(LaundryView::create());
    const char* names[] = {"Bread", "Apple", "Wine"};
    for (int i = 0; i < 3; ++i) {
        std::string path = "@view/str/" + std::to_string(i + 1);
        engine::Text* text = line(path);
        ASSERT_NE(text, nullptr) << path;
        EXPECT_EQ(text->getString(), names[i]);
        EXPECT_EQ(text->getFontName(), SentenceManager::getInstance()->getFontName());
        engine::Node* stroke = bar(path);
        EXPECT_FLOAT_EQ(stroke->getContentSize().width * stroke->getScaleX(), text->getContentSize().width) << path;
    }
    engine::Device::setLanguageOverride("ja");
    top()->loadLayer();
    EXPECT_EQ(line("@view/str/1")->getString(), "パン");
    engine::Node* stroke = bar("@view/str/1");
    EXPECT_FLOAT_EQ(stroke->getContentSize().width * stroke->getScaleX(), line("@view/str/1")->getContentSize().width);
}

TEST_F(Errand, TheGirlOpensHerCloseUpAndAfterTheClearTheMushroomShows) {
    struct Case {
        const char* name;
        std::vector<int> done;
        const char* opened;  // null: the tap opens nothing
    };
    const Case cases[] = {
        {"girl there", {}, "LaundryGirl"},
        {"girl gone, first run", {2019}, nullptr},
        {"girl gone, second run", {2019, 2002}, "Mushrooms"},
    };
    for (const Case& c : cases) {
        newGame();
        for (int id : c.done) complete(id);
        play();
        open(LaundryView::create());
        tap("@view/touch");
        driver.advanceFrames(1);
        EXPECT_EQ(topName(), c.opened ? c.opened : "LaundryView") << c.name;
        EXPECT_EQ(stackSize(), c.opened ? 3u : 2u) << c.name;
    }
    // The mushroom is a picture: a tap on it does nothing.
    tap("@view/mushroom_picture");
    EXPECT_EQ(topName(), "Mushrooms");
    EXPECT_FALSE(blocked());
}

TEST_F(Errand, TheTongsAreTakenOnceAndTheLineShowsThemGone) {
    open(LaundryView::create());
    ASSERT_TRUE(tap("@view/color"));
    ASSERT_EQ(topName(), "LaundryTongs");
    tap("@view/item");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(TONGS));
    closeItemView();
    goBack();
    EXPECT_EQ(topName(), "LaundryView");
    EXPECT_FALSE(visible("@view/tong"));
    EXPECT_FALSE(visible("@view/color"));
    tap("@view/color");  // hidden: nothing opens
    EXPECT_EQ(topName(), "LaundryView");
    // The girl's line still opens the close-up, with nothing left to take.
    tap("@view/touch");
    tap("@view/top");
    ASSERT_EQ(topName(), "LaundryTongs");
    EXPECT_FALSE(visible("@view/item"));
}

TEST_F(Errand, TheBasketTakesOnlyTheWaresAndShowsTheOneThatWentIn) {
    walkToBasket();
    for (int other : {0, TONGS}) {
        tapWith(other, "@view/touch");
        EXPECT_FALSE(blocked()) << other;
        EXPECT_FALSE(used(other == 0 ? BREAD : other)) << other;
    }
    // Each ware fades in its own picture; the wares not yet in stay out of sight.
    struct Case {
        int ware;
        const char* picture;
    };
    std::vector<std::string> in;
    for (const Case& c : {Case{WINE, "wine"}, Case{APPLE, "apple"}, Case{BREAD, "bread"}}) {
        EXPECT_EQ(opacity(std::string("@view/") + c.picture), 0) << c.picture;
        use(c.ware, "@view/touch");
        EXPECT_TRUE(used(c.ware));
        in.push_back(c.picture);
        driver.advanceSeconds(1.05);
        for (const char* each : {"wine", "apple", "bread"}) {
            bool isIn = std::find(in.begin(), in.end(), each) != in.end();
            EXPECT_EQ(opacity(std::string("@view/") + each), isIn ? 255 : 0) << c.picture << ": " << each;
        }
        driver.advanceSeconds(10);
        if (c.ware == BREAD) break;  // the third ware takes the player back to the line
        ASSERT_EQ(topName(), "GirlBasket");
    }
}

// One ware from the moment it goes in: the dip to black, the list in the dark, the stroke, the
// second dip and the way back, all under one block of 10.5 s.
TEST_F(Errand, OneWareGoesInIsStruckAndTheListGoesBackToTheBasket) {
    walkToBasket();
    use(APPLE, "@view/touch");
    clock();
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    EXPECT_FALSE(isComplete(2022));
    at(3.45);
    EXPECT_EQ(topName(), "GirlBasket");
    at(3.55);
    ASSERT_EQ(topName(), "GirlPaper");
    EXPECT_TRUE(isComplete(2022));  // at once, before the stroke is drawn
    engine::Node* stroke = bar("@view/2");
    engine::Text* text = line("@view/2");
    EXPECT_EQ(stroke->getScaleX(), 0.0f);
    EXPECT_EQ(bar("@view/1")->getScaleX(), 0.0f);
    at(5.45);
    EXPECT_EQ(stroke->getScaleX(), 0.0f);
    at(6.05);
    EXPECT_FLOAT_EQ(stroke->getScaleX(), text->getContentSize().width / 10);
    EXPECT_FLOAT_EQ(stroke->getScaleY(), 1.0f);
    at(8.95);
    EXPECT_EQ(topName(), "GirlPaper");
    at(9.05);
    EXPECT_EQ(topName(), "GirlBasket");
    EXPECT_EQ(stackSize(), 4u);
    at(10.45);
    back();
    EXPECT_EQ(topName(), "GirlBasket");
    at(10.55);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(buttonsHidden());
    EXPECT_FALSE(isComplete(2019));
}

// Whatever the order, the first two wares come back to the basket and the third completes the
// errand and goes back three views, to a line without the girl.
TEST_F(Errand, TheThirdWareInAnyOrderEndsTheErrandThreeViewsBack) {
    std::vector<int> order = {BREAD, APPLE, WINE};
    do {
        std::string name = std::to_string(order[0]) + " " + std::to_string(order[1]) + " " + std::to_string(order[2]);
        newGame();
        play();
        walkToBasket();
        for (size_t k = 0; k < order.size(); ++k) {
            ASSERT_EQ(topName(), "GirlBasket") << name;
            use(order[k], "@view/touch");
            EXPECT_EQ(isComplete(2019), k == 2) << name;
            EXPECT_EQ(isComplete(2024), k == 2) << name;
            driver.advanceSeconds(10.6);
            EXPECT_FALSE(blocked()) << name;
        }
        EXPECT_EQ(topName(), "LaundryView") << name;
        EXPECT_EQ(stackSize(), 2u) << name;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(isComplete(2021 + i)) << name;
        for (const char* path : {"@view/girl", "@view/str", "@view/bread", "@view/wine"})
            EXPECT_FALSE(visible(path)) << name << ": " << path;
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Errand, AListWithEveryWareStruckShowsTheStrokesAndStaysOpen) {
    markUsed(BREAD);
    complete(2021);
    open(LaundryView::create());
    tap("@view/touch");
    tap("@view/paper");
    ASSERT_EQ(topName(), "GirlPaper");
    engine::Node* stroke = bar("@view/1");
    EXPECT_FLOAT_EQ(stroke->getScaleX(), line("@view/1")->getContentSize().width / 10);
    EXPECT_EQ(bar("@view/2")->getScaleX(), 0.0f);
    driver.advanceSeconds(10);
    EXPECT_EQ(topName(), "GirlPaper");
    EXPECT_FALSE(blocked());
    goBack();
    EXPECT_EQ(topName(), "LaundryGirl");
}

// Wares that went in while the game stopped before the list opened are struck the next time it
// opens; the list then goes back once for the opening, not once for every ware it struck.
TEST_F(Errand, PendingStrikesCloseTheListOnce) {
    markUsed(BREAD);
    markUsed(WINE);
    open(LaundryView::create());
    tap("@view/touch");
    tap("@view/paper");
    clock();
    ASSERT_EQ(topName(), "GirlPaper");
    EXPECT_TRUE(isComplete(2021));
    EXPECT_FALSE(isComplete(2022));
    EXPECT_TRUE(isComplete(2023));
    at(2.6);
    EXPECT_GT(bar("@view/1")->getScaleX(), 0.0f);
    EXPECT_GT(bar("@view/3")->getScaleX(), 0.0f);
    EXPECT_EQ(bar("@view/2")->getScaleX(), 0.0f);
    at(3.95);
    EXPECT_EQ(dips(), 0);
    at(4.1);
    EXPECT_EQ(dips(), 1);
    at(5.45);
    EXPECT_EQ(topName(), "GirlPaper");
    at(5.55);
    EXPECT_EQ(topName(), "LaundryGirl");
    at(12);
    EXPECT_EQ(topName(), "LaundryGirl");
    EXPECT_EQ(stackSize(), 3u);
    EXPECT_EQ(dips(), 0);
}

// The list opens in the dark only over a basket that is still on the stack.
TEST_F(Errand, TheListDoesNotOpenOverABasketThatHasGone) {
    walkToBasket();
    use(BREAD, "@view/touch");
    clock();
    at(2.5);
    game->removeObjectLayer();
    at(4);
    EXPECT_EQ(topName(), "LaundryGirl");
    EXPECT_TRUE(driver.log().contains("after the view has left"));
    at(11);
    EXPECT_EQ(topName(), "LaundryGirl");
    // The ware stays in the basket and is struck at the list's next opening.
    EXPECT_TRUE(used(BREAD));
    EXPECT_FALSE(isComplete(2021));
}

}  // namespace
