#pragma once
// The chopping block on the right of the field, with the ax stuck in it. The oil frees the ax;
// any other tap only makes it jerk.
#include <string>
#include "Screen/ObjectLayer.h"

class WoodView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WoodView* create();
    bool init() override;
    std::string getTypeName() const override { return "WoodView"; }

private:
    /// The oil does its work for 4 s; at the end the oil leaves the inventory and the ax enters.
    void oil();
    /// The ax jerks for 0.8 s, the block taking no tap meanwhile.
    void jerk();
    engine::Widget* ax = nullptr;
    engine::Widget* action = nullptr;
    engine::Widget* touch = nullptr;
};
