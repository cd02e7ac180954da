#pragma once
// The bed drawer's second top code input (bonus round): five digits.
#include <vector>
#include "Screen/ObjectLayer.h"

class BedDrawerInputTop2 : public ObjectLayer {
public:
    std::string getTypeName() const override { return "BedDrawerInputTop2"; }
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_PASSWORDS;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentPasswords;
};
