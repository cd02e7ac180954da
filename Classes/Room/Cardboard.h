#pragma once
// The cardboard box beside the dustbin. The cutter cuts it open; the stake lies inside.
#include <string>
#include "Screen/ObjectLayer.h"

class Cardboard : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Cardboard* create();
    bool init() override;
    std::string getTypeName() const override { return "Cardboard"; }

private:
    /// The cutter slides over the box for 4 s; then the box stands open.
    void cut();
    engine::Widget* action = nullptr;
    engine::Widget* open = nullptr;
    engine::Widget* item = nullptr;
};
