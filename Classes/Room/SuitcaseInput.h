#pragma once
// The suitcase's first code input: four sliding pieces.
#include <vector>
#include "Screen/ObjectLayer.h"

class SuitcaseInput : public ObjectLayer {
public:
    std::string getTypeName() const override { return "SuitcaseInput"; }
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;
};
