#pragma once
// The splash screen shown at start-up.
#include "Screen/Scene.h"

class SplashScene : public Tessel::Scene {
public:
    static SplashScene* create();
    bool init() override;
    std::string getTypeName() const override { return "SplashScene"; }
};
