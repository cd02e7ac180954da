#pragma once
// The toolbox's first code input: four dials.
#include <vector>
#include "Screen/ObjectLayer.h"

class ToolboxInput : public ObjectLayer {
public:
    std::string getTypeName() const override { return "ToolboxInput"; }
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;
};
