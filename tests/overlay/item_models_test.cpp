// The item models in the zoom view: which model draws which item, which parts show, what a tap on
// the model does, and every combination, each from the real scene files.
#include "InventoryFixture.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Overlay/ItemLayer.h"
#include "Overlay/TextureAtlasItem.h"
#include "Screen/SceneLoader.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/PictureWidget.h"

using namespace inventory_test;

namespace {

// Runs the item models against a live bar and zoom view. Tests either build a model alone through
// ItemViewLayer::createItem, or put items in the bar, open the zoom and tap the model. A
// combination changes the item type of the same model object, so the pointer from zoom() stays
// usable for the checks afterwards. Item records and the bar are shared between the rows of a
// table, so rows that change them close the zoom, reset the records and refresh the bar, in that
// order.
struct ItemModels : InventoryFixture {
    ItemViewLayer* view = nullptr;
    /// Opens the zoom of the item through the bar and lets it settle.
    ItemLayer* zoom(int item) {
        // Goes straight to the bar instead of tapping a slot, so a partner selected beforehand
        // stays selected. The 0.4 s outlasts the 0.3 s in which the opening view keeps touches
        // out. The result is null both when no view opened and when the view shows a plain
        // ImageView.
        bar->showItemViewLayer(item);
        view = bar->getItemViewLayer();
        driver.advanceSeconds(0.4);
        return view ? dynamic_cast<ItemLayer*>(view->getItemModel()) : nullptr;
    }
    engine::Node* part(ItemLayer* model, const std::string& name) { return SceneLoader::find(model->getRoot(), name); }
    /// Selects the item in the bar by a tap on its slot.
    void selectInBar(int item) {
        // A slot's tag holds the item type in it, and slots count from 1. The item must not be
        // selected yet, because a second tap on a selected slot opens the zoom.
        for (int n = 1; n <= ItemListLayer::SLOT_COUNT; ++n)
            if (slot(n)->getTag() == item) tapSlot(n);
        // A fatal assertion leaves only this helper, so the calling test goes on after a failed
        // selection.
        ASSERT_EQ(bar->getCurrentItemType(), item);
    }
};

TEST_F(ItemModels, EachItemGetsItsModel) {
    struct Case { int item; const char* model; };
    // Every item that has a model, and some that have none.
    const Case cases[] = {
        {1004, "Coin"},     {1005, "Coin"},
        {1006, "TextureAtlasItem"}, {1020, "TextureAtlasItem"}, {1024, "TextureAtlasItem"},
        {1025, "TextureAtlasItem"}, {1026, "TextureAtlasItem"}, {1028, "TextureAtlasItem"},
        {1030, "TextureAtlasItem"}, {1031, "TextureAtlasItem"}, {1032, "TextureAtlasItem"},
        {1033, "TextureAtlasItem"}, {1034, "TextureAtlasItem"}, {1035, "TextureAtlasItem"},
        {1036, "TextureAtlasItem"}, {1037, "TextureAtlasItem"}, {1038, "TextureAtlasItem"},
        {1041, "TextureAtlasItem"}, {1045, "TextureAtlasItem"}, {1050, "TextureAtlasItem"},
        {1051, "TextureAtlasItem"},
        {1008, "Bow"},      {1010, "Bow"},        {1011, "Bow"},   {1012, "Bow"},   {1013, "Bow"},
        {1014, "Bow"},      {1015, "Bow"},        {1018, "Bow"},
        {1016, "Jolo"},     {1017, "Jolo"},       {1022, "Vase"},  {1023, "Vase"},  {1029, "Pot"},
        {1039, "Roller"},   {1040, "Roller"},     {1043, "PaintCan"}, {1044, "PaintCan"},
        {1046, "FishingRod"}, {1047, "FishingRod"}, {1097, "Driver"}, {1098, "Driver"}, {1099, "Driver"},
        {1001, "ImageView"}, {1007, "ImageView"}, {1009, "ImageView"}, {1019, "ImageView"},
        {1021, "ImageView"}, {1027, "ImageView"}, {1042, "ImageView"}, {1048, "ImageView"},
        {1049, "ImageView"}, {1101, "ImageView"},
    };
    for (const Case& c : cases) {
        engine::Widget* model = ItemViewLayer::createItem(c.item);
        ASSERT_NE(model, nullptr) << c.item;
        EXPECT_EQ(model->getTypeName(), c.model) << c.item;
        // The ImageView rows fail this cast and skip the checks inside, since a plain picture
        // carries no item type.
        if (auto* item = dynamic_cast<ItemLayer*>(model)) {
            EXPECT_EQ(item->getItemType(), c.item);
            EXPECT_TRUE(item->isTouchEnabled()) << c.item;
            EXPECT_GT(item->getContentSize().width, 0) << "a model without its picture can still be tapped";
        }
    }
    EXPECT_FALSE(driver.log().contains("has no")) << "every model finds its parts in its scene file";
}

TEST_F(ItemModels, APlainModelsSceneFileFollowsItsItem) {
    struct Case { int item; const char* file; };
    const Case cases[] = {{1006, "Scoop.csb"}, {1025, "Spanner.csb"}, {1051, "Spanner.csb"}, {1036, "Tong.csb"},
                          {1045, "PikoHammer.csb"}, {1050, "Tape.csb"}, {1004, ""}};
    for (const Case& c : cases) EXPECT_EQ(TextureAtlasItem::getNodeName(c.item), c.file) << c.item;
    auto* tongs = dynamic_cast<ItemLayer*>(ItemViewLayer::createItem(1036));
    ASSERT_NE(tongs, nullptr);
    EXPECT_EQ(tongs->getRoot()->getName(), "Tong");
}

// The items drawn from a scene file of their own: what the zoom view shows for each, zoomed the
// way the player zooms it (a tap on its slot to select it, a second to zoom).
TEST_F(ItemModels, EveryPlainItemIsZoomedWithItsOwnPicture) {
    struct Case { int item; const char* file; const char* picture; };
    const Case cases[] = {
        {1006, "Scoop.csb", "Scoop.png"},     {1020, "Spray.csb", "Spray.png"},
        {1024, "Fish.csb", "Fish.png"},       {1025, "Spanner.csb", "Spanner.png"},
        {1026, "Bread.csb", "Bread.png"},     {1028, "Wine.csb", "Wine.png"},
        {1030, "Whistle.csb", "Whistle.png"}, {1031, "Ax.csb", "Ax.png"},
        {1032, "Carrot.csb", "Carrot.png"},   {1033, "Cutter.csb", "Cutter.png"},
        {1034, "Branch.csb", "Branch.png"},   {1035, "Bond.csb", "Bond.png"},
        {1036, "Tong.csb", "Tong.png"},       {1037, "SweetPotato.csb", "SweetPotato.png"},
        {1038, "Pickel.csb", "Pickel.png"},   {1041, "Hammer.csb", "Hammer.png"},
        {1045, "PikoHammer.csb", "PikoHammer.png"}, {1050, "Tape.csb", "Tape.png"},
        {1051, "Spanner.csb", "Spanner.png"},
    };
    ItemManager* items = ItemManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(TextureAtlasItem::getNodeName(c.item), c.file);
        give({c.item});
        tapSlot(1);
        tapSlot(1);
        driver.advanceSeconds(0.4);
        view = bar->getItemViewLayer();
        ASSERT_NE(view, nullptr) << "the second tap zooms the item";
        auto* model = dynamic_cast<ItemLayer*>(view->getItemModel());
        ASSERT_NE(model, nullptr);
        // The scene files in this table all name their picture node obj, so one lookup serves
        // every row.
        auto* shown = dynamic_cast<engine::PictureWidget*>(part(model, "obj"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getTextureFile(), c.picture);
        EXPECT_TRUE(shown->isVisibleInTree());
        EXPECT_EQ(shown->getOpacity(), 255);
        closeZoom();
        // The record is reset before the bar is refreshed; an item still marked as got could keep
        // slot 1, which the next row taps.
        items->getItem(c.item)->reset();
        bar->removeItem(0, false);
    }
}

TEST_F(ItemModels, TheSimpleModelsShowTheirPartByItem) {
    // These models switch a part by its visible flag. Paired items share a model and differ in
    // that flag: Roller hides red for 1039 and shows it for 1040.
    struct Case { int item; const char* part; bool shown; };
    const Case cases[] = {
        {1004, "gold", true},  {1005, "gold", false}, {1043, "water", false}, {1044, "water", true},
        {1016, "water", false}, {1017, "water", true}, {1022, "obj", false},  {1023, "obj", true},
        {1039, "red", false},  {1040, "red", true},
    };
    for (const Case& c : cases) {
        auto* model = dynamic_cast<ItemLayer*>(ItemViewLayer::createItem(c.item));
        ASSERT_NE(model, nullptr) << c.item;
        engine::Node* node = part(model, c.part);
        ASSERT_NE(node, nullptr) << c.item;
        EXPECT_EQ(node->isVisible(), c.shown) << c.item;
    }
}

TEST_F(ItemModels, TheCombinedModelsShowTheirPartsByItem) {
    // These parts are told apart by opacity, 255 or 0, because a combination brings a part in by
    // fading it. For 1099 the handle is at 255 while screw and driver wait at 0; putting 1098 on
    // it fades driver in.
    struct Case { int item; std::vector<const char*> opaque; std::vector<const char*> clear; };
    const Case cases[] = {
        {1046, {}, {"complate"}}, {1098, {"screw"}, {"handle", "driver"}}, {1099, {"handle"}, {"screw", "driver"}},
        {1097, {"driver"}, {"screw", "handle"}}, {1008, {"bow"}, {"string", "arrow", "set"}},
        {1011, {"bow", "string"}, {"complate"}}, {1012, {"tip"}, {"wing", "set"}}, {1015, {"arrow"}, {"set"}},
        {1018, {"complate"}, {"arrow"}},
    };
    for (const Case& c : cases) {
        auto* model = dynamic_cast<ItemLayer*>(ItemViewLayer::createItem(c.item));
        ASSERT_NE(model, nullptr) << c.item;
        for (const char* name : c.opaque) EXPECT_EQ(part(model, name)->getOpacity(), 255) << c.item << " " << name;
        for (const char* name : c.clear) EXPECT_EQ(part(model, name)->getOpacity(), 0) << c.item << " " << name;
    }
    auto* branch = dynamic_cast<ItemLayer*>(ItemViewLayer::createItem(1046));
    EXPECT_TRUE(part(branch, "branch")->isVisible());
    EXPECT_FALSE(part(branch, "string")->isVisible());
    auto* string = dynamic_cast<ItemLayer*>(ItemViewLayer::createItem(1010));
    EXPECT_TRUE(part(string, "string_item")->isVisible());
    // string and string_item are two nodes: 1011 has string at opacity 255 in the table above,
    // while the string_item that 1010 shows must be hidden.
    auto* bow = dynamic_cast<ItemLayer*>(ItemViewLayer::createItem(1011));
    EXPECT_FALSE(part(bow, "string_item")->isVisible());
}

// A tap on the zoomed model with the partner selected combines them; so does a drop on the panel
// (see the bar's tests). Rows are independent.
TEST_F(ItemModels, EveryCombinationAndTheRefusedPartners) {
    struct Case {
        const char* name;
        int model;
        int selected;
        std::vector<int> used;  // empty: refused
        // This field decides whether a row is accepted: 0 means refused. The blade on the handle
        // lists no used items and still gives 1003, because its pieces are not marked as used.
        int added;
        const char* fadesIn;
        float volume;
    };
    // Line and branch work either way round, both giving 1048. Handle and blade combine only when
    // the handle, 1099, is the zoomed one.
    const Case cases[] = {
        {"line on branch", 1046, 1047, {1047, 1046}, 1048, "complate", 1.0f},
        {"branch on line", 1047, 1046, {1047, 1046}, 1048, "complate", 1.0f},
        {"coin on branch", 1046, 1004, {}, 0, "", 0},
        {"blade on handle, tutorial done", 1099, 1098, {}, 1003, "driver", 0.7f},
        {"handle on blade", 1098, 1099, {}, 0, "", 0},
        {"bond on broken arrow", 1014, 1035, {1014, 1035}, 1015, "arrow", 1.0f},
        {"string on broken bow", 1008, 1010, {1010, 1008}, 1011, "string", 1.0f},
        {"broken bow on string", 1010, 1008, {1010, 1008}, 1011, "bow", 1.0f},
        {"arrow on bow", 1011, 1015, {1011, 1015}, 1018, "complate", 1.0f},
        {"bow on arrow", 1015, 1011, {1011, 1015}, 1018, "complate", 1.0f},
        {"string on broken arrow", 1014, 1010, {}, 0, "", 0},
        {"bond on bow", 1011, 1035, {}, 0, "", 0},
    };
    ItemManager* items = ItemManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        give({c.model, c.selected});
        // canMix weighs the zoomed model against the item selected at that moment, so the
        // selection has to be in place by then.
        selectInBar(c.selected);
        ItemLayer* model = zoom(c.model);
        ASSERT_NE(model, nullptr);
        bool fits = c.added != 0;
        EXPECT_EQ(model->canMix(), fits);
        // Drops the sounds of selecting and zooming, so the counts below belong to the tap on the
        // model.
        engine::Audio::getInstance().clearCalls();
        driver.tapNode(model);
        // Checked before time moves on: input is blocked and the buttons are hidden only while the
        // combination plays.
        if (fits) {
            EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
            EXPECT_TRUE(GameManager::getInstance()->isButtonsHidden());
            EXPECT_EQ(effectsAt("item_mix.mp3", c.volume), 1u);
        }
        // 1.1 s covers the fade, after which the buttons are back. A refused row waits as long, to
        // show that nothing happens late.
        driver.advanceSeconds(1.1);
        EXPECT_EQ(model->getItemType(), fits ? c.added : c.model);
        // In a refused row added is 0, so the check falls on the zoomed item: the coin on 1046
        // must leave 1046 got.
        EXPECT_EQ(items->getItem(c.added ? c.added : c.model)->isGet(), true);
        for (int used : c.used) EXPECT_TRUE(items->getItem(used)->isUse()) << used;
        if (!fits) {
            EXPECT_FALSE(items->getItem(c.model)->isUse());
            EXPECT_FALSE(items->getItem(c.selected)->isUse());
            EXPECT_EQ(effects("item_mix.mp3"), 0u);
        } else {
            // The part that fades in is the one the zoomed model lacked: string with 1008 zoomed,
            // bow with 1010 zoomed, though both end as 1011.
            EXPECT_EQ(part(model, c.fadesIn)->getOpacity(), 255);
            EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden());
        }
        closeZoom();
        // A whole range is reset, not just the row's two items, because an accepted row also got
        // its product.
        for (int item = 1001; item < 1100; ++item) items->getItem(item)->reset();
        bar->removeItem(0, false);
        TutorialSentence::count = 0;
    }
}

