#pragma once
// The tutorial room: the bottom view while the tutorial runs, with a front and a right panel
// between which the arrows turn.
#include "Screen/ObjectLayer.h"

class TutorialRoom : public ObjectLayer {
public:
    static TutorialRoom* create();
    bool init(const engine::Rect& rect) override;
    std::string getTypeName() const override { return "TutorialRoom"; }
    void loadLayer() override {}
};
