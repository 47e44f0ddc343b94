#pragma once

#include <vector>

#include "engine/canvas/drag_scroller.h"
#include "engine/canvas/widget.h"

namespace PL {

/// Pages side by side, each as large as the view. A swipe or the wheel turns one page, also when the swipe begins on
/// a button, which then gets no click.
class PagedScrollView : public Widget {
public:
    PagedScrollView(Node& parent, Props props);

    Widget& AddPage();
    void ClearPages();
    int PageCount() const { return static_cast<int>(pages.size()); }

    /// The page that the view rests on or is heading for.
    int CurrentPage() const { return currentPage; }
    /// From 0 on the first page to 1 on the last, and a little beyond while it is pulled past an end.
    float NormalizedPosition() const;
    void ScrollTo(int page, bool animated = true);

    Event<> scrolled;

protected:
    void OnLateUpdate() override { Arrange(); }
    bool TakesPresses() const override { return true; }
    bool StealsDrag(Vec2 moved) const override { return PageCount() > 1 && std::abs(moved.x) > std::abs(moved.y); }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, bool inside) override;
    void OnRelease(Vec2 point, bool isClick) override;
    bool OnWheel(Vec2 turns) override;
    void Arrange() override;

private:
    void SetOffset(float value);
    /// A finger's place, in pages: moving left turns forwards.
    float Finger(Vec2 point) const { return -point.x / Size().x; }

    std::vector<Widget*> pages;
    int currentPage = 0;
    /// In pages.
    float offset = 0;
    DragScroller drag;
    Tween glide;
};

}  // namespace PL
