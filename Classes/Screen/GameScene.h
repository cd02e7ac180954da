#pragma once
// The screen the story is played on: a stack of views (the top one shown), the inventory bar in
// the header, the bonus list, and the bars that the game flags hide and show.
#include "Screen/ObjectLayer.h"
#include "Screen/Scene.h"
#include "engine/Vector.h"

class ItemListLayer;
class BonusListLayer;

class GameScene : public Tessel::Scene {
public:
    static GameScene* create();
    bool init() override;
    ~GameScene() override;
    std::string getTypeName() const override { return "GameScene"; }

    /// Adds the view on top; the one below is hidden. A null view is ignored.
    void addObjectLayer(ObjectLayer* view);
    /// Pops the top view through its close(); the bottom view is never popped.
    void removeObjectLayer();
    void removeObjectLayer(int count);
    /// A copy of the stack, bottom first.
    engine::Vector<ObjectLayer*> getObjectLayers() const { return viewStack; }
    ObjectLayer* getCurrentObjectLayer() const { return viewStack.back(); }
    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }
    /// Every visible view, bottom to top, refreshes.
    void loadObjectLayers();
    void setupDefaultRoom(ObjectLayer* view);

    void hiddenButtons();
    void showButtons();
    void setTouchBlockEnabled(bool enabled);
    void showParticle();
    void hiddenParticle();
    void save();

    engine::Node* getHeader() const { return header; }
    engine::Node* getFooter() const { return footer; }

protected:
    engine::Node* header = nullptr;
    engine::Node* footer = nullptr;
    engine::Node* layerNode = nullptr;
    engine::Node* particle1 = nullptr;
    engine::Node* particle2 = nullptr;
    engine::Vector<ObjectLayer*> viewStack;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;
    bool touchBlockEnabled = true;
    float playTime = 0;
    int touchCount = 0;
};
