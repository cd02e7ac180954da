#pragma once
// The corner of the field where the honeycomb hangs in a tree and three stones lie at its foot:
// a hub that opens the honeycomb and the stone tree close up and draws what happened in them
// (the bees until the spray, the stones not yet broken, the carrot once freed and until taken).
// It changes nothing itself.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class HoneycombView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static HoneycombView* create();
    bool init() override;
    std::string getTypeName() const override { return "HoneycombView"; }
};
