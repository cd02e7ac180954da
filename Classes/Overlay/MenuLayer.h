#pragma once
// The menu overlay. While it exists the menu flag of GameManager is set and memos are off.
#include "Screen/BaseLayer.h"

class MenuLayer : public BaseLayer {
public:
    static MenuLayer* create();
    MenuLayer();
    ~MenuLayer() override;
    std::string getTypeName() const override { return "MenuLayer"; }
};
