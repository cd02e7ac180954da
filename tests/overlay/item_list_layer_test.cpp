// The inventory bar as the player meets it: filling and emptying the twelve slots, selection, tap
// versus drag, and the drop on a view or on the zoomed item.
#include "InventoryFixture.h"
#include "Manager/Item.h"
#include "Overlay/MenuLayer.h"
#include "Tutorial/TutorialSentence.h"
#include <filesystem>
#include "engine/SaveWriter.h"
#include "engine/Files.h"

using namespace inventory_test;

namespace {

using InventoryBar = InventoryFixture;

// `tags()` reports every slot, with 0 for an empty one, so a short expectation needs zeros up to
// the slot count: {1004, 1031} gains ten of them. A list longer than the bar would be cut.
std::vector<int> padded(std::vector<int> tags) {
    tags.resize(ItemListLayer::SLOT_COUNT, 0);
    return tags;
}

TEST_F(InventoryBar, APickUpTakesTheFirstFreeSlotAndOpensItsZoomOnce) {
    ItemManager* items = ItemManager::getInstance();
    items->addItem(1004);
    EXPECT_EQ(tags(), padded({1004}));
    EXPECT_TRUE(items->getItem(1004)->isGet());
    EXPECT_EQ(picture(1)->getTextureFile(), "CoinGold 2.png");
    // Grey at 128 with the picture at opacity 64 is the look of a slot that is not selected: a
    // pick-up fills the slot without selecting it.
    EXPECT_EQ(slot(1)->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(picture(1)->getOpacity(), 64);
    ASSERT_EQ(zoomViews().size(), 1u);
    EXPECT_EQ(zoomViews()[0]->getItemType(), 1004);
    EXPECT_EQ(effectsAt("itemGet.mp3", 1.0f), 1u);

    // Again: got and saved once more, nothing else.
    items->addItem(1004);
    EXPECT_EQ(tags(), padded({1004}));
    EXPECT_EQ(zoomViews().size(), 1u);
    EXPECT_EQ(effects("itemGet.mp3"), 1u);
    // The table is read straight from the disk below, so the pending save has to be written out
    // first.
    ASSERT_TRUE(engine::SaveWriter::getInstance().flush());
    auto saved = engine::Files::getInstance().getContents(engine::Files::getInstance().getWritablePath() + "Item.csv");
    ASSERT_TRUE(saved.has_value());
    // The 1 after the item number is the got mark; a row of an item not yet got reads "1004,0,0".
    EXPECT_NE(saved->find("1004,1,0"), std::string::npos);

    // With the zoom open a new item only takes its slot.
    items->addItem(1031);
    EXPECT_EQ(tags(), padded({1004, 1031}));
    EXPECT_EQ(zoomViews().size(), 1u);
    EXPECT_EQ(effects("itemGet.mp3"), 1u);
    EXPECT_EQ(picture(2)->getTextureFile(), "Ax 2.png");
}

TEST_F(InventoryBar, AThirteenthItemIsGotButNotShown) {
    // 1004 to 1015 are twelve items, one for each slot, so 1020 finds no room.
    for (int item = 1004; item < 1016; ++item) give({item});
    ASSERT_EQ(bar->getCurrentItemCount(), 12);
    std::vector<int> full = tags();
    ItemManager::getInstance()->addItem(1020);
    EXPECT_EQ(tags(), full);
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1020)->isGet());
    // An item that got no slot opens no zoom either.
    EXPECT_TRUE(zoomViews().empty());
    // A removal makes room, and the refill in table order shows it.
    ItemManager::getInstance()->removeItem(1004);
    EXPECT_EQ(tags(), std::vector<int>({1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1020}));
}

