#pragma once
// Scene files: "<Name>.csb" is a FlatBuffers buffer of engine/schema/scene.fbs, compiled at build
// time from Resources/scenes/<Name>.json. The loader verifies the buffer and builds the node tree
// (kind, name, tag, geometry, visibility, opacity, colour, touch, pictures, title/text/font/size,
// children). Every node built from a file has cascade opacity and colour on.
#include <string>
#include "engine/Node.h"

namespace engine {

class SceneFile {
public:
    /// Resolves the bare name through the search paths. Returns the root node, autoreleased, or
    /// null with one log line naming the file when it is missing, truncated or not a scene file.
    static Node* createNodeWithFile(const std::string& name);
    /// Builds from bytes already read (the name is only for the log).
    static Node* createNodeWithData(const std::string& data, const std::string& name);
};

/// Finds the nearest descendant with the name in breadth-first order (the node itself excluded).
Node* findDescendantByName(Node* root, const std::string& name);

}  // namespace engine
