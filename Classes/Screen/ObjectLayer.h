#pragma once
// The base of every view on the game scene's stack: a view area, its direction panels and the
// hooks the game scene calls (refresh, item mixing, closing, touches).
#include <functional>
#include "Screen/BaseLayer.h"
#include "engine/Vector.h"
#include "engine/Widget.h"

class ObjectLayer : public BaseLayer {
public:
    enum Direction { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };

    static ObjectLayer* create(const engine::Rect& rect);
    virtual bool init(const engine::Rect& rect);
    std::string getTypeName() const override { return "ObjectLayer"; }

    /// View points: the scene point moved down by 200.
    void touch(const engine::Vec2& p) override;
    void touchMoved(const engine::Vec2& p) override;
    void touchEnded(const engine::Vec2& p) override;

    virtual void loadLayer();
    virtual void mix() {}
    virtual bool canMix() { return false; }
    /// Stops pending answer checks and calls back at once; views with a closing animation call
    /// back at its end.
    virtual void close(std::function<void()> callback);

    Direction getCurrentDirection() const { return currentDirection; }
    /// Pushes the view on the running game scene.
    static void showNextLayer(ObjectLayer* view);

protected:
    engine::Vector<engine::Widget*> directionList;
    float switchDuration = 0.5f;
    float elapsedTime = 0;
    engine::Vec2 touchPoint;
    Direction currentDirection = FRONT;
    engine::Node* layerRoot = nullptr;
};
