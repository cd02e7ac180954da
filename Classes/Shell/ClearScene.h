#pragma once
// The clear screen shown when the story ends.
#include "Screen/Scene.h"

class ClearScene : public Tessel::Scene {
public:
    static ClearScene* create();
    bool init() override;
    std::string getTypeName() const override { return "ClearScene"; }
};
