#pragma once
// The honeycomb close up, with six bees around it. The spray drives the bees off: the can fades
// in, shakes and sprays for five seconds while the bees tumble out of the picture one after
// another (8 s under a block). Once they are gone the empty vase is filled with honey and comes
// back full. Everything shown follows from the two items; the view keeps nothing.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"
#include "engine/ParticleSystem.h"

class Honeycomb : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Honeycomb* create();
    bool init() override;
    std::string getTypeName() const override { return "Honeycomb"; }

    /// The spray sequence: 8 s under a block, the last bee hidden at 6.1 s, the can gone at 8.1 s.
    void injection();

private:
    /// The mist starts (2.1 s after the tap): the can rocks and the bees fall, bee i from
    /// 0.5 + 0.5 i s on, each hidden and still 1 s later.
    void startSpraying();
    /// The mist stops (7.1 s) and the can fades away.
    void stopSpraying();
    /// The empty vase is filled, 1.5 s under a block; at the end it leaves for the full one.
    void fillVase();
    engine::Node* pot = nullptr;
    engine::Node* spray = nullptr;
    engine::ParticleSystem* particle = nullptr;
    std::vector<engine::Widget*> bees;
};
