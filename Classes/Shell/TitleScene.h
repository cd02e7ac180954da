#pragma once
// The title screen.
#include "Screen/Scene.h"

class TitleScene : public Tessel::Scene {
public:
    static TitleScene* create();
    bool init() override;
    std::string getTypeName() const override { return "TitleScene"; }
};
