#pragma once
// The two drawers under the bed, seen from the room; a tap opens the close view of the drawers.
#include <string>
#include "Screen/ObjectLayer.h"

class BedDrawerView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static BedDrawerView* create();
    bool init() override;
    std::string getTypeName() const override { return "BedDrawerView"; }
};
