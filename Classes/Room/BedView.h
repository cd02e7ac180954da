#pragma once
// The bed corner seen from the room: in the first run the guitar and, for a while, the sleeping
// wolf; after the clear the grandmother and the girl in the bed. It opens what lies on the bed,
// the guitar or the girl beside it, and the drawers under it.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class BedView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static BedView* create();
    bool init() override;
    std::string getTypeName() const override { return "BedView"; }
};
