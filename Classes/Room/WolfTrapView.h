#pragma once
// The wolf caught in the trap on the left of the field. Its one target, the trap's bolt, opens
// the bolt close up; behind the wolf the ladder, the vase and the snake of the spot under the
// tree stand as the stepladder view shows them. It changes nothing itself.
#include <string>
#include "Screen/ObjectLayer.h"

class WolfTrapView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WolfTrapView* create();
    bool init() override;
    std::string getTypeName() const override { return "WolfTrapView"; }
};
