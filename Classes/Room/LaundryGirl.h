#pragma once
// The girl by the laundry line, close up: her basket with the wares she already has and her
// shopping list, and the line above her where the tongs hang. The line opens the tongs' close-up
// (also once they are taken), the list opens the list, the basket the basket.
#include <string>
#include <vector>
#include "Room/ShoppingList.h"
#include "Screen/ObjectLayer.h"

class LaundryGirl : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static LaundryGirl* create();
    bool init() override;
    std::string getTypeName() const override { return "LaundryGirl"; }
    /// The list as she holds it, then the rule table.
    void loadLayer() override;

private:
    std::vector<ShoppingList::Line> lines;
};
