#pragma once
// A Scene is the root of what the Director runs. Its content size is the visible size.
#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getTypeName() const override { return "Scene"; }
};

}  // namespace engine