TEST_F(ItemModels, TheScrewdriverTakesTheTutorialAStepOnAndBecomes1003AfterIt) {
    // The done flag picks the product, 1097 before and 1003 after. The step moves on only in the
    // row that starts at 4; at step 2 the pieces still combine, but the count stays 2.
    struct Case { bool tutorialDone; int stepBefore; int gives; int stepAfter; };
    const Case cases[] = {{false, 4, 1097, 5}, {false, 2, 1097, 2}, {true, 0, 1003, 0}};
    ItemManager* items = ItemManager::getInstance();
    for (const Case& c : cases) {
        // Both values are written out, because the flag lives in shared CSV data and would
        // otherwise carry over from the row before.
        CsvManager::getInstance()->getCsvData(CsvConstants::FileName::CONDITION)
            ->setValue("2001", CsvConstants::Keys::Condition::IS_COMPLATE, c.tutorialDone ? "1" : "0");
        TutorialSentence::count = c.stepBefore;
        give({1098, 1099});
        selectInBar(1098);
        ItemLayer* model = zoom(1099);
        driver.tapNode(model);
        driver.advanceSeconds(0.6);
        EXPECT_EQ(model->getItemType(), c.gives) << c.gives;
        EXPECT_TRUE(items->getItem(c.gives)->isGet());
        EXPECT_EQ(TutorialSentence::count, c.stepAfter);
        // The pieces left the bar with the refill; they stay got and unused.
        EXPECT_EQ(tags(), std::vector<int>({c.gives, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_FALSE(items->getItem(1098)->isUse());
        TutorialSentence::count = 0;
        closeZoom();
        for (int item : {1003, 1097, 1098, 1099}) items->getItem(item)->reset();
        bar->removeItem(0, false);
    }
}

TEST_F(ItemModels, TheArrowHalvesJoinAsSoonAsEitherIsZoomedWhileBothAreHeld) {
    struct Case { const char* name; std::vector<int> held; int zoomed; bool joins; };
    const Case cases[] = {
        {"both halves held", {1012, 1013}, 1012, true},
        {"both, the wing zoomed", {1012, 1013}, 1013, true},
        {"only the tip", {1012}, 1012, false},
    };
    ItemManager* items = ItemManager::getInstance();
    for (const Case& c : cases) {
        for (int item : c.held) give({item});
        // Opening the zoom is itself the trigger, so the join is finished when this returns, with
        // no partner selected and no tap on the model.
        ItemLayer* model = zoom(c.zoomed);
        ASSERT_NE(model, nullptr) << c.name;
        EXPECT_EQ(model->getItemType(), c.joins ? 1014 : c.zoomed) << c.name;
        EXPECT_EQ(items->getItem(1014)->isGet(), c.joins) << c.name;
        if (c.joins) {
            EXPECT_EQ(tags()[0], 1014) << c.name;
            // A model built for 1012 alone starts with set at opacity 0, so 255 shows that the
            // join was drawn and not only recorded.
            EXPECT_EQ(part(model, "set")->getOpacity(), 255) << c.name;
        }
        closeZoom();
        for (int item : {1012, 1013, 1014}) items->getItem(item)->reset();
        bar->removeItem(0, false);
    }
    // Once the broken arrow was got, the halves (got again somehow) are left as they are.
    items->getItem(1014)->obtainItem();
    // Got and used is the state 1014 is left in once the bond has turned it into 1015. The join
    // must go by that record, not by what the bar holds, or a second broken arrow would appear.
    items->getItem(1014)->use();
    give({1012, 1013});
    ItemLayer* model = zoom(1013);
    EXPECT_EQ(model->getItemType(), 1013);
    EXPECT_EQ(tags()[0], 1012);
    EXPECT_EQ(tags()[1], 1013);
}

TEST_F(ItemModels, ThePotOpensThenGivesTheBreadThenDoesNothing) {
    give({1029});
    ItemLayer* pot = zoom(1029);
    ASSERT_NE(pot, nullptr);
    EXPECT_FALSE(part(pot, "open")->isVisible());
    EXPECT_EQ(part(pot, "bread")->getOpacity(), 0);
    driver.tapNode(pot);
    EXPECT_TRUE(part(pot, "open")->isVisible());
    EXPECT_EQ(effectsAt("door_close_light.m4a", 1.0f), 1u);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // The first tap blocks input; this wait lets the block pass, or the next tap would be lost.
    driver.advanceSeconds(0.3);
    driver.tapNode(pot);
    // The type, the records and the slot change with the tap itself, before time passes; only the
    // bread's picture needs the wait below to reach opacity 255.
    EXPECT_EQ(pot->getItemType(), 1026);
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1029)->isUse());
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1026)->isGet());
    EXPECT_EQ(tags()[0], 1026);
    driver.advanceSeconds(1.1);
    EXPECT_EQ(part(pot, "bread")->getOpacity(), 255);
    // This third tap acts on a model that already counts as 1026. The sound count stays at 1 and
    // the second slot stays empty, so neither the opening nor the bread is repeated.
    driver.tapNode(pot);
    driver.advanceSeconds(1.1);
    EXPECT_EQ(pot->getItemType(), 1026);
    EXPECT_EQ(effects("door_close_light.m4a"), 1u);
    EXPECT_EQ(tags()[1], 0);
}

}  // namespace