// Each row runs on the bar as the rows before it left it.
TEST_F(InventoryBar, RemovalPacksTheBarInTableOrderAndKeepsOrClearsTheSelection) {
    struct Step {
        const char* what;
        std::function<void(InventoryBar&)> run;
        std::vector<int> tags;
        // Numbers of the slots drawn as selected, counted from 1. This can be empty while
        // `current` still names an item: a removal repacks the bar and drops the tint, but keeps
        // the selection if the selected item is still held.
        std::vector<int> drawnSelected;
        // The selected item's number, not its slot; 0 when nothing is selected.
        int current;
    };
    ItemManager* items = ItemManager::getInstance();
    // The bar keeps the order of pick-up until the first removal: 1031, 1004, 1020 stay so, and
    // taking out 1004 then gives 1020, 1031. The tap on 1020 after that only restores the tint,
    // since a slot not drawn as selected is selected first and zoomed by a later tap. Items 1098
    // and 1099 are left out of each refill, so the last removal empties the bar although both are
    // still got.
    const Step steps[] = {
        {"got in the order 1031, 1004, 1020", [](InventoryBar& t) { t.give({1031, 1004, 1020}); },
         {1031, 1004, 1020}, {}, 0},
        {"tap the third slot", [](InventoryBar& t) { t.tapSlot(3); }, {1031, 1004, 1020}, {3}, 1020},
        {"remove 1004 while 1020 is selected", [items](InventoryBar&) { items->removeItem(1004); },
         {1020, 1031}, {}, 1020},
        {"tap 1020's slot: selected again, not zoomed", [](InventoryBar& t) { t.tapSlot(1); }, {1020, 1031}, {1}, 1020},
        {"remove the selected 1020", [items](InventoryBar&) { items->removeItem(1020); }, {1031}, {}, 0},
        {"remove 1050, never shown", [items](InventoryBar&) { items->removeItem(1050); }, {1031}, {}, 0},
        {"the tutorial's pieces", [](InventoryBar& t) { t.give({1098, 1099}); }, {1031, 1098, 1099}, {}, 0},
        {"any removal drops them", [items](InventoryBar&) { items->removeItem(1031); }, {}, {}, 0},
    };
    for (const Step& step : steps) {
        step.run(*this);
        EXPECT_EQ(tags(), padded(step.tags)) << step.what;
        EXPECT_EQ(drawnSelected(), step.drawnSelected) << step.what;
        EXPECT_EQ(bar->getCurrentItemType(), step.current) << step.what;
        EXPECT_TRUE(zoomViews().empty()) << step.what;
    }
    EXPECT_TRUE(items->getItem(1004)->isUse());
    EXPECT_TRUE(items->getItem(1031)->isUse());
    EXPECT_FALSE(items->getItem(1050)->isUse()) << "an item not shown is not marked used";
    EXPECT_TRUE(items->getItem(1098)->isGet());
    EXPECT_FALSE(items->getItem(1098)->isUse()) << "the pieces stay got and unused";
    for (int n = 1; n <= ItemListLayer::SLOT_COUNT; ++n) {
        EXPECT_FALSE(slot(n)->isVisible()) << "an emptied slot is hidden: " << n;
        EXPECT_EQ(picture(n)->getTextureFile(), "clear.png") << n;
    }
    // One sound for each of the two taps in the table, the second included although 1020 was
    // already the current item.
    EXPECT_EQ(effectsAt("se_on.mp3", 0.5f), 2u);
}

TEST_F(InventoryBar, SelectionTintsOneSlotAndTappingAnEmptySlotDoesNothing) {
    give({1004, 1005, 1006});
    tapSlot(2);
    EXPECT_EQ(drawnSelected(), std::vector<int>({2}));
    for (int n : {1, 3}) {
        EXPECT_EQ(slot(n)->getColor(), engine::Color3B(128, 128, 128)) << n;
        EXPECT_EQ(picture(n)->getOpacity(), 64) << n;
    }
    tapSlot(3);
    EXPECT_EQ(drawnSelected(), std::vector<int>({3}));
    EXPECT_EQ(bar->getCurrentItemType(), 1006);
    EXPECT_EQ(effects("se_on.mp3"), 2u);
    // The slot has to be visible for the next tap to mean anything; after a removal it would be
    // hidden and could not be reached at all.
    ASSERT_TRUE(slot(4)->isVisible()) << "before the first removal empty slots look as laid out";
    tapSlot(4);
    EXPECT_EQ(bar->getCurrentItemType(), 1006);
    EXPECT_EQ(effects("se_on.mp3"), 2u);
    // Clears both halves of the selection, the tint and the current item.
    bar->resetCurrentItem();
    EXPECT_TRUE(drawnSelected().empty());
    EXPECT_EQ(bar->getCurrentItemType(), 0);
}

