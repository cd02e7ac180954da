#pragma once
// The tongs on the laundry line, close up: they hang there until taken (item 1036).
#include <string>
#include "Screen/ObjectLayer.h"

class LaundryTongs : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static LaundryTongs* create();
    bool init() override;
    std::string getTypeName() const override { return "LaundryTongs"; }
};
