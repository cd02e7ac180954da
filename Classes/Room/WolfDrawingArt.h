#pragma once
// The drawing of the wolf on the ground at the back of the field; the tree behind it opens the
// pot tree.
#include <string>
#include "Screen/ObjectLayer.h"

class WolfDrawingArt : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WolfDrawingArt* create();
    bool init() override;
    std::string getTypeName() const override { return "WolfDrawingArt"; }
};
