#pragma once
// The sign in front of the house. Whether the taxi is gone is kept in the key-value store under
// "isTape".
#include "Screen/ObjectLayer.h"

class Sign : public ObjectLayer {
public:
    static constexpr const char* IS_TAPE = "isTape";
    std::string getTypeName() const override { return "Sign"; }
    /// False when never written.
    static bool isTape();
    static void setTape(bool tape);
};