TEST_F(InventoryBar, HidingTheItemsLeavesEmptySlotsAloneAndARefillShowsThemAgain) {
    give({1004, 1005});
    // The call hides the items when given false. It passes over slot 3, which holds nothing.
    ItemManager::getInstance()->hidden(false);
    EXPECT_FALSE(slot(1)->isVisible());
    EXPECT_FALSE(slot(2)->isVisible());
    EXPECT_TRUE(slot(3)->isVisible()) << "empty slots are left as they are";
    give({1006});
    EXPECT_TRUE(slot(3)->isVisible()) << "a slot filled afterwards shows";
    // A removal refills the bar from its start, and filling a slot makes it visible, which brings
    // back slots 1 and 2.
    ItemManager::getInstance()->removeItem(1005);
    EXPECT_EQ(tags(), padded({1004, 1006}));
    EXPECT_TRUE(slot(1)->isVisible());
    EXPECT_TRUE(slot(2)->isVisible());
}

TEST_F(InventoryBar, AnItemsPositionIsItsSlotOrElseTheMenuButton) {
    give({1004, 1031});
    EXPECT_EQ(bar->getItemPosition(1031), slot(2)->getPosition());
    // 1020 is a real item that is not held, and 0 is no item; both fall back to the menu button.
    EXPECT_EQ(bar->getItemPosition(1020), bar->getMenuButton()->getPosition());
    EXPECT_EQ(bar->getItemPosition(0), bar->getMenuButton()->getPosition());
}

TEST_F(InventoryBar, TheMenuButtonOpensTheMenu) {
    driver.tapNode(bar->getMenuButton());
    EXPECT_EQ(childrenOfType<MenuLayer>(game).size(), 1u);
}

// A move of more than 20 points down or sideways starts a drag; upwards never does.
TEST_F(InventoryBar, TapVersusDragByHowFarTheFingerMoves) {
    struct Case {
        engine::Vec2 by;  // finger movement, scene points
        bool drags;
    };
    // The limit is exclusive: 20 points down is still a tap, 21 is a drag. The 30 points upwards
    // are well past it and still count as a tap.
    const Case cases[] = {
        {{0, -19}, false}, {{0, -20}, false}, {{0, -21}, true}, {{19, 0}, false}, {{-19, 0}, false},
        {{21, 0}, true},   {{-21, 0}, true},  {{0, 30}, false}, {{0, -300}, true},
    };
    give({1004});
    for (const Case& c : cases) {
        std::string name = std::to_string(c.by.x) + "," + std::to_string(c.by.y);
        // Without this the slot would stay selected from the round before, and a tap on a selected
        // slot zooms it instead of selecting it.
        bar->resetCurrentItem();
        engine::Audio::getInstance().clearCalls();
        // Noted before the press, because a drag carries the slot itself away.
        engine::Vec2 home = slot(1)->getPosition();
        press(1, c.by);
        EXPECT_TRUE(bar->touchInProgress) << name;
        EXPECT_EQ(bar->dragging, c.drags) << name;
        if (c.drags) {
            // 200 points above the finger at twice the size, above the other slots.
            engine::Vec2 world = engine::testing::Driver::worldCentre(slot(1));
            EXPECT_FLOAT_EQ(slot(1)->getScale(), 2.0f) << name;
            EXPECT_EQ(slot(1)->getLocalZOrder(), 111) << name;
            // The slot's position is relative to the header, so the header's own position is added
            // to compare it with world points.
            engine::Vec2 start = home + game->getHeader()->getPosition();
            EXPECT_NEAR(world.x, start.x + c.by.x, 0.01) << name;
            EXPECT_NEAR(world.y, start.y + c.by.y + 200, 0.01) << name;
            EXPECT_EQ(effectsAt("se_on.mp3", 1.0f), 1u) << "a drag selects the slot: " << name;
            EXPECT_EQ(bar->getCurrentItemType(), 1004) << name;
        }
        // The finger is lifted where it is: a dragged icon floats 200 points above it, so those
        // are taken off again, while a tapped slot has not moved.
        lift(engine::testing::Driver::worldCentre(slot(1)) - (c.drags ? engine::Vec2(0, 200) : engine::Vec2()));
        EXPECT_FALSE(bar->touchInProgress) << name;
        EXPECT_FALSE(bar->dragging) << name;
        // Longer than the 0.2 seconds a released icon takes to fly home.
        driver.advanceSeconds(0.25);
        EXPECT_EQ(slot(1)->getPosition(), home) << name;
        EXPECT_FLOAT_EQ(slot(1)->getScale(), 1.0f) << name;
        if (c.drags) {
            EXPECT_EQ(slot(1)->getLocalZOrder(), 1) << name;
        }
        // Released where nothing fits: a drag leaves the item selected, a tap selects it.
        EXPECT_EQ(bar->getCurrentItemType(), 1004) << name;
        // The volume tells the two apart: a drag selects at full volume as it starts, a tap at
        // half volume on release.
        EXPECT_EQ(effectsAt("se_on.mp3", 0.5f), c.drags ? 0u : 1u) << name;
    }
}

