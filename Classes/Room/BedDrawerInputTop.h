#pragma once
// The bed drawer's top code input: five bars, each at 1 or 2.
#include <vector>
#include "Screen/ObjectLayer.h"

class BedDrawerInputTop : public ObjectLayer {
public:
    std::string getTypeName() const override { return "BedDrawerInputTop"; }
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;
};
