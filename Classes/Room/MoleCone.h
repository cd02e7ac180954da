#pragma once
// The corner of the field with the mole's hole, the traffic cone, the car and the sign. The gold
// coin (1004) lies under the cone and shows only once the cone is tapped up, on every opening.
// Once the mole is out (condition 2011) it trades its pickaxe (1038) for the sweet potato (1037).
// The toy hammer (1045) strikes at the hole: the mole and the wine bottle vanish and a second
// bottle comes into view, the bonus piece of place 1103.
//
// The car and the sign follow their own rules here, not the field's: after the sign is painted
// in the first run neither shows.
#include <string>
#include "Screen/ObjectLayer.h"

namespace engine { class ParticleSystem; }

class MoleCone : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static MoleCone* create();
    bool init() override;
    std::string getTypeName() const override { return "MoleCone"; }

private:
    /// The cone lifted: the coin shows while it is not taken; the cone takes no further tap.
    void liftCone();
    /// The hammer (just taken) strikes: 3 s under cover; from 1 s the mole and the first bottle
    /// fade out and the second bottle fades in.
    void strike();
    /// The sweet potato for the pickaxe: the pickaxe fades from the mole's paws, at 2 s they swap.
    void trade();
    engine::Widget* car = nullptr;
    engine::Widget* mole = nullptr;
    engine::Widget* hammer = nullptr;
    engine::Widget* open = nullptr;
    engine::Widget* pickel = nullptr;
    engine::Widget* sign = nullptr;
    engine::Widget* wine1 = nullptr;
    engine::Widget* coin = nullptr;
    engine::Widget* cone = nullptr;
    engine::Widget* wine2 = nullptr;
    engine::Widget* no = nullptr;
    engine::ParticleSystem* particle = nullptr;
};
