#pragma once
// A full-screen waiting indicator: while something takes time it dims the screen to 80 % black,
// shows its effect in the middle and blocks input; stopping undoes all three. It does not swallow
// touches itself (the input block does that).
#include "Screen/BaseLayer.h"

namespace engine {
class ParticleSystem;
}

class IndicatorLayer : public BaseLayer {
public:
    static IndicatorLayer* create();
    bool init(const engine::Color4B& color) override;
    ~IndicatorLayer() override;
    std::string getTypeName() const override { return "IndicatorLayer"; }

    void startAnimation();
    /// Also ends a shared input block begun by others, and fades back from wherever the dimming got.
    void stopAnimation();

    bool isAnimatingNow() const { return isAnimating; }
    engine::ParticleSystem* getIndicatorParticle() const { return indicatorParticle; }

    static const std::string PARTICLE_FILE;

private:
    bool isAnimating = false;
    engine::ParticleSystem* indicatorParticle = nullptr;  // held: it stays between waits
};
