/*
 * Stacks its child widgets from the top down inside a clipping panel and shifts the stack by one
 * scroll offset. An offset of 0 shows the first row, and larger offsets move the rows up. Changes
 * of margin, size or offset go through setScrollOffset(), which clamps the offset to the current
 * content and then calls doLayout(). Direct touches and touches intercepted from other widgets
 * both end in track(), which turns a drag into offsets.
 */
#include "engine/ListView.h"

#include <algorithm>
#include <cmath>
#include "engine/Touch.h"

namespace engine {

namespace {
// The scale is taken without its sign, so a row flipped upside down still takes up positive space.
float rowHeight(const Widget* row) { return row->getContentSize().height * std::fabs(row->getScaleY()); }
}  // namespace

ListView* ListView::create() { return createAutoreleased<ListView>(); }

bool ListView::init() {
    if (!Panel::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> rows;
    for (Node* child : getChildren())
        if (auto* row = dynamic_cast<Widget*>(child)) rows.push_back(row);
    return rows;
}

Widget* ListView::getItem(size_t index) const {
    std::vector<Widget*> rows = getItems();
    return index < rows.size() ? rows[index] : nullptr;
}

void ListView::pushBackCustomItem(Widget* item) {
    if (!item) return;
    addChild(item);
    // Another row can only lengthen the content, so the offset stays in range and needs no new
    // clamp.
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    _margin = std::max(0.0f, margin);
    // A smaller margin shortens the content, so the old offset may now be past the end.
    setScrollOffset(_offset);
}

float ListView::getInnerContainerHeight() const {
    float total = 0;
    std::vector<Widget*> rows = getItems();
    // The margin goes between rows and not after the last: three rows of 40 with a margin of 10
    // give 140.
    for (size_t i = 0; i < rows.size(); ++i) total += rowHeight(rows[i]) + (i + 1 < rows.size() ? _margin : 0);
    return total;
}

float ListView::getMaxScrollOffset() const {
    return std::max(0.0f, getInnerContainerHeight() - getContentSize().height);
}

void ListView::setScrollOffset(float offset) {
    _offset = std::clamp(offset, 0.0f, getMaxScrollOffset());
    doLayout();
}

void ListView::setContentSize(const Size& size) {
    Panel::setContentSize(size);
    setScrollOffset(_offset);
}

void ListView::onEnter() {
    Panel::onEnter();
    setScrollOffset(_offset);
}

void ListView::doLayout() {
    // The upper edge of the next row, with y pointing up. In a view 200 high at offset 30 the
    // first row starts at 230, so its top 30 units are clipped.
    float top = getContentSize().height + _offset;
    for (Widget* row : getItems()) {
        float h = rowHeight(row);
        // The anchor's share of the row lies below it; scaled about the anchor.
        float below = h * row->getAnchorPoint().y;
        row->setPositionY(top - h + below);
        top -= h + _margin;
    }
}

void ListView::setScrollBarWidth(float width) { _barWidth = std::max(0.0f, width); }

Rect ListView::getScrollBarRect() const {
    float inner = getInnerContainerHeight();
    float height = getContentSize().height;
    // Past this test inner is greater than height, which keeps maxOffset above zero for the
    // division below.
    if (!_barEnabled || _barWidth <= 0 || height <= 0 || inner <= height) return Rect();
    // With height 200 and inner 800 the bar is 50 long. At offset 0 its lower end is at 150, and
    // at the largest offset, 600, it is at 0.
    float length = std::max(height * height / inner, 2 * _barWidth);
    length = std::min(length, height);
    float maxOffset = inner - height;
    float travel = height - length;
    float y = height - length - travel * (_offset / maxOffset);
    return Rect(getContentSize().width - 2 * _barWidth, y, _barWidth, length);
}

// Returns true only for the move that first passes the threshold; later moves of the same drag
// scroll but return false.
bool ListView::track(TouchEventType type, Touch* touch) {
    switch (type) {
    case TouchEventType::BEGAN:
        _tracking = true;
        _scrolling = false;
        _startY = touch->getLocation().y;
        _startOffset = _offset;
        return false;
    case TouchEventType::MOVED: {
        if (!_tracking) return false;
        float rise = touch->getLocation().y - _startY;
        bool starts = !_scrolling && std::fabs(rise) > SCROLL_THRESHOLD;
        if (starts) _scrolling = true;
        // Measured from where the touch began, not from the last move, so clamping at either end
        // adds up no error.
        if (_scrolling) setScrollOffset(_startOffset + rise);
        return starts;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        _tracking = false;
        _scrolling = false;
        return false;
    }
    return false;
}

bool ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    (void)sender;
    return track(type, touch);
}

bool ListView::onTouchBegan(Touch* touch) {
    if (!Panel::onTouchBegan(touch)) return false;
    track(TouchEventType::BEGAN, touch);
    return true;
}

void ListView::onTouchMoved(Touch* touch) {
    Panel::onTouchMoved(touch);
    track(TouchEventType::MOVED, touch);
}

void ListView::onTouchEnded(Touch* touch) {
    Panel::onTouchEnded(touch);
    track(TouchEventType::ENDED, touch);
}

void ListView::onTouchCancelled(Touch* touch) {
    Panel::onTouchCancelled(touch);
    track(TouchEventType::CANCELED, touch);
}

}  // namespace engine
