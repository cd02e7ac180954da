#pragma once
// The stone tree view. How many of its three stones are broken lives only for the run of the app.
#include "Screen/ObjectLayer.h"

class StoneTree : public ObjectLayer {
public:
    std::string getTypeName() const override { return "StoneTree"; }
    /// Stones broken so far, 0 to 3; stone i is broken exactly when i < breakCount.
    static int breakCount;
};
