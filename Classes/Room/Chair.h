#pragma once
// The grandmother's chair: she sits in it until the wolf is freed (the spanner used); then it
// stands empty with a coin under it, and a look under it opens the coin's close-up.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class Chair : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Chair* create();
    bool init() override;
    std::string getTypeName() const override { return "Chair"; }
};
