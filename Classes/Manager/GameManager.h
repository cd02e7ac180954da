#pragma once
// Shared game flags (which overlays are open, the last touch point, whether the game buttons are
// hidden, whether widget taps are ignored) and the input blocks over the current screen.
//
// Blocks are transparent base layers of 2000 x 2000 points at global z 1000 on the current scene
// layer; they swallow every touch. The shared block does not nest: a begin while one is up is
// ignored, and a timed begin's timer ends whatever shared block is up when it fires. A block on a
// screen that is no longer the current one counts as ended.
#include "engine/Node.h"
#include "engine/Types.h"

class BaseLayer;
class GameScene;
namespace engine { class Widget; }

class GameManager : public engine::Node {
public:
    /// The singleton, made on first use.
    static GameManager* game;
    /// While true, every tap bound with BaseLayer::setWidgetEvent is ignored.
    static bool isTouch;

    static GameManager* getInstance();
    /// Tests: drops the singleton's state (flags, blocks) and isTouch.
    static void resetInstance();
    ~GameManager() override;

    bool isItemViewLayer() const { return itemViewLayer; }
    bool isMenuLayer() const { return menuLayer; }
    bool isHintViewLayer() const { return hintViewLayer; }
    bool isTutorialLayer() const { return tutorialLayer; }
    void setItemViewLayerFlg(bool on) { itemViewLayer = on; }
    void setMenuLayerFlg(bool on) { menuLayer = on; }
    void setHintViewFlg(bool on) { hintViewLayer = on; }
    void setTutorialFlg(bool on) { tutorialLayer = on; }

    /// The last touch point of the game scene, in scene coordinates.
    const engine::Vec2& getLastTouchPoint() const { return lastTouchPoint; }
    void setLastTouchPoint(const engine::Vec2& p) { lastTouchPoint = p; }

    /// The shared block, without a time limit.
    void beginIgnoringInteractionEvents();
    /// The shared block (begun unless one is up), ended by a timer after the seconds.
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    /// True while the shared block is up on the current screen.
    bool isIgnoringInteractionEvents() const;
    /// An independent block that goes away after the seconds, whatever else happens.
    void createTouchBlockLayer(float seconds);

    void setGameSceneTouchEnabled(bool enabled);
    void showButtons();
    void hiddenButtons();
    /// Hides the bars for the seconds unless they are already hidden (then nothing happens).
    void hiddenButtons(float seconds);
    /// True while the bars of the current game scene are hidden through this service.
    bool isButtonsHidden() const;
    void showParticle();
    void hiddenParticle();
    void showTutorialLayer();
    /// The widget blinks for ever: opacity 0, then short on/off flashes at random pauses.
    void addBlink(engine::Widget* widget);
    /// Forgets that the bars were hidden, without touching any screen's bars.
    void clearButtonsHidden() { buttonsHiddenOn = nullptr; }
    /// A screen is being destroyed: bars hidden on it are no longer hidden anywhere.
    void screenGone(engine::Node* screen);

private:
    GameManager() = default;
    static GameScene* gameScene();
    bool itemViewLayer = false;
    bool menuLayer = false;
    bool tutorialLayer = false;
    bool hintViewLayer = false;
    BaseLayer* blockLayer = nullptr;           // retained while set
    engine::Vec2 lastTouchPoint;
    // The screen the bars are hidden on, null while they are not hidden; not held, so a replaced
    // screen goes at once (it calls screenGone from its destructor).
    engine::Node* buttonsHiddenOn = nullptr;
};
