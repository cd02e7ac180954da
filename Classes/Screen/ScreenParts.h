#pragma once
// Small pieces the screens share: the plain tap reaction of a widget, for the screens, overlays and
// item models whose taps act whatever GameManager::isTouch says (BaseLayer::setWidgetEvent drops a
// tap while it is set), and the fit of a label into the room it has.
#include <functional>
#include "engine/Text.h"
#include "engine/Widget.h"

namespace ScreenParts {

/// The callback runs when a touch on the widget ends (lifted inside); the other phases do nothing.
inline void onTouchEnded(engine::Widget* widget, const std::function<void()>& callback) {
    if (!widget) return;
    widget->addTouchEventListener([callback](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED && callback) callback();
    });
}

/// Fits the label into a room of the given size centred where the label stands (a button's box
/// less a margin): its lines wrap inside the room and are centred in it, and its font drops one
/// point at a time, down to minSize, until they fit. A label in any language then stays inside
/// its button.
inline void fitLabel(engine::Text* label, const engine::Size& room, float minSize = 16) {
    if (!label || room.width <= 0 || room.height <= 0) return;
    label->setTextAreaSize(room);
    label->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
    label->shrinkToFit(minSize);
}

}  // namespace ScreenParts
