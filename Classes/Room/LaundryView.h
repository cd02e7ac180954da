#pragma once
// The laundry line at the back of the field: the girl with her shopping list and the wares she
// already has, the tongs on the line and, after the story has been cleared once, a mushroom.
// The tongs open the line close up; the girl opens her close-up while she is there, and the
// mushroom its picture once she has gone.
#include <string>
#include <vector>
#include "Room/ShoppingList.h"
#include "Screen/ObjectLayer.h"

class LaundryView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static LaundryView* create();
    bool init() override;
    std::string getTypeName() const override { return "LaundryView"; }
    /// The list as the girl holds it, then the rule table.
    void loadLayer() override;

private:
    std::vector<ShoppingList::Line> lines;
};
