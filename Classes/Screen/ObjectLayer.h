#pragma once
// The base of every view on the game scene's stack: a view area of 640 x 736 points (the outdoor
// field: 2560 x 736) drawn 200 points above the screen's bottom, its direction panels with the
// current direction and the sliding turn between them, the zoom-in opening, the floating children
// of the view's root, pick-ups and bonus pieces, numbered reveals, the drop test of a dragged
// item, short input blocks, and the fitting of the bars to the screen.
//
// Below those sits the kit the room views are written with, so that a view class holds its rules
// and not machinery (see "The view kit" further down): building a view from its scene file with
// checked lookups, visibility rules, taps that open views, item-use targets, timed sequences
// under an input block, item swaps, refusals (wobble, zoom), fades and self-closing.
#include <functional>
#include <string>
#include <vector>
#include "Common/BonusPlaces.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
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
    /// changes at once. Turning wraps by the number of panels (a view of two turns between them);
    /// a view of one panel does not turn.
    /// A turn is also where the wolf comes: when Story::isWolfDue holds as the turn starts (the
    /// stake used, condition 2020 open), halfway through it the wolf comes (Story::letWolfCome)
    /// and every view of the game scene reloads.
    virtual void switchThePoint(Direction direction);
    /// Refreshes what the view shows from the services. The base applies the view's rule table
    /// (addRules) in order; a plain view, not built from a scene file, has none and logs "test".
    /// A view that refreshes more calls it where its rows are to be applied.
    virtual void loadLayer();
    /// The use of the selected item on the view: the item-use targets' (see setItemTarget);
    /// without targets, canMix is false and mix does nothing.
    virtual void mix();
    virtual bool canMix();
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
    void setBonusGameItem(BonusPlaces::LocationType location, engine::Widget* widget);
    /// Fades in the first panel's "action_1" ... "action_10" one after another, 2 s apart after
    /// the delay, blocks input meanwhile, and fades them out (or leaves them) at the end.
    void runActions(float delay, bool fadeOutAtEnd);
    /// True while no slot of the inventory bar is touched; while one is, true only when the finger
    /// (in view points) lies strictly inside the widget's box, and then the bar's drop offset is
    /// set to the vector from the finger to the box's centre.
    bool isFingerOnTarget(engine::Widget* target);
    /// True while a slot of the inventory bar is touched: an item is dragged, or dropped (the bar
    /// asks canMix as the finger lifts). A tap on a target itself sees false, so a use can tell a
    /// drop from a tap.
    static bool isItemDragged();
    /// A transparent block over the whole screen for the seconds.
    void touchBlock(float seconds);
    /// Fits the bars of every panel ("obj_top", "object_bottom") to the screen's height.
    void adjusumentBarSize(const std::string& name);
    void setupSnowParticle() {}

    /// The names the views look up in their panels.
    static const std::string TOP_BAR;
    static const std::string BOTTOM_BAR;


    // ---------------------------------------------------------------------------------------
    // The view kit
    //
    // A zoomed view is written as
    //     bool WoodView::init() {
    //         if (!initView(LAYER_NAME)) return false;       // the rectangle, the file, "front"
    //         ax = need<engine::Widget>("ax");                // checked lookups under "front"
    //         ...bindings: setItemTarget, bindOpen, setItemEvent, setBonusGameItem...
    //         return finishView("WoodView");                 // loadLayer, show, bars
    //     }
    //     WoodView* WoodView::create() { return createView<WoodView>(); }
    // and registered once in its source file (for the scene lint and the benchmarks):
    //     static const ObjectLayer::Registration registration("WoodView", WoodView::LAYER_NAME,
    //                                                         [] { return WoodView::create(); });
    // A view whose file is missing or bad, or lacks a node it needs (or has it of another
    // kind), logs the file and the node and is not created: create() answers null, and
    // showNextLayer() ignores null with a log line, so nothing is pushed.
    // ---------------------------------------------------------------------------------------

    /// Builds T with its init() and hands it to reference counting; null (after freeing it) when
    /// init fails. The usual body of a view's create().
    template <typename T>
    static T* createView() {
        return engine::createAutoreleased<T>();
    }

    /// The start of a view's creation: ObjectLayer::init with the rectangle, the scene file
    /// loaded and added as the view's child, and the file's direction panels appended to the
    /// direction list in the given order (all but the first hidden). False, with a log line, when
    /// the base, the file or a panel fails; the caller's init then returns false.
    bool initView(const std::string& file, const std::vector<std::string>& directions = {"front"},
                  const engine::Rect& rect = engine::Rect(0, 0, 640, 736));
    /// The node at the path below the first panel ("touch", "pickel/particle"; each segment the
    /// nearest descendant, so a direct child wins). A node that is missing or not a T is logged
    /// ("<file> has no <kind> node <path>"), marks the view incomplete, and is answered by a fresh
    /// T named after the path, so the code that follows needs no null checks.
    template <typename T>
    T* need(const std::string& path) {
        return need<T>(directionList.empty() ? nullptr : directionList.front(), path);
    }
    /// The same below another node (a panel of a turning view, a control).
    template <typename T>
    T* need(engine::Node* under, const std::string& path) {
        engine::Node* found = findNode(under, path);
        if (T* node = dynamic_cast<T*>(found)) return node;
        T* made = nullptr;
        if constexpr (requires { T::create(); })
            made = T::create();
        else
            made = T::createWithDescription({});  // a particle system
        markMissing(under, path, found != nullptr, made);
        return made;
    }
    /// The end of a view's creation: loadLayer, show, and adjusumentBarSize with the title (none
    /// when the title is empty). Answers whether every needed node was found; when one was not,
    /// the steps are skipped and the view says once that it is not shown. Also records the
    /// resting scale and position of every panel, which the zoom refusal restores.
    bool finishView(const std::string& title);
    /// False once a needed node was missing.
    bool isComplete() const { return missingNodes.empty(); }
    /// Whether every shipped file read since init (the scene file, its pictures, ...) was as the
    /// build shipped it (engine/Files.h); when one was damaged the view says once that it is not
    /// shown, and the caller's init returns false. finishView asks it; a view built otherwise asks
    /// it at the end of its init.
    bool filesSound();
    /// The scene file given to initView ("" for views built otherwise).
    const std::string& getSceneFile() const { return sceneFile; }

    /// A registered view class: its type name, its scene file and its factory.
    struct ViewClass {
        std::string typeName;
        std::string file;
        std::function<ObjectLayer*()> create;
    };
    /// Registers a view class while the program starts (a static object in the view's source).
    struct Registration {
        Registration(const std::string& typeName, const std::string& file, std::function<ObjectLayer*()> create);
    };
    /// Every registered view class, in registration order.
    static const std::vector<ViewClass>& viewClasses();

    // Visibility rules. loadLayer sets what a view shows from the game state as an ordered table
    // of (node, property, predicate); a predicate may read a node that an earlier row has set.

    /// VISIBLE: shown when the predicate holds. OPACITY: the rule's opacity (255 unless given)
    /// when it holds, else 0. TOUCH: takes touches when it holds. SCALE: scale 1 when it holds,
    /// else 0.
    enum class Show { VISIBLE, OPACITY, TOUCH, SCALE };
    struct Rule {
        engine::Node* node;
        Show show;
        std::function<bool()> when;
        uint8_t opacity = 255;  // OPACITY only: the opacity while the predicate holds
    };
    /// Applies the rows in order. TOUCH on a node that is not a widget is logged and skipped.
    static void applyRules(const std::vector<Rule>& rules);
    /// Appends the rows to the view's rule table, which loadLayer applies. A view gives them
    /// while it is built, before finishView.
    void addRules(const std::vector<Rule>& rows);

    // Taps that open views.

    /// A factory of a closer view: T::create().
    template <typename T>
    static std::function<ObjectLayer*()> opens() {
        return [] { return static_cast<ObjectLayer*>(T::create()); };
    }
    /// A tap on the widget pushes the view the factory makes (nothing when it makes none).
    void bindOpen(engine::Widget* widget, const std::function<ObjectLayer*()>& open);
    /// One choice of a tap that opens one of several views: the first whose test holds at the
    /// moment of the tap is pushed (a null test always holds); when none holds, nothing happens.
    struct Route {
        std::function<bool()> when;
        std::function<ObjectLayer*()> open;
    };
    void bindRoutes(engine::Widget* widget, const std::vector<Route>& routes);

    // Item-use targets. A target widget accepts some inventory items; a tap on it with one of
    // them selected (or a drop of one on it) runs the use, any other tap runs the refusal. The
    // base canMix and mix serve every target, so the inventory bar's drop reaches them as well.

    /// AT_TAP: the item leaves the inventory when the use starts, before its animation.
    /// BY_VIEW: the use's own steps take it (and give what it gives) when they say.
    enum class Take { AT_TAP, BY_VIEW };
    struct ItemUse {
        std::vector<ItemManager::ItemType> items;             // any of these, selected
        std::function<void(ItemManager::ItemType)> run;       // the use, with the item used
        Take take = Take::AT_TAP;
        std::function<bool()> allowed = nullptr;              // a further test (null: none)
    };
    /// Binds the tap on the target: a use whose item is selected (its further test holding, and
    /// the finger on the target while an item is dragged) runs; otherwise `refused` runs (null:
    /// nothing). A second call for the same target replaces its uses.
    void setItemTarget(engine::Widget* target, const std::vector<ItemUse>& uses,
                       const std::function<void()>& refused = nullptr);
    // canMix is true when a use of some target fits the selected item and the finger (the first
    // such target in binding order is the one mix uses); mix runs the use canMix chose (or the
    // first that fits now), taking the item first when the use says so.
    // While a timeline that covers input runs (runTimeline, swapItems), canMix is false and a
    // target's tap does nothing: a use whose item stays selected until its end starts once, even
    // when something else lifted the shared input block early.
    bool areTargetsHeld() const { return heldTimelines > 0; }

    // Timed sequences. Steps run as actions on the view, so they stop when the view leaves.

    struct Step {
        float at;                    // seconds from the call
        std::function<void()> run;
    };
    /// What a timed sequence covers while it runs: nothing, input (the shared block of
    /// GameManager), or input and the game scene's buttons.
    enum class Cover { NONE, INPUT, INPUT_AND_BUTTONS };
    /// Covers for the seconds and runs the steps at their times, in time order (ties in the
    /// order given). Steps at 0 run at once, inside the call.
    void runTimeline(float seconds, const std::vector<Step>& steps, Cover cover = Cover::INPUT_AND_BUTTONS);
    /// Runs the steps without covering anything.
    void runSteps(const std::vector<Step>& steps) { runTimeline(0, steps, Cover::NONE); }
    /// The swap of one item for another after a use: under the cover for the seconds, at the end
    /// the item `take` leaves the inventory and `give` enters it (taken first), then `then` runs.
    void swapItems(float seconds, ItemManager::ItemType take, ItemManager::ItemType give,
                   const std::function<void()>& then = nullptr);

    // Pick-ups that do not go through setItemEvent.

    /// True when the inventory has room for one more item; when it is full (12 items) it shows
    /// the warning dialog, as the pick-ups do, and answers false.
    bool checkInventoryRoom();

    // Refusals.

    /// Turns the node through the angles, one every stepSeconds (absolute angles, or steps
    /// relative to the previous one), each eased in-out with the rate when it is above 0; a
    /// relative list ends exactly on the starting angle when its steps add up to 0. Then `then`.
    void wobble(engine::Node* node, const std::vector<float>& angles, bool relative, float stepSeconds,
                float easeRate = 0, const std::function<void()>& then = nullptr);
    /// The zoom of the first panel that a refused tap makes: after `delay`, the panel moves by
    /// (0, dropY) and scales to `scale` over `seconds` (ease-in of rate `rate`); `hold` seconds
    /// after that it is set back to the resting scale and position recorded when the view was
    /// built (not whatever it shows when the tap comes), and `restored` runs.
    struct Zoom {
        float delay = 0;
        float scale = 1;
        float dropY = 0;
        float seconds = 2;
        float rate = 3;
        float hold = 0;
    };
    void zoomRefusal(const Zoom& zoom, const std::function<void()>& restored = nullptr);

    // Leaving.

    /// The scene service's dip to black (black from t to 2t); the callback runs at 1.5 t under
    /// full black, and only while this view is still on the stack (the fade holds the view
    /// until then, so the callback never touches a destroyed view).
    void fadeWhileOnStack(const std::function<void()>& callback, float seconds = 1);
    /// After the seconds (an action on the view), the game scene pops this view, when it is
    /// still the top view; otherwise nothing happens.
    void closeAfter(float seconds);
    /// At once: the game scene pops this view and the count - 1 views beneath it, when this view
    /// is the top view; otherwise nothing happens (logged).
    void closeNow(int count = 1);
    /// The dip to black of fadeWhileOnStack, and under full black closeNow with the count that
    /// `count` answers then (null: 1).
    void fadeClose(const std::function<int()>& count = nullptr);
    /// The way out through white: input stays blocked, the banners and the game scene's buttons
    /// hide, the music fades out over the seconds, and a white cover on the running screen fades
    /// in from 1 s to the end of them; then the scene `next` comes with its own 2 s fade and
    /// input is free again. Without a screen to whiten the next scene comes at once (logged).
    void leaveThroughWhite(SceneManager::SceneType next, float seconds);
    /// On a tablet: the view's y position, and the picture "<title> 4.jpg" in the first panel's
    /// "object_bottom" when the title is not empty. Nothing on a phone.
    void tabletLayout(float y, const std::string& title = "");
    /// On a tablet: the first panel's bars and side pictures ("obj_top", "object_bottom", "left",
    /// "right") load "<title> 3.jpg", "<title> 4.jpg", "<title>_left.png" and "<title>_right.png"
    /// (a missing one is logged and skipped), and the panel is scaled. Nothing on a phone.
    void tabletFrame(const std::string& title, float scale);

