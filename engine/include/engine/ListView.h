#pragma once
// A vertical list of rows that the finger scrolls.
//
// Contracts:
// - The rows are the list's widget children, in the order they were added (other children are
//   left where they are). The list lays them out from its top edge down: the top edge of row i
//   lies at height + offset - (the heights of the rows above, each with the margin below it). A
//   row's height is its content height times its y scale; its x stays as it is. Layout runs when
//   the list enters the running scene, when its size, margin or offset changes, when a row is
//   pushed with pushBackCustomItem, and on doLayout().
// - The offset runs from 0 (the first row at the top) to getMaxScrollOffset() (the last row's
//   bottom at the list's bottom); it is 0 whenever the rows fit. Setting it clamps it.
// - Touches: a touch that goes down on a row (or on the list's own box, the list being touch
//   enabled from creation) and moves more than SCROLL_THRESHOLD points up or down from where it
//   went down scrolls the list: from then on the rows follow the finger, offset = offset at the
//   start + the finger's rise since it went down (clamped). The row the touch went down on hears
//   "cancelled" at that moment and nothing more of that touch, so a scroll never taps a row.
//   There is no inertia and no bounce.
// - Clipping is on from creation: rows are drawn only inside the list's box, and a point outside
//   the box does not touch a row (Widget's clipping rule).
// - The scroll bar lies along the right edge, inset by its width; it is shown while the rows do
//   not fit and the bar is enabled. Its length is the list's height times the visible share of
//   the rows (at least twice its width); it moves from the top (offset 0) to the bottom (max).
#include <vector>
#include "engine/Widget.h"

namespace engine {

class ListView : public Panel {
public:
    /// The finger's vertical travel, in points, after which a touch scrolls instead of tapping.
    static constexpr float SCROLL_THRESHOLD = 10;
    /// The scroll bar's width at creation, in points.
    static constexpr float DEFAULT_SCROLL_BAR_WIDTH = 4;

    static ListView* create();
    bool init() override;
    std::string getTypeName() const override { return "ListView"; }

    /// The rows, in the order they were added.
    std::vector<Widget*> getItems() const;
    /// The row at the index, or null past the end.
    Widget* getItem(size_t index) const;
    /// Adds the row at the end and lays the list out.
    void pushBackCustomItem(Widget* item);
    /// Space below each row but the last, in points (0 at creation).
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    /// Places the rows for the current offset.
    void doLayout();
    void setContentSize(const Size& size) override;
    void onEnter() override;

    /// The rows' total height with their margins.
    float getInnerContainerHeight() const;
    float getScrollOffset() const { return _offset; }
    float getMaxScrollOffset() const;
    void setScrollOffset(float offset);
    void jumpToTop() { setScrollOffset(0); }
    void jumpToBottom() { setScrollOffset(getMaxScrollOffset()); }
    /// True while a touch is scrolling the list.
    bool isScrolling() const { return _scrolling; }

    void setScrollBarEnabled(bool enabled) { _barEnabled = enabled; }
    bool isScrollBarEnabled() const { return _barEnabled; }
    /// Points; a negative width counts as 0.
    void setScrollBarWidth(float width);
    float getScrollBarWidth() const { return _barWidth; }
    /// The bar in the list's own space; an empty rect while it is not shown.
    Rect getScrollBarRect() const;

protected:
    bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    /// Follows one phase of a touch on the list or a row; true when the touch turns into a scroll.
    bool track(TouchEventType type, Touch* touch);
    float _margin = 0;
    float _offset = 0;
    float _barWidth = DEFAULT_SCROLL_BAR_WIDTH;
    bool _barEnabled = true;
    bool _tracking = false;
    bool _scrolling = false;
    float _startY = 0;
    float _startOffset = 0;
};

}  // namespace engine
