#pragma once
// The laundry line at the back of the field.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class LaundryView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static LaundryView* create();
    bool init() override;
    std::string getTypeName() const override { return "LaundryView"; }
    void loadLayer() override {}
};
