#pragma once
// Loads a screen's scene file by its bare name ("GameScene.csb"): through the search paths first,
// then from the resource root's "scenes" folder, where the build puts the compiled files. Also
// holds the node-name tables that each screen looks up, so the scene lint can check every file.
#include <functional>
#include <string>
#include <vector>
#include "engine/Log.h"
#include "engine/Node.h"

class SceneLoader {
public:
    /// The root of the file, autoreleased; null with a log line when the file is missing or bad.
    static engine::Node* load(const std::string& name);
    /// Whether the scene file, found as load finds it, is a shipped file that is damaged (it
    /// differs from the manifest's, or it is missing; engine/Files.h): read now to tell.
    static bool isDamaged(const std::string& name);
    /// As load, but an empty node when the file is missing or bad (load has logged it), so the
    /// lookups that follow fall back to empty nodes.
    static engine::Node* loadOrEmpty(const std::string& name);
    /// loadOrEmpty, and the root added to the parent.
    static engine::Node* loadInto(engine::Node* parent, const std::string& name);

    /// The node at a path of names below root ("footer/back"): each segment is the nearest
    /// descendant (breadth first) of the node before it. "#N" matches a direct child's tag N.
    /// Null when any segment is missing.
    static engine::Node* find(engine::Node* root, const std::string& path);
    /// As find, and logs the file and path when it is missing.
    static engine::Node* require(engine::Node* root, const std::string& path, const std::string& file);

    /// A scene file and the paths the code looks up in it.
    struct Contract {
        std::string file;
        std::vector<std::string> paths;
    };
    /// Registers a screen's contract while the program starts: a static object in the screen's
    /// source, as the room views register with ObjectLayer::Registration. The library is linked
    /// whole, so a registration counts even in a source that nothing else refers to.
    struct Registration {
        /// One file and its paths, copied at once: they must be set up before the registration
        /// (defined above it in the same source, or constants of a header).
        Registration(const std::string& file, std::vector<std::string> paths);
        /// Contracts made when contracts() is first asked, after every static of the program is
        /// set up (for lists built from other sources' values).
        explicit Registration(std::function<std::vector<Contract>()> make);
    };
    /// Every registered screen's contract, in registration order, for the lint and the
    /// installation check. The room views are not listed here: each registers itself with
    /// ObjectLayer::Registration, and the lint builds every one of them from its file with
    /// checked lookups.
    static const std::vector<Contract>& contracts();
};

/// The stand-in for a node that the file lacks at the path (`found`: what is there instead, of
/// another kind, or null): the miss is logged and a fresh T named after the path's last segment
/// is added to `parent`, so the screen still works (without its picture).
template <typename T>
T* sceneStandIn(const engine::Node* found, const std::string& path, const std::string& file,
                engine::Node* parent) {
    engine::log("SceneLoader: %s has no %snode %s; using an empty one", file.c_str(),
                found ? "fitting " : "", path.c_str());
    T* made = T::create();
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!name.empty() && name[0] != '#') made->setName(name);
    if (parent) parent->addChild(made);
    return made;
}

/// The node at the path as a T; when it is missing or of another kind the file is at fault and a
/// stand-in added to `parent` answers (see sceneStandIn).
template <typename T>
T* sceneNodeOr(engine::Node* root, const std::string& path, const std::string& file,
               engine::Node* parent) {
    engine::Node* found = SceneLoader::find(root, path);
    if (T* node = dynamic_cast<T*>(found)) return node;
    return sceneStandIn<T>(found, path, file, parent);
}

/// As sceneNodeOr, for a direct child of `parent` only: where a deeper node has the same name
/// (a dot's picture "1" under dot "1"), a missing child must not be answered by it. The stand-in
/// is added to `parent`.
template <typename T>
T* sceneChildOr(engine::Node* parent, const std::string& name, const std::string& file) {
    engine::Node* found = parent->getChildByName(name);
    if (T* node = dynamic_cast<T*>(found)) return node;
    return sceneStandIn<T>(found, name, file, parent);
}
