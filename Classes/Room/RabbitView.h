#pragma once
// The rabbit on the right of the field, with the suitcase beside it.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class RabbitView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static RabbitView* create();
    bool init() override;
    std::string getTypeName() const override { return "RabbitView"; }
    void loadLayer() override {}
};
