#pragma once
// The girl's basket, the target of her three wares. A ware put in fades into the basket; then,
// behind a dip to black, her list opens and strikes it through. The third ware, whichever it is,
// completes the errand (conditions 2024, then 2019).
#include <string>
#include "Screen/ObjectLayer.h"

class GirlBasket : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static GirlBasket* create();
    bool init() override;
    std::string getTypeName() const override { return "GirlBasket"; }

private:
    /// The ware goes in (the item has just been taken): it fades in over 1 s, and at 2 s the dip
    /// to black starts that opens the list at 3.5 s; input and the buttons wait 10.5 s, until the
    /// list has struck the ware and gone back.
    void putIn(ItemManager::ItemType ware);
    engine::Widget* apple = nullptr;
    engine::Widget* bread = nullptr;
    engine::Widget* wine = nullptr;
};
