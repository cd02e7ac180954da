#pragma once
// The three stones piled at the foot of a tree, hiding the carrot. How many of them are broken
// lives only for the run of the app.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class StoneTree : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    /// Stones broken so far, 0 to 3; stone i is broken exactly when i < breakCount.
    static int breakCount;

    static StoneTree* create();
    bool init() override;
    std::string getTypeName() const override { return "StoneTree"; }
    void loadLayer() override {}
};
