#pragma once
// The suitcase's second code input (bonus round): four dials.
#include <vector>
#include "Screen/ObjectLayer.h"

class SuitcaseInput2 : public ObjectLayer {
public:
    std::string getTypeName() const override { return "SuitcaseInput2"; }
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;
};
