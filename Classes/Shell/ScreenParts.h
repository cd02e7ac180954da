#pragma once
// What the outer screens share: their scene file added to them, and the tap reaction of a widget.
#include <functional>
#include <string>
#include "Screen/SceneLoader.h"
#include "engine/Widget.h"

namespace ScreenParts {

/// The root of the scene file, added to the parent; an empty node when the file is missing or
/// bad (the loader has logged it), so the screen's lookups fall back to empty nodes.
inline engine::Node* addSceneFile(engine::Node* parent, const std::string& file) {
    engine::Node* root = SceneLoader::load(file);
    if (!root) root = engine::Node::create();
    parent->addChild(root);
    return root;
}

/// The callback runs when a touch on the widget ends (lifted inside); the other phases do nothing.
inline void onTouchEnded(engine::Widget* widget, const std::function<void()>& callback) {
    if (!widget) return;
    widget->addTouchEventListener([callback](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED && callback) callback();
    });
}

}  // namespace ScreenParts