TEST_F(InventoryBar, ADraggedItemReleasedOffTheTargetFliesHomeIn0_2Seconds) {
    give({1004});
    pushTarget(1004);
    engine::Vec2 home = slot(1)->getPosition();
    // The target's centre is at (260, 560), so this release is 240 points to its right.
    dragTo(1, engine::Vec2(500, 560));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // About halfway through the flight, where the scale must lie strictly between the 2 of the
    // drag and the 1 of rest.
    driver.advanceSeconds(0.1);
    EXPECT_GT(slot(1)->getScale(), 1.0f);
    EXPECT_LT(slot(1)->getScale(), 2.0f);
    driver.advanceSeconds(0.15);
    EXPECT_EQ(slot(1)->getPosition(), home);
    EXPECT_FLOAT_EQ(slot(1)->getScale(), 1.0f);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(view->mixes, 0);
    EXPECT_EQ(drawnSelected(), std::vector<int>({1}));
}

TEST_F(InventoryBar, ADropOnAFittingTargetShrinksAwayAndMixesOnceAfter0_7Seconds) {
    give({1004});
    pushTarget(1004);
    view->takesItem = true;
    // The finger lands 30 points left of and below the target's centre (260, 560); the icon
    // floats 200 points above it, in the bar's coordinates (the header is at y = 1408).
    engine::Vec2 finger(230, 530);
    press(1, finger - centre(1), 6);
    EXPECT_EQ(slot(1)->getPosition(), engine::Vec2(230, 530 - 1408 + 200));
    // Taken before the finger lifts, so the moments checked below count from the release and not
    // from the end of the lift.
    double released = driver.time();
    lift(finger);
    // The offset leads from the finger to the target's centre: (260 - 230, 560 - 530) = (30, 30).
    EXPECT_EQ(bar->dropOffset, engine::Vec2(30, 30));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_TRUE(bar->isDropping());
    // By now the icon has shrunk to nothing, yet the mix is still to come: shrinking and mixing
    // are separate steps of one drop.
    at(released + 0.52);
    EXPECT_NEAR(slot(1)->getScale(), 0.0f, 1e-4);
    EXPECT_EQ(slot(1)->getPosition(), engine::Vec2(260, 530 - 1408 + 200 + 30)) << "moved by the drop offset";
    // This check and the next stand 0.02 seconds either side of the 0.7 at which the mix is due.
    at(released + 0.68);
    EXPECT_EQ(view->mixes, 0);
    at(released + 0.72);
    EXPECT_EQ(view->mixes, 1);
    EXPECT_FALSE(bar->isDropping());
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1004)->isUse());
    EXPECT_EQ(slot(1)->getPosition(), engine::Vec2(55, -70)) << "the slot is back at once";
    EXPECT_FLOAT_EQ(slot(1)->getScale(), 1.0f);
    EXPECT_EQ(slot(1)->getLocalZOrder(), 1);
    // A further second shows that the mix does not repeat and that the block on touches has ended.
    driver.advanceSeconds(1);
    EXPECT_EQ(view->mixes, 1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(InventoryBar, AViewThatClosesDuringTheFlightGetsNoMix) {
    give({1004});
    pushTarget(1004);
    view->retain();  // read after it has gone
    dragTo(1, engine::Vec2(260, 560));
    // Still inside the 0.7 seconds between the release and the mix, so the drop is pending when
    // its view is removed.
    driver.advanceSeconds(0.3);
    game->removeObjectLayer();  // the view goes (a timer of the view's own, say)
    // Brings the time since the release to 0.9 seconds, past the moment of the mix. The pending
    // drop must find its view gone, leave the item unused and put the slot back.
    driver.advanceSeconds(0.6);
    EXPECT_EQ(view->mixes, 0);
    view->release();
    EXPECT_TRUE(driver.log().contains("left before its mix"));
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1004)->isUse());
    EXPECT_EQ(tags(), padded({1004})) << "the item is still held";
    EXPECT_FLOAT_EQ(slot(1)->getScale(), 1.0f);
}

