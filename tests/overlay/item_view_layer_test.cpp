// The item zoom view: how it opens and closes, the drop square, where it flies back to, its open
// flag, and the tutorial's hold on its close buttons.
#include "InventoryFixture.h"
#include "Overlay/FishingRod.h"
#include "Overlay/ItemLayer.h"
#include "Tutorial/TutorialSentence.h"

using namespace inventory_test;

namespace {

// Drives the zoom view through its opening, drops and closing on a running game screen. A view is
// opened through the bar or built with createWithItemType, then time is advanced in steps chosen
// to land between the stages of its animations. Checks read the panel, the game's arrows and touch
// block, and the flags in GameManager. Where a test reads the panel after a close, it holds its
// own reference to the view meanwhile.
struct ZoomView : InventoryFixture {
    /// The bar opens the zoom of the item, as a tap on its selected slot does.
    ItemViewLayer* zoom(int item) {
        // Returns with no time passed, so a test can look at the view before its first frame; a
        // test that taps has to wait out the opening itself.
        bar->showItemViewLayer(item);
        return bar->getItemViewLayer();
    }
    engine::Node* touchBlock() const { return game->touchBlockNode; }
};

TEST_F(ZoomView, OpensFromTheCentreHidingTheArrowsAndShowingTheTouchBlock) {
    give({1004});
    ItemViewLayer* view = zoom(1004);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(blocks(game), 1) << "touches are kept out for 0.3 s";
    // 692 is half of 1385 cut to a whole number; the drop square tested further down is centred on
    // the exact 692.5.
    EXPECT_EQ(view->getPosition(), engine::Vec2(320, 692));
    EXPECT_EQ(view->getContentSize(), engine::Size(640, 1385));
    EXPECT_EQ(view->getPanel()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(view->getPanel()->getScale(), 0.01f);
    EXPECT_EQ(view->getCloseButton()->getPositionY(), 130 + game->getFooter()->getPositionY())
        << "the outer button sits by the footer";
    EXPECT_EQ(view->getItemModel()->getParent(), view->getPanel());
    const engine::Size& panel = view->getPanel()->getContentSize();
    EXPECT_EQ(view->getItemModel()->getPosition(), engine::Vec2(panel.width / 2, panel.height / 2));
    EXPECT_TRUE(game->getLeftButton()->isVisible());
    // The panel overshoots: about 1.1 at 0.1 s, then 1.0 by 0.22 s. The last wait brings the total
    // to 0.32 s, just past the 0.3 s in which touches are kept out.
    driver.advanceSeconds(0.1);
    EXPECT_NEAR(view->getPanel()->getScale(), 1.1f, 0.01f);
    EXPECT_FALSE(game->getBackButton()->isVisible());
    EXPECT_FALSE(game->getLeftButton()->isVisible());
    EXPECT_FALSE(game->getRightButton()->isVisible());
    EXPECT_TRUE(touchBlock()->isVisible());
    EXPECT_TRUE(view->getCloseButton()->isVisible());
    driver.advanceSeconds(0.12);
    EXPECT_FLOAT_EQ(view->getPanel()->getScale(), 1.0f);
    EXPECT_EQ(view->getPanel()->getOpacity(), 255);
    driver.advanceSeconds(0.1);
    EXPECT_EQ(blocks(game), 0);
}

TEST_F(ZoomView, EitherCloseButtonFliesThePanelToTheItemsSlotAndRemovesTheView) {
    for (const char* button : {"outer", "inner"}) {
        give({1004, 1031});
        ItemViewLayer* view = zoom(1031);
        driver.advanceSeconds(0.4);
        driver.tapNode(std::string(button) == "outer" ? view->getCloseButton() : view->getInnerCloseButton());
        // These hold right after the tap, before the flight has run: the field comes back at once,
        // while input stays blocked until the view is gone.
        EXPECT_TRUE(view->isClosing()) << button;
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << button;
        EXPECT_FALSE(touchBlock()->isVisible()) << button;
        EXPECT_FALSE(view->getCloseButton()->isVisible()) << button;
        EXPECT_TRUE(game->getLeftButton()->isVisible()) << "the field's arrows are back: " << button;
        EXPECT_EQ(view->getGlobalZOrder(), 1000) << button;
        EXPECT_EQ(view->getPanel()->getGlobalZOrder(), 1000) << button;
        // The view leaves the tree within the next 0.25 s. Without this reference it could be
        // destroyed there, and the panel reads below would touch freed memory.
        view->retain();
        driver.advanceSeconds(0.25);
        // 200 points below the slot, in the view's coordinates, at scale 0.
        float h = game->getHeader()->getPositionY();
        engine::Vec2 slotAt = slot(2)->getPosition();
        EXPECT_NEAR(view->getPanel()->getPositionX(), slotAt.x, 0.01) << button;
        EXPECT_NEAR(view->getPanel()->getPositionY(), h - 100 + slotAt.y - 100, 0.01) << button;
        EXPECT_FLOAT_EQ(view->getPanel()->getScale(), 0.0f) << button;
        EXPECT_EQ(view->getParent(), nullptr) << button;
        view->release();
        // The open flag goes with the view itself, so it is checked only after the reference is
        // given back and a frame has run.
        driver.advanceFrames(1);
        EXPECT_TRUE(zoomViews().empty()) << button;
        EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer()) << button;
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << button;
    }
}

TEST_F(ZoomView, ClosingFliesToTheSlotOfTheCombinedItemOrElseToTheMenuButton) {
    struct Case {
        const char* name;
        int zoomed;
        std::function<void()> meanwhile;
        bool toMenu;
        int slotOf;
    };
    const Case cases[] = {
        {"combined into the rod", 1046,
         [] {
             ItemManager::getInstance()->removeItem(1047);
             ItemManager::getInstance()->removeItem(1046);
             ItemManager::getInstance()->addItem(1048);
         },
         false, 0},
        {"no longer in the bar", 1031, [] { ItemManager::getInstance()->removeItem(1031); }, true, 0},
        {"a plain picture still held", 1007, [] {}, false, 1007},
    };
    for (const Case& c : cases) {
        give({1004, 1007, 1031, 1046, 1047});
        ItemViewLayer* view = zoom(c.zoomed);
        driver.advanceSeconds(0.4);
        if (c.zoomed == 1046) {
            tapSlot(5);  // the line selected; a tap on the model combines
            driver.tapNode(view->getItemModel());
            driver.advanceSeconds(1.1);
            ASSERT_TRUE(ItemManager::getInstance()->getItem(1048)->isGet()) << c.name;
            ASSERT_EQ(static_cast<ItemLayer*>(view->getItemModel())->getItemType(), 1048) << c.name;
        } else {
            c.meanwhile();
        }
        // Worked out after the change, because the target depends on what the bar holds now: 1048
        // has a slot only once the combination has made it.
        engine::Vec2 target = c.toMenu ? bar->getMenuButton()->getPosition()
                                       : bar->getItemPosition(c.zoomed == 1046 ? 1048 : c.slotOf);
        // A slot that shared the menu button's position could not be told from the fallback, and
        // the row would prove nothing.
        ASSERT_TRUE(c.toMenu || target != bar->getMenuButton()->getPosition()) << c.name;
        view->retain();
        view->close();
        driver.advanceSeconds(0.25);
        float h = game->getHeader()->getPositionY();
        EXPECT_NEAR(view->getPanel()->getPositionX(), target.x, 0.01) << c.name;
        EXPECT_NEAR(view->getPanel()->getPositionY(), h - 200 + target.y, 0.01) << c.name;
        view->release();
        driver.advanceSeconds(0.1);
        for (int item : {1004, 1007, 1031, 1046, 1047, 1048}) ItemManager::getInstance()->getItem(item)->reset();
        bar->removeItem(0, false);
    }
}

// The square is centred and 500 points wide at close button scale 1: 70 < x < 570 and
// 442.5 < y < 942.5, all strict.
TEST_F(ZoomView, ADropCombinesOnlyInsideTheCentredSquare) {
    give({1046, 1047});
    ItemViewLayer* view = zoom(1046);
    driver.advanceSeconds(0.4);
    // A drop needs both a fitting partner and a point in the square. The line stays selected
    // through the loop, so the point alone decides.
    tapSlot(2);
    ASSERT_EQ(bar->getCurrentItemType(), 1047);
    struct Case { float x, y; bool inside; };
    // The points straddle the edges by 0.01: 692.5 - 250 = 442.5 is refused and 442.51 accepted.
    const Case cases[] = {
        {70, 692, false},     {70.01f, 692, true},    {569.99f, 692, true},   {570, 692, false},
        {320, 442.5f, false}, {320, 442.51f, true},   {320, 942.49f, true},   {320, 942.5f, false},
    };
    for (const Case& c : cases) {
        GameManager::getInstance()->setLastTouchPoint(engine::Vec2(c.x, c.y));
        EXPECT_EQ(view->canMix(), c.inside) << c.x << "," << c.y;
    }
    // Inside the square an item that does not fit is refused all the same.
    GameManager::getInstance()->setLastTouchPoint(engine::Vec2(320, 692));
    bar->resetCurrentItem();
    EXPECT_FALSE(view->canMix());
    // The square grows with the close button.
    tapSlot(2);
    view->getCloseButton()->setScale(1.2f);
    // x = 30.01 lies left of the edge at 70 that holds for scale 1, so it is accepted only because
    // the square has widened.
    GameManager::getInstance()->setLastTouchPoint(engine::Vec2(30.01f, 692));
    EXPECT_TRUE(view->canMix());
}

TEST_F(ZoomView, AnItemWithoutAModelShowsItsPictureAndNeverCombines) {
    give({1007, 1046});
    ItemViewLayer* view = zoom(1007);
    ASSERT_EQ(dynamic_cast<ItemLayer*>(view->getItemModel()), nullptr);
    auto* picture = dynamic_cast<engine::ImageView*>(view->getItemModel());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureFile(), "Stake.png");
    tapSlot(2);
    // A partner is selected and the point is inside the square, which leaves the missing model as
    // the reason for the refusal.
    GameManager::getInstance()->setLastTouchPoint(engine::Vec2(320, 692));
    EXPECT_FALSE(view->canMix());
    view->mix();
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1046)->isUse());
    // An item with no known picture still gets a view instead of null, with ERROR as its texture
    // name.
    ItemViewLayer* unknown = ItemViewLayer::createWithItemType(1096);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(static_cast<engine::ImageView*>(unknown->getItemModel())->getTextureFile(), "ERROR");
}

