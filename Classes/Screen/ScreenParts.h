#pragma once
// The plain tap reaction of a widget, for the screens, overlays and item models whose taps act
// whatever GameManager::isTouch says (BaseLayer::setWidgetEvent drops a tap while it is set).
#include <functional>
#include "engine/Widget.h"

namespace ScreenParts {

/// The callback runs when a touch on the widget ends (lifted inside); the other phases do nothing.
inline void onTouchEnded(engine::Widget* widget, const std::function<void()>& callback) {
    if (!widget) return;
    widget->addTouchEventListener([callback](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED && callback) callback();
    });
}

}  // namespace ScreenParts