TEST_F(InventoryBar, ADropWhileAnotherDropFliesIsRefused) {
    give({1004, 1005});
    pushTarget(1004);
    dragTo(1, engine::Vec2(260, 560));
    // From here the target fits the second item, so the only thing left to refuse it is the drop
    // still in flight.
    view->accepts = 1005;
    driver.advanceSeconds(0.1);
    // An older block's timer ends the drop's block early: a second finger gets through.
    GameManager::getInstance()->endIgnoringInteractionEvents();
    dragTo(2, engine::Vec2(260, 560));
    // Enough for the second item's 0.2 seconds home, while the first drop has not yet reached its
    // mix.
    driver.advanceSeconds(0.25);
    EXPECT_EQ(slot(2)->getPosition(), engine::Vec2(143, -70)) << "the second item flew home";
    driver.advanceSeconds(0.5);
    // This one mix belongs to the first drop; the refused one adds none, neither now nor later.
    EXPECT_EQ(view->mixes, 1);
    dragTo(2, engine::Vec2(260, 560));
    driver.advanceSeconds(0.8);
    EXPECT_EQ(view->mixes, 2) << "once the first has landed the next drop is taken";
}

TEST_F(InventoryBar, ATapOnTheTargetUsesTheSelectedItemButATapOnItsSlotDoesNot) {
    give({1004});
    pushTarget(1004);
    tapSlot(1);
    ASSERT_EQ(bar->getCurrentItemType(), 1004);
    EXPECT_EQ(view->mixes, 0) << "the release of a tap in the bar is not over the target";
    // No drag is involved: a tap on the target with the fitting item selected is enough, and the
    // mix is there without waiting out a drop's 0.7 seconds.
    driver.tapNode(view->target);
    EXPECT_EQ(view->mixes, 1);
    EXPECT_FALSE(bar->touchInProgress);
}

TEST_F(InventoryBar, TappingTheSelectedSlotZoomsItAndSwitchesTheZoomToIt) {
    give({1004, 1031});
    // The first tap selects the slot, the second, on the slot now selected, opens the zoom.
    tapSlot(1);
    tapSlot(1);
    ASSERT_EQ(zoomViews().size(), 1u);
    ItemViewLayer* first = zoomViews()[0];
    EXPECT_EQ(first->getItemType(), 1004);
    EXPECT_EQ(bar->getItemViewLayer(), first);
    driver.advanceSeconds(0.4);
    // The second slot is selected with the first tap, and the zoom switches with the next.
    tapSlot(2);
    EXPECT_EQ(bar->getItemViewLayer(), first);
    tapSlot(2);
    // The old view is only closing at this point and stays among the children for a while, so both
    // views may be found in the frames that follow.
    EXPECT_TRUE(first->isClosing());
    ItemViewLayer* second = nullptr;
    for (int frame = 0; frame < 30; ++frame) {
        driver.advanceFrames(1);
        std::vector<ItemViewLayer*> open = zoomViews();
        for (ItemViewLayer* v : open)
            if (v != first) second = v;
        // The flag must hold through the whole change, though one view closes as the other opens;
        // a single frame without it would look as if no zoom were open.
        EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer()) << "frame " << frame;
    }
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getItemType(), 1031);
    EXPECT_EQ(zoomViews().size(), 1u) << "the old view went";
    EXPECT_EQ(bar->getItemViewLayer(), second);
    // Closing the last view is what clears the flag and the bar's pointer to it.
    second->close();
    driver.advanceSeconds(0.4);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(bar->getItemViewLayer(), nullptr);
}

TEST_F(InventoryBar, AtTheTutorialsCombiningStepTheZoomDoesNotSwitch) {
    give({1004, 1031});
    tapSlot(1);
    tapSlot(1);
    driver.advanceSeconds(0.4);
    ItemViewLayer* zoom = bar->getItemViewLayer();
    ASSERT_NE(zoom, nullptr);
    // The count that marks the combining step. The two taps below are those that switch the zoom
    // in the test above.
    TutorialSentence::count = 4;
    tapSlot(2);
    tapSlot(2);
    driver.advanceSeconds(0.5);
    EXPECT_FALSE(zoom->isClosing());
    EXPECT_EQ(zoomViews(), std::vector<ItemViewLayer*>({zoom}));
    // The count is static and outlives this test, so it is put back for the ones after it.
    TutorialSentence::count = 0;
}

