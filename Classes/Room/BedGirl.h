#pragma once
// The girl in the bed in the second run: the basket from the post goes into her hands and she
// gives the toy hammer back.
#include <string>
#include "Screen/ObjectLayer.h"

class BedGirl : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static BedGirl* create();
    bool init() override;
    std::string getTypeName() const override { return "BedGirl"; }

private:
    /// The basket fades into her hands over 1 s; at 2 s it is taken and the toy hammer given.
    void giveBasket();
    engine::Widget* basket = nullptr;
};
