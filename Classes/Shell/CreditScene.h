#pragma once
// The credit screen.
#include "Screen/Scene.h"

class CreditScene : public Tessel::Scene {
public:
    static CreditScene* create();
    bool init() override;
    std::string getTypeName() const override { return "CreditScene"; }
};
