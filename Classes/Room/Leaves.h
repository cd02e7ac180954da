#pragma once
// The heap of leaves at the front of the field, with the sweet potato (1037) glinting in it. The
// tongs (1036) pick it out: they fade in over the heap, and at 2 s they are used up and the
// potato is in the inventory.
#include <string>
#include "Screen/ObjectLayer.h"

namespace engine { class ParticleSystem; }

class Leaves : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Leaves* create();
    bool init() override;
    std::string getTypeName() const override { return "Leaves"; }

private:
    void pickOut();
    engine::Widget* action = nullptr;
    engine::Widget* item = nullptr;
};
