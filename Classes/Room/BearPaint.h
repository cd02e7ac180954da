#pragma once
// The red paint close up: the white roller dipped into it becomes the red roller. The empty paint
// can lies here too; it can be taken only once the story has been cleared.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class BearPaint : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static BearPaint* create();
    bool init() override;
    std::string getTypeName() const override { return "BearPaint"; }
};
