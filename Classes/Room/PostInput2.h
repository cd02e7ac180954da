#pragma once
// The post's second code lock (bonus round): three digit dials.
#include <vector>
#include "Screen/ObjectLayer.h"

class PostInput2 : public ObjectLayer {
public:
    std::string getTypeName() const override { return "PostInput2"; }
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_PASSWORDS;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentPasswords;
};