TEST_F(ZoomView, ClosedBeforeItsButtonsCameUpItLeavesTheTouchBlockDown) {
    give({1004});
    ItemViewLayer* view = zoom(1004);
    // No frame has run since the opening, so its later steps are still due. The 0.5 s outlasts
    // both animations; an opening step that still ran would raise the touch block over a field
    // with no zoom left to close.
    view->close();
    driver.advanceSeconds(0.5);
    EXPECT_FALSE(touchBlock()->isVisible());
    EXPECT_TRUE(game->getLeftButton()->isVisible());
    EXPECT_TRUE(zoomViews().empty());
}

// The open flag belongs to the view that set it last: the one it replaced leaves it alone.
TEST_F(ZoomView, TheOpenFlagIsClearedOnlyByTheViewThatSetItLast) {
    ItemViewLayer* first = ItemViewLayer::createWithItemType(1004);
    game->itemViewNode->addChild(first);
    ItemViewLayer* second = ItemViewLayer::createWithItemType(1031);
    game->itemViewNode->addChild(second);
    EXPECT_EQ(ItemViewLayer::getOpenView(), second);
    // The older view goes first, which is the order that matters: if it cleared the flag without
    // checking whose it is, the game would take the newer view as closed.
    first->removeFromParent();
    driver.advanceFrames(1);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer()) << "the newer view is still open";
    EXPECT_EQ(ItemViewLayer::getOpenView(), second);
    second->removeFromParent();
    driver.advanceFrames(1);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(ItemViewLayer::getOpenView(), nullptr);
}

