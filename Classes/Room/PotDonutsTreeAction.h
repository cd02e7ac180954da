#pragma once
// The short scene of the ladder being set against the pot tree: opened in the dark of a dip to
// black, the ladder fades in after 2 s, and 4 s after opening the scene goes back behind a second
// dip to black.
#include <string>
#include "Screen/ObjectLayer.h"

class PotDonutsTreeAction : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static PotDonutsTreeAction* create();
    bool init() override;
    std::string getTypeName() const override { return "PotDonutsTreeAction"; }
    /// Goes back to the tree while the screen is dark.
    void close();
    using ObjectLayer::close;
};