TEST_F(InventoryBar, ADropOnTheZoomedItemCombinesInTheZoomNotInTheView) {
    give({1046, 1047});
    // The view beneath would accept 1047 as well, so its count of 0 at the end shows that the zoom
    // goes first.
    pushTarget(1047);
    tapSlot(1);
    tapSlot(1);  // the branch zoomed
    driver.advanceSeconds(0.4);
    ASSERT_NE(bar->getItemViewLayer(), nullptr);
    dragTo(2, engine::Vec2(320, 692));
    driver.advanceSeconds(0.8);
    EXPECT_EQ(view->mixes, 0);
    ItemManager* items = ItemManager::getInstance();
    EXPECT_TRUE(items->getItem(1046)->isUse());
    EXPECT_TRUE(items->getItem(1047)->isUse());
    EXPECT_TRUE(items->getItem(1048)->isGet());
    // Both parts are used up and leave the bar, and the result stands alone in the first slot.
    EXPECT_EQ(tags(), padded({1048}));
}

TEST_F(InventoryBar, AnItemNumberOutsideTheTableIsLoggedAndIgnored) {
    give({1004});
    ItemManager::getInstance()->addItem(5000);
    // Goes to the bar directly with 0, the number that stands for no item; like 5000 it must leave
    // the slots as they are.
    bar->removeItem(0, true);
    EXPECT_EQ(tags(), padded({1004}));
    EXPECT_TRUE(driver.log().contains("ItemListLayer: item 5000 is not in Item.csv; ignored"));
    EXPECT_TRUE(zoomViews().empty());
}

}  // namespace

namespace {

// Outside input: a scene file that gives a slot an item and a saved table with a row whose id is
// not an item number. Both are logged and ignored; the bar works with the rest.
struct BadInput : InventoryFixture {
    // Calls the setup of the screen fixture and passes over the inventory fixture's own, so that
    // no game runs yet. Each test first puts its bad file in place and then calls `start`, which
    // builds the game that reads it.
    void SetUp() override { ScreenFixture::SetUp(); }
    void start() {
        game = settledGame();
        ASSERT_NE(game, nullptr);
        bar = game->getItemListLayer();
    }
};

TEST_F(BadInput, ASlotGivenAnItemByTheSceneFileStartsEmpty) {
    const std::string folder = driver.dataDir() + "scenes_override/";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(VV_FIXTURE_SCENE_DIR) + "/GoodTaggedSlots.csb",
                               folder + Constants::ItemListLayer::NAME);
    // The folder must be known before `start`, as the bar loads its scene file while the game is
    // being built.
    engine::Files::getInstance().addSearchPath(folder);
    start();
    EXPECT_TRUE(driver.log().contains("gives slot 3 the item 1031; slots start empty"));
    EXPECT_EQ(tags(), padded({}));
    EXPECT_EQ(bar->getCurrentItemCount(), 0);
    // Slot 3 was named in the scene file, but the item still goes to slot 1, so nothing of that
    // entry lingers.
    give({1004});
    EXPECT_EQ(tags(), padded({1004}));
}

TEST_F(BadInput, ATableRowWhoseIdIsNoItemNumberIsIgnored) {
    auto table = engine::Files::getInstance().getContents(kFixtures + "/manager/Item.csv");
    ASSERT_TRUE(table.has_value());
    std::string saved = *table;
    size_t row = saved.find("1004,0,0");
    ASSERT_NE(row, std::string::npos);
    // Marks 1004 as got. Both texts are eight characters long, so the rest of the table stays in
    // place.
    saved.replace(row, 8, "1004,1,0");
    // Keeps the new row from running into the last one. The text cannot be empty here, since a row
    // was found in it above.
    if (saved.back() != '\n') saved += '\n';
    // "gold" is not a number and is read as item 0, which is the number in the logged line below.
    saved += "gold,1,0\n";
    ASSERT_TRUE(engine::Files::getInstance().writeAtomic(engine::Files::getInstance().getWritablePath() + "Item.csv", saved));
    start();
    // The good row is still shown: one bad row does not cost the player the rest of the table.
    EXPECT_EQ(tags(), padded({1004}));
    EXPECT_TRUE(driver.log().contains("ItemListLayer: item 0 is not in Item.csv; ignored"));
}

}  // namespace
