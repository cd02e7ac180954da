#pragma once
// The lock screen of the in-game smartphone: nine dots over the phone, each tapped through the
// states 1 -> 2 -> 0 -> 1, and a message line. The dots' states are class-wide: they live as long
// as the program and are not saved (the game-state resets put them back). An entry that matches
// the answer is accepted 0.3 s after the last tap, as on every code lock: that completes condition
// 2007 and takes the lock screen away. The layer swallows every touch in its box, so nothing of the
// phone beneath can be tapped while it is locked.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

namespace engine { class Text; }

class PassCodeDisplay : public BaseLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the lock screen looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    /// The starting state of each dot (all 1).
    static const std::vector<float> DEFAULT_SCALE;
    /// The state of each dot now (0, 1 or 2).
    static std::vector<float> currentScale;
    /// The answer; its length is the number of dots.
    static const std::vector<float> CORRECT_SCALE;
    static const std::string DEFAULT_MESSAGE_JP;
    static const std::string DEFAULT_MESSAGE_EN;
    static const std::string ERROR_MESSAGE_JP;
    static const std::string ERROR_MESSAGE_EN;
    /// Seconds without a tap after which a matching entry is accepted.
    static constexpr float ACCEPT_DELAY = 0.3f;

    /// Fully transparent, the size of the design canvas.
    static PassCodeDisplay* create();
    bool init(const engine::Color4B& color) override;
    using BaseLayer::init;
    std::string getTypeName() const override { return "PassCodeDisplay"; }

    /// Binds one dot: its pictures follow its state, and a tap moves the state on.
    void setupButton(engine::Widget* dot);
    /// Completes condition 2007, then scales and fades the screen away and removes it after 1 s.
    void unlock();
    /// Whether the phone is unlocked: condition 2007 is complete.
    static bool isUnlocked();
    /// Shows a wrong pattern: the rings flash red and fade, the message blinks the error.
    void showErrorMessage();
    /// Degrees of the vector a - b, turned the way the pattern's bars are drawn, in [0, 360).
    static float getAngle(const engine::Vec2& a, const engine::Vec2& b);
    /// The first dot, in order, that takes touches and lies less than 70 points from the touch
    /// point; null when there is none.
    engine::Widget* getNextButton();
    /// The number of dots that take no touch.
    int getPatternCount();
    /// The screen fades out over 0.2 s.
    void close();
    /// Accepts a matching entry 0.3 s after the last tap.
    void update(float dt) override;

    // The smartphone passes its raw touches on; they do nothing here.
    void touch(const engine::Vec2&) override {}
    void touchMoved(const engine::Vec2&) override {}
    void touchEnded(const engine::Vec2&) override {}

    engine::Text* getMessageLabel() const { return messageLabel; }
    const std::vector<engine::Widget*>& getDots() const { return dots; }
    float getIdleTimer() const { return idleTimer; }

private:
    /// The dot's pictures "1" and "2" shown for its state.
    static void showState(engine::Widget* dot, float state);
    engine::Node* root = nullptr;
    engine::Text* messageLabel = nullptr;
    std::vector<engine::Widget*> dots;
    std::vector<int> enteredPattern;
    engine::Widget* lastDot = nullptr;
    engine::Vec2 touchPoint;
    float idleTimer = 0;
};
