#pragma once
// The inventory on a settled headless game: the field at the bottom of the stack and, on top, a
// stand-in target view with one target ("front/target") that takes one item, as a room view
// would: a tap on the target with the item selected, or the item dropped on it, mixes.
#include <string>
#include <vector>
#include "../screen/ScreenFixture.h"
#include "Common/Constants.h"
#include "Overlay/ItemListLayer.h"
#include "Overlay/ItemViewLayer.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Widget.h"

namespace inventory_test {

using namespace screen_test;

/// The base of the stand-in views: one panel "front" filling the view, and touchable pictures on
/// it (anchor (0, 0), 120 x 120, placed in view points).
class StandInView : public ObjectLayer {
protected:
    engine::Panel* addFront() {
        engine::Panel* front = engine::Panel::create();
        front->setName("front");
        front->setAnchorPoint(engine::Vec2(0, 0));
        front->setContentSize(engine::Size(640, 736));
        addChild(front);
        directionList.pushBack(front);
        return front;
    }
    engine::ImageView* addPicture(const std::string& name, float x, float y) {
        engine::ImageView* image = engine::ImageView::create();
        image->setName(name);
        image->setAnchorPoint(engine::Vec2(0, 0));
        image->setContentSize(engine::Size(120, 120));
        image->setPosition(x, y);
        image->setTouchEnabled(true);
        directionList.front()->addChild(image);
        return image;
    }
};

/// A view whose target (at (200, 300) in view points, so its scene box is 200..320 by 500..620)
/// fits one item. Its mix counts, and takes the item when asked to.
class TargetView : public StandInView {
public:
    static TargetView* make(ItemManager::ItemType accepts) {
        auto* view = engine::createAutoreleased<TargetView>(engine::Rect(0, 0, 640, 736));
        view->accepts = accepts;
        view->addFront();
        view->target = view->addPicture("target", 200, 300);
        view->setWidgetEvent(view->target, [view] {
            if (view->canMix()) view->mix();
        });
        return view;
    }
    std::string getTypeName() const override { return "TargetView"; }
    bool canMix() override {
        return ItemManager::getInstance()->getCurrentItemType() == accepts && isFingerOnTarget(target);
    }
    void mix() override {
        ++mixes;
        if (takesItem) ItemManager::getInstance()->removeItem(accepts);
    }
    engine::ImageView* target = nullptr;
    ItemManager::ItemType accepts = 0;
    bool takesItem = false;
    int mixes = 0;
};

struct InventoryFixture : ScreenFixture {
    GameScene* game = nullptr;
    ItemListLayer* bar = nullptr;
    TargetView* view = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        game = settledGame();
        ASSERT_NE(game, nullptr);
        bar = game->getItemListLayer();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        EXPECT_TRUE(driver.log().assertions().empty());
        ScreenFixture::TearDown();
    }
    /// Pushes a target view taking the item and lets its push settle.
    TargetView* pushTarget(ItemManager::ItemType accepts) {
        view = TargetView::make(accepts);
        game->addObjectLayer(view);
        driver.advanceFrames(1);
        return view;
    }
    /// Puts the items in the bar as a refill would: no zoom view, no sound.
    void give(std::initializer_list<int> items) {
        for (int item : items) bar->addItem(item, false);
    }
    engine::Button* slot(int n) const { return bar->getSlot(n - 1); }
    engine::ImageView* picture(int n) const {
        return slot(n)->getChildByName<engine::ImageView>(Constants::ItemListLayer::IMAGE);
    }
    /// The tags of the twelve slots, in order.
    std::vector<int> tags() const {
        std::vector<int> t;
        for (int n = 1; n <= ItemListLayer::SLOT_COUNT; ++n) t.push_back(slot(n)->getTag());
        return t;
    }
    /// The slots drawn selected (white, picture at 255), by number.
    std::vector<int> drawnSelected() const {
        std::vector<int> found;
        for (int n = 1; n <= ItemListLayer::SLOT_COUNT; ++n)
            if (slot(n)->getColor() == engine::Color3B::WHITE && picture(n)->getOpacity() == 255) found.push_back(n);
        return found;
    }
    engine::Vec2 centre(int n) const { return engine::testing::Driver::worldCentre(slot(n)); }
    void tapSlot(int n) { driver.tapAt(centre(n)); }
    /// A finger on slot n that moves by the offset in a few frames and stays down.
    void press(int n, const engine::Vec2& by, int steps = 4) {
        engine::Vec2 from = centre(n);
        driver.touchDown(from);
        driver.advanceFrames(1);
        for (int i = 1; i <= steps; ++i) {
            driver.touchMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            driver.advanceFrames(1);
        }
    }
    /// Lifts the finger where it is now.
    void lift(const engine::Vec2& at) {
        driver.touchUp(at);
        driver.advanceFrames(1);
    }
    /// Drags slot n's item with the finger ending on the scene point and lifts it there.
    void dragTo(int n, const engine::Vec2& point) {
        press(n, point - centre(n), 6);
        lift(point);
    }
    /// The zoom views under the game scene's zoom-view node.
    std::vector<ItemViewLayer*> zoomViews() const { return childrenOfType<ItemViewLayer>(game->itemViewNode); }
    /// Closes the zoom view, if any, and waits until it is gone and input is back.
    void closeZoom() {
        bar->closeItemViewLayer();
        driver.advanceSeconds(0.5);
    }
    static size_t effectsAt(const std::string& file, float volume) {
        return engine::testing::Driver::effects(file, volume);
    }
};

}  // namespace inventory_test