TEST_F(ZoomView, TheTutorialHoldsTheCloseButtons) {
    struct Case {
        int step;
        bool built;        // both buttons as the view is built
        bool everyFrame;   // the inner button after each frame
        int outerFrames;   // frames of the first 20 with the outer button shown
    };
    // At step 4 the outer button shows for the one frame in which the opening brings it up.
    const Case cases[] = {{3, false, true, 20}, {4, true, false, 1}, {5, true, true, 20}};
    for (const Case& c : cases) {
        // Set before the view is made, because the buttons' first state is decided while it is
        // built.
        TutorialSentence::count = c.step;
        ItemViewLayer* view = zoom(1098);
        EXPECT_EQ(view->getCloseButton()->isVisible(), c.built) << c.step;
        EXPECT_EQ(view->getInnerCloseButton()->isVisible(), c.built) << c.step;
        int outer = 0;
        // The inner button is checked after each frame, so a flicker of a single frame fails. The
        // outer one is counted instead: at step 4 the opening shows it and the tutorial hides it
        // again, giving 1.
        for (int frame = 0; frame < 20; ++frame) {
            driver.advanceFrames(1);
            EXPECT_EQ(view->getInnerCloseButton()->isVisible(), c.everyFrame) << c.step << " frame " << frame;
            outer += view->getCloseButton()->isVisible();
        }
        EXPECT_EQ(outer, c.outerFrames) << c.step;
        // Closed directly, since at step 4 the tutorial leaves neither button to tap.
        view->close();
        driver.advanceSeconds(0.4);
    }
    TutorialSentence::count = 0;
}

}  // namespace
