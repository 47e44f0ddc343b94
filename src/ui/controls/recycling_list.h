#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/canvas/drag_scroller.h"
#include "engine/canvas/widget.h"

namespace PL {

/// A vertical list that makes views only for the rows on screen and takes them back as rows leave, so that a list of
/// any length scrolls at full speed. A drag scrolls it, a flick glides on, and the wheel moves it by rows.
class RecyclingList : public Widget {
public:
    /// What the list shows. `make` builds a cell under the given parent, and `fill` hands a cell the row it now shows.
    struct Source {
        std::function<int()> count;
        std::function<float(int index)> height;
        std::function<Widget&(Widget& parent)> make;
        std::function<void(Widget& cell, int index)> fill;
    };

    RecyclingList(Node& parent, Props props);

    void SetSource(Source value);
    /// Reads the rows again and refills the cells on screen.
    void ReloadData();
    /// How far the list has moved up, from 0 at the top to `ScrollSize` at the bottom.
    float ScrollPosition() const { return position; }
    void SetScrollPosition(float value);
    float ScrollSize() const;
    float ContentHeight() const;
    /// -1 while there are no rows on screen.
    int FirstActiveIndex() const { return cells.empty() ? -1 : cells.begin()->first; }
    /// Null for a row that is not on screen.
    Widget* CellAt(int index) const;
    /// The distance from the top of the list's content to the top of a row.
    float RowTop(int index) const { return tops.at(static_cast<size_t>(index)); }
    bool IsScrolling() const { return drag.IsDragging() || velocity != 0; }

    float spacing = 14;
    Event<> scrolled;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override { Arrange(); }
    void Arrange() override;
    bool TakesPresses() const override { return true; }
    bool StealsDrag(Vec2 moved) const override { return std::abs(moved.y) > std::abs(moved.x); }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, bool inside) override;
    void OnRelease(Vec2 point, bool isClick) override;
    bool OnWheel(Vec2 turns) override;

private:
    void Recycle(int index);

    Source source;
    std::vector<float> tops;
    std::map<int, Widget*> cells;
    std::vector<Widget*> pool;
    float position = 0;
    DragScroller drag;
    /// Of a flick, while the list glides on.
    float velocity = 0;
};

}  // namespace PL
