#pragma once
// The base of every view on the game scene's stack: a view area of 640 x 736 points (the outdoor
// field: 2560 x 736) drawn 200 points above the screen's bottom, its direction panels with the
// current direction and the sliding turn between them, the zoom-in opening, the floating children
// of the view's root, pick-ups and bonus pieces, numbered reveals, the drop test of a dragged
// item, short input blocks, and the fitting of the bars to the screen.
#include <functional>
#include <string>
#include "Overlay/BonusListLayer.h"
#include "Manager/ItemManager.h"
#include "Screen/BaseLayer.h"
#include "engine/Vector.h"
#include "engine/Widget.h"

class ObjectLayer : public BaseLayer {
public:
    enum Direction { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };

    /// A plain view of the rectangle (the dummy views).
    static ObjectLayer* create(const engine::Rect& rect);
    /// Transparent white, placed at the rectangle's origin with its size.
    virtual bool init(const engine::Rect& rect);
    std::string getTypeName() const override { return "ObjectLayer"; }

protected:
    // Views are made from a rectangle only; the colour form stays reachable for the base.
    using BaseLayer::init;

public:

    /// View points: the scene point moved down by 200.
    void touch(const engine::Vec2& p) override;
    void touchMoved(const engine::Vec2& p) override;
    void touchEnded(const engine::Vec2& p) override;

    /// Turns one direction right or left: the new panel slides in from +-1022 points over
    /// switchDuration while the old one slides out; input is blocked meanwhile. The direction
    /// changes at once. A turn to a panel the view does not have is refused.
    virtual void switchThePoint(Direction direction);
    /// Refreshes what the view shows from the services.
    virtual void loadLayer();
    virtual void mix() {}
    virtual bool canMix() { return false; }
    /// Stops pending answer checks and calls back at once; views with a closing animation call
    /// back at its end.
    virtual void close(std::function<void()> callback);
    /// The game scene's way to close a view: a view already closing ignores a second request.
    void beginClose(std::function<void()> callback);
    bool isClosing() const { return closing; }

    Direction getCurrentDirection() const { return currentDirection; }
    const engine::Vector<engine::Widget*>& getDirectionList() const { return directionList; }
    float getElapsedTime() const { return elapsedTime; }
    const engine::Vec2& getTouchPoint() const { return touchPoint; }

    /// Pushes the view on the running game scene.
    static void showNextLayer(ObjectLayer* view);
    /// A zoomed view of one picture (touch on, anchor (0, 0), scale 1.25), floating.
    static ObjectLayer* createDummyObjectLayer(const std::string& file);
    /// The same, zooming out of the widget's position.
    static ObjectLayer* createDummyObjectLayer(const std::string& file, engine::Widget* from);

    /// The current panel zooms from the point to the view's centre in 0.1 s.
    void open(const engine::Vec2& from);
    /// The children "1" and "2" of the view's root wobble on random curves for ever.
    void show();
    /// A pick-up: the widget shows while the item is not got; a tap takes it into the inventory.
    void setItemEvent(ItemManager::ItemType item, engine::Widget* widget);
    /// A pick-up that needs the required item selected (0: none, and then a full inventory of
    /// twelve refuses it); the callback runs before the item is given.
    void setItemEvent(ItemManager::ItemType item, engine::Widget* widget, ItemManager::ItemType required,
                      const std::function<void()>& callback);
    /// A bonus piece: shown after the story is cleared while not found; a tap reports it to the
    /// bonus list.
    void setBonusGameItem(BonusListLayer::LocationType location, engine::Widget* widget);
    /// Fades in the first panel's "action_1" ... "action_10" one after another, 2 s apart after
    /// the delay, blocks input meanwhile, and fades them out (or leaves them) at the end.
    void runActions(float delay, bool fadeOutAtEnd);
    /// True while no slot of the inventory bar is touched; while one is, true only when the finger
    /// (in view points) lies strictly inside the widget's box, and then the bar's drop offset is
    /// set to the vector from the finger to the box's centre.
    bool isFingerOnTarget(engine::Widget* target);
    /// A transparent block over the whole screen for the seconds.
    void touchBlock(float seconds);
    /// Fits the bars of every panel ("obj_top", "object_bottom") to the screen's height.
    void adjusumentBarSize(const std::string& name);
    void setupSnowParticle() {}

    /// The names the views look up in their panels.
    static const std::string TOP_BAR;
    static const std::string BOTTOM_BAR;

protected:
    engine::Vector<engine::Widget*> directionList;
    float switchDuration = 0.5f;
    float elapsedTime = 0;
    engine::Vec2 touchPoint;
    Direction currentDirection = FRONT;
    engine::Node* layerRoot = nullptr;

private:
    /// A plain view whose one panel is the picture (touch on, anchor (0, 0), scale 1.25).
    static ObjectLayer* createPictureView(const std::string& file);
    void showFullInventory();
    bool closing = false;
};
