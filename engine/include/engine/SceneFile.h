#pragma once
// Scene files: "<Name>.csb" is a FlatBuffers buffer of engine/schema/scene.fbs, compiled at build
// time from Resources/scenes/<Name>.json. The loader verifies the buffer and builds the node tree
// (kind, name, tag, geometry, visibility, opacity, colour, touch, pictures, title/text/font/size,
// children). Every node built from a file has cascade opacity and colour on.
//
// Kinds the engine does not build yet (text fields) come out as a Panel with the common
// properties, silently. A file is refused as a whole (null, one log line naming it) when it is not
// a verified scene buffer, has no root, nests more than 64 nodes deep, holds more than 10000 nodes
// (shared subtrees count each time they are referenced), or has a NaN or infinite number, or a
// negative size.
#include <functional>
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
    /// Whether createNodeWithData would accept the bytes, without building anything (no nodes, no
    /// pictures loaded); a refusal is logged the same way.
    static bool isSceneData(const std::string& data, const std::string& name);
};

/// The nearest descendant that matches, in breadth-first order (the node itself excluded); null
/// when none does or root is null.
Node* findDescendant(Node* root, const std::function<bool(const Node*)>& match);
/// findDescendant by name.
Node* findDescendantByName(Node* root, const std::string& name);

}  // namespace engine
