#pragma once
// The apple tree at the front of the field: the apple swings on its branch for as long as the
// view is open. The bow with its arrow (1018) shoots it down: the apple stops upright, the arrow
// appears, and 1.5 s after the shot the bow is used up, the apple (1027) is in the inventory and
// the view goes back to the field.
#include <string>
#include "Screen/ObjectLayer.h"

class AppleTree : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static AppleTree* create();
    bool init() override;
    std::string getTypeName() const override { return "AppleTree"; }
    /// 1 s later: the bow for the apple, and back to the field.
    void close();
    using ObjectLayer::close;

private:
    void shoot();
    engine::Widget* arrow = nullptr;
    engine::Widget* apple = nullptr;
};