protected:
    engine::Vector<engine::Widget*> directionList;
    float switchDuration = 0.5f;
    float elapsedTime = 0;
    engine::Vec2 touchPoint;
    Direction currentDirection = FRONT;
    engine::Node* layerRoot = nullptr;
    /// The root of the file that initView loaded (null before).
    engine::Node* sceneRoot = nullptr;

private:
    struct ItemTarget {
        engine::Widget* widget;
        std::vector<ItemUse> uses;
    };
    static engine::Node* findNode(engine::Node* under, const std::string& path);
    /// True while the view is on the running game scene's stack and not closing.
    bool isOnStack() const;
    void markMissing(engine::Node* under, const std::string& path, bool otherKind, engine::Node* standIn);
    /// The use of a target that fits the selected item now (and the finger, when `checkFinger`).
    const ItemUse* fittingUse(const ItemTarget& target, bool checkFinger);
    std::string sceneFile;
    std::vector<std::string> missingNodes;
    unsigned long damageAtInit = 0;  // Files' damage count when init began
    std::vector<Rule> rules;
    std::vector<ItemTarget> itemTargets;
    engine::Widget* tappedTarget = nullptr;  // set while a target's own tap asks canMix
    // What canMix chose for mix: the target (index) and the use (index).
    int chosenTarget = -1;
    int chosenUse = -1;
    ItemManager::ItemType chosenItem = 0;
    int heldTimelines = 0;  // covered timelines under way
    struct Resting {
        engine::Vec2 position;
        float scaleX = 1;
        float scaleY = 1;
    };
    std::vector<Resting> resting;
    /// A plain view whose one panel is the picture (touch on, anchor (0, 0), scale 1.25).
    static ObjectLayer* createPictureView(const std::string& file);
    void showFullInventory();
    bool closing = false;
};
