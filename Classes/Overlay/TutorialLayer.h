#pragma once
// The tutorial overlay. While it exists the tutorial flag of GameManager is set.
#include "Screen/BaseLayer.h"

class TutorialLayer : public BaseLayer {
public:
    static TutorialLayer* create();
    TutorialLayer();
    ~TutorialLayer() override;
    std::string getTypeName() const override { return "TutorialLayer"; }
};
