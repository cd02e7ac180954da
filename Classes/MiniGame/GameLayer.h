#pragma once
// The arcade machine's view that holds its two mini-games. Memos are off while it exists.
#include "Screen/ObjectLayer.h"

namespace engine { class PhysicsContact; }

class GameLayer : public ObjectLayer {
public:
    static GameLayer* create();
    bool init(const engine::Rect& rect) override;
    ~GameLayer() override;
    std::string getTypeName() const override { return "GameLayer"; }

    /// A physics contact that began, for the mini-game the view holds. The scene service ignores
    /// the result.
    virtual bool onContactBegin(engine::PhysicsContact& contact);
    /// The reward of a finished video, for the mini-game the view holds.
    virtual void incentive();
};
