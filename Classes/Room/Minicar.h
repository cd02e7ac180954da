#pragma once
// The toy car loaded with soil at the back of the field, with a mole beside it. A tap sends the
// mole away (condition 2011) and leaves its hole; with the mole gone the scoop shovels the soil
// out of the car, and the arrow wing lies there to be picked up.
#include <string>
#include "Screen/ObjectLayer.h"
#include "engine/ParticleSystem.h"

class Minicar : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Minicar* create();
    bool init() override;
    std::string getTypeName() const override { return "Minicar"; }

private:
    /// The mole fades away and its hole shows, 1 s under a block; only while it is there.
    void sendMoleAway();
    /// The scoop at work, 3 s under a block.
    void shovel();
    engine::Widget* arrow = nullptr;
    engine::Widget* hole = nullptr;
    engine::Widget* mole = nullptr;
    engine::Widget* soilCar = nullptr;
    engine::Widget* scoop = nullptr;
    engine::Widget* car = nullptr;
    engine::ParticleSystem* particle = nullptr;
};
