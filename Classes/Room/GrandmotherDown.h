#pragma once
// The grandmother fallen on the floor once the wolf is in the room: the corner with the bed and
// the chair, where the oil lies.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class GrandmotherDown : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static GrandmotherDown* create();
    bool init() override;
    std::string getTypeName() const override { return "GrandmotherDown"; }
};
