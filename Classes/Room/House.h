#pragma once
// The room inside the house, seen from one side: who is there and what still lies about, and the
// hub of the interior. It opens the bed (or, while the wolf scares the girl, the wolf scene), the
// chair, the arcade machine and the grandmother on the floor. Nothing is taken here.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class House : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static House* create();
    bool init() override;
    std::string getTypeName() const override { return "House"; }
};
