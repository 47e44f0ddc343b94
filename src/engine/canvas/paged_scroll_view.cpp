/*
 * Derives the place and opacity of its pages from a single offset, counted in pages. Fingers,
 * glides and jumps change it through SetOffset, which arranges the pages and raises scrolled. A
 * press or a ScrollTo kills the glide first, or the tween would go on overwriting the new offset.
 */
#include "engine/canvas/paged_scroll_view.h"

#include <algorithm>
#include <utility>

namespace PL {
namespace {

/// The share of a page that a swipe must cover to turn it.
constexpr float turningSwipe = 0.12f;
// Pulling the first page half a page too far shows Lerp(0, -0.5, 0.3) = -0.15.
constexpr float overscrollGive = 0.3f;
constexpr float glideSeconds = 0.3f;

}  // namespace

PagedScrollView::PagedScrollView(Node& parent, Props props) : Widget(parent, std::move(props)) {
    raycastTarget = true;
    clipsChildren = true;
}

Widget& PagedScrollView::AddPage() {
    pages.push_back(&Add<Widget>({.anchor = Anchor::fill}));
    Arrange();
    return *pages.back();
}

void PagedScrollView::ClearPages() {
    // The list is emptied first, so the ScrollTo below arranges no page that is being destroyed.
    for (Widget* page : std::exchange(pages, {})) {
        page->SetActive(false);
        page->Destroy();
    }
    ScrollTo(0, false);
}

float PagedScrollView::NormalizedPosition() const {
    return PageCount() > 1 ? offset / static_cast<float>(PageCount() - 1) : 0;
}

void PagedScrollView::ScrollTo(int page, bool animated) {
    // With no pages the inner min gives -1 and the outer max lifts it to 0; std::clamp would need
    // ordered bounds.
    currentPage = std::max(0, std::min(page, PageCount() - 1));
    glide.Kill();
    const auto target = static_cast<float>(currentPage);
    if (animated) {
        glide = TweenValue(offset, target, glideSeconds, [this](float value) { SetOffset(value); });
        glide.SetEase(Ease::OutCubic);
    } else {
        SetOffset(target);
    }
}

void PagedScrollView::OnPress(Vec2 point) {
    glide.Kill();
    drag.Press(Finger(point), offset, scheduler.Now(Clock::Real));
}

void PagedScrollView::OnDrag(Vec2 point, bool /*inside*/) {
    if (PageCount() > 1) {
        const float pulled = drag.Drag(Finger(point), scheduler.Now(Clock::Real));
        const float within = std::clamp(pulled, 0.0f, static_cast<float>(PageCount() - 1));
        SetOffset(Lerp(within, pulled, overscrollGive));
    }
}

void PagedScrollView::OnRelease(Vec2 /*point*/, bool /*isClick*/) {
    drag.Release(scheduler.Now(Clock::Real));
    // From rest on page 1, an offset of 1.15 goes on to page 2, while 1.1 glides back. A longer
    // swipe still turns one page.
    const float swipe = offset - drag.PositionAtPress();
    ScrollTo(currentPage + (swipe > turningSwipe ? 1 : 0) - (swipe < -turningSwipe ? 1 : 0));
}

bool PagedScrollView::OnWheel(Vec2 turns) {
    // A touchpad sends many small turns, which would otherwise race through all pages.
    if (const float forwards = turns.x - turns.y; forwards != 0 && !glide.IsActive()) {
        ScrollTo(currentPage + (forwards > 0 ? 1 : -1));
    }
    // Taken even when no page turned, so that the wheel isn't offered to a parent.
    return true;
}

void PagedScrollView::Arrange() {
    for (size_t i = 0; i < pages.size(); ++i) {
        const float distance = static_cast<float>(i) - offset;
        pages[i]->SetAt({distance * Size().x, 0});
        pages[i]->opacity = std::abs(distance) < 1 ? 1 : 0;
    }
}

void PagedScrollView::SetOffset(float value) {
    offset = value;
    Arrange();
    scrolled.Raise();
}

}  // namespace PL
