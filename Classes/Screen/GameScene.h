#pragma once
// The screen the story is played on. It loads "GameScene.csb" (header bar with the inventory,
// footer bar with the back and arrow buttons, the view node "layer" at y = 200), keeps a stack of
// views of which only the top one is visible, passes every touch to the top view through its
// touch interface, counts the touches and keeps the play time, asks about the tutorial on a first
// start and collects the reward of a finished video.
#include <functional>
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"
#include "Screen/Scene.h"
#include "engine/Vector.h"

class ItemListLayer;
class BonusListLayer;
namespace engine { class Widget; }

class GameScene : public Tessel::Scene {
public:
    static const std::string SCENE_FILE;
    /// Every node the scene looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static GameScene* create();
    bool init() override;
    ~GameScene() override;
    std::string getTypeName() const override { return "GameScene"; }
    /// Scheduled every second; nothing to do.
    void update(float dt) override;

    // The view stack
    /// Adds the view on top (the one below is hidden) and sets the buttons for it. Null is refused.
    void addObjectLayer(ObjectLayer* view);
    /// Pops the top view through its close(): the view below is shown and refreshed first. The
    /// bottom view is never popped, and a view that is already closing is not closed again.
    void removeObjectLayer();
    void removeObjectLayer(int count);
    /// A copy of the stack, bottom first.
    engine::Vector<ObjectLayer*> getObjectLayers() const { return viewStack; }
    /// The top view; null while the stack is empty (the tutorial question).
    ObjectLayer* getCurrentObjectLayer() const { return viewStack.back(); }
    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }
    /// Every visible view, bottom to top, refreshes.
    void loadObjectLayers();
    void setupDefaultRoom(ObjectLayer* view);
    /// A new game in the tutorial room.
    void setupTutorial();
    /// After 1 s, the question whether to play the tutorial.
    void showFrameLayer();
    /// Stores the play time and the touch count.
    void save();
    /// The play time and the touch count of this game back to 0, so its saves store zeros.
    void resetPlayRecord();
    /// The reward check, every 0.5 s.
    void rewardUpdate(float dt);

    // Buttons and bars
    void setupButtons();
    /// As BaseLayer::setWidgetEvent.
    static void setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback);
    void setTouchEvent();
    /// The back and arrow buttons that fit the view.
    void setBtnVisble(ObjectLayer* view);
    void setBtnVisble(bool left, bool right, bool back);
    void hiddenButtons();
    void showButtons();
    /// Header and footer visible exactly when the opening is over (condition 2009).
    void setVisibleAds();
    void setVisibleAds(bool headerVisible, bool footerVisible);
    /// true: the back button takes touches; false: the block panel swallows the view area instead.
    void setTouchBlockEnabled(bool enabled);
    /// Places header and footer for the device's frame-out height.
    void adjusumentBarSize();
    void showParticle();
    void hiddenParticle();
    void stopParticle() {}

    // Touch hooks (scene points), called by the touch interface
    void touch(const engine::Vec2& p) override;
    void touchMoved(const engine::Vec2& p) override;
    void touchEnded(const engine::Vec2& p) override;
    void touchCancelled(const engine::Vec2& p) override;
    using Tessel::Scene::touch;
    using Tessel::Scene::touchMoved;
    using Tessel::Scene::touchEnded;
    using Tessel::Scene::touchCancelled;

    engine::Node* getHeader() const { return header; }
    engine::Node* getFooter() const { return footer; }
    engine::Node* getLayerNode() const { return layerNode; }
    engine::Widget* getBackButton() const { return backButton; }
    engine::Widget* getLeftButton() const { return leftButton; }
    engine::Widget* getRightButton() const { return rightButton; }
    engine::Widget* getBlockPanel() const { return blockPanel; }
    int getTouchCount() const { return touchCount; }
    float getPlayTime() const { return playTime; }
    const engine::Vec2& getTouchStart() const { return touchStart; }

    /// Shown while an item zoom view or the tutorial overlay is open.
    engine::Node* touchBlockNode = nullptr;
    /// Parent of the item zoom views.
    engine::Node* itemViewNode = nullptr;

protected:
    engine::Node* header = nullptr;
    engine::Node* footer = nullptr;
    engine::Vec2 touchStart;
    float playTime = 0;
    int touchCount = 0;
    engine::Widget* blockPanel = nullptr;
    engine::Vector<ObjectLayer*> viewStack;
    engine::Node* layerNode = nullptr;
    engine::Widget* backButton = nullptr;
    engine::Widget* leftButton = nullptr;
    engine::Widget* rightButton = nullptr;
    engine::Node* particle1 = nullptr;
    engine::Node* particle2 = nullptr;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;

private:
    void loadSceneFile();
};
