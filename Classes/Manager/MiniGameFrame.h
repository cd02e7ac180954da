#pragma once
// A view on the game scene's stack that plays a game of its own (the arcade machine's frame,
// GameLayer). While it is the top view, the scene service hands it the physics contacts and the
// progress service the hint button's reward, instead of a hint.
namespace engine { class PhysicsContact; }

class MiniGameFrame {
public:
    virtual ~MiniGameFrame() = default;
    /// A physics contact that began, for the game the frame holds. The scene service ignores the
    /// result.
    virtual bool onContactBegin(engine::PhysicsContact& contact) = 0;
    /// A hint (the menu's, or the reward of a video), for the game the frame holds.
    virtual void incentive() = 0;
};
