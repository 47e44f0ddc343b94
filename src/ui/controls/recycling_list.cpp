/*
 * A scrolling list that keeps cells just for the rows in view and reuses them through a pool.
 * ReloadData turns the source's heights into a table of row tops, and Arrange searches that table
 * to decide which rows need a cell and where it goes. Drag, glide, wheel and SetScrollPosition all
 * change the position, call Arrange and then raise scrolled. Rows whose count or heights change
 * need another ReloadData, because the tops are stored.
 */
#include "ui/controls/recycling_list.h"

#include <algorithm>
#include <cmath>

namespace PL {
namespace {

/// How fast a flick slows down, as a share of its speed lost each second.
constexpr float glideDrag = 4.5f;
constexpr float stoppedSpeed = 20;
constexpr float wheelRows = 1.5f;

}  // namespace

RecyclingList::RecyclingList(Node& parent, Props props) : Widget(parent, std::move(props)) {
    raycastTarget = true;
    clipsChildren = true;
}

void RecyclingList::SetSource(Source value) {
    source = std::move(value);
    ReloadData();
}

void RecyclingList::ReloadData() {
    // Taking back every cell first forces Arrange to fill them all anew. The pool survives a
    // change of source, so a new source's fill must accept the cells that the old one made.
    while (!cells.empty()) {
        Recycle(cells.begin()->first);
    }
    tops.clear();
    float top = 0;
    const int count = source.count ? source.count() : 0;
    for (int index = 0; index < count; ++index) {
        // Two rows of 100 with a spacing of 14 have their tops at 0 and 114.
        tops.push_back(top);
        top += source.height(index) + spacing;
    }
    position = std::clamp(position, 0.0f, ScrollSize());
    Arrange();
}

void RecyclingList::SetScrollPosition(float value) {
    // Stops a glide even when the position stays the same.
    velocity = 0;
    const float clamped = std::clamp(value, 0.0f, ScrollSize());
    if (clamped != position) {
        position = clamped;
        Arrange();
        scrolled.Raise();
    }
}

float RecyclingList::ContentHeight() const {
    // There is no spacing after the last row: three rows of 100 make 328, not 342.
    return tops.empty() ? 0 : tops.back() + source.height(static_cast<int>(tops.size()) - 1);
}

float RecyclingList::ScrollSize() const {
    return std::max(0.0f, ContentHeight() - Size().y);
}

Widget* RecyclingList::CellAt(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : found->second;
}

void RecyclingList::Arrange() {
    const float height = Size().y;
    // The rows that touch the view, found by their tops, which only grow.
    const auto first = std::upper_bound(tops.begin(), tops.end(), position);
    // The last row whose top is at or above the view's edge. At position 120 with tops 0, 114, 228
    // and 342, and a view 200 high, from is 1 and to is 3.
    const int from = std::max(0, static_cast<int>(first - tops.begin()) - 1);
    const int to = static_cast<int>(std::lower_bound(tops.begin(), tops.end(), position + height) - tops.begin());
    for (auto it = cells.begin(); it != cells.end();) {
        // The iterator moves on before Recycle erases the entry it stood on. Rows that leave are
        // handled before new ones, so their cells can be used again in the next loop.
        const int index = (it++)->first;
        if (index < from || index >= to) {
            Recycle(index);
        }
    }
    for (int index = from; index < to; ++index) {
        Widget*& cell = cells[index];
        if (cell == nullptr) {
            if (pool.empty()) {
                cell = &source.make(*this);
            } else {
                cell = pool.back();
                pool.pop_back();
                cell->SetActive(true);
            }
            // Filled only when a row gets its cell; a cell that stays is just placed and sized
            // again.
            source.fill(*cell, index);
        }
        cell->anchor = Anchor::top;
        cell->pivot = {0.5f, 1};
        cell->size = {Size().x, source.height(index)};
        cell->SetAt({0, position - tops[static_cast<size_t>(index)]});
    }
}

void RecyclingList::Recycle(int index) {
    const auto found = cells.find(index);
    if (found == cells.end()) {
        return;
    }
    found->second->SetActive(false);
    pool.push_back(found->second);
    cells.erase(found);
}

void RecyclingList::OnUpdate() {
    if (drag.IsDragging() || velocity == 0) {
        return;
    }
    const float seconds = scheduler.UnscaledDeltaTime();
    const float moved = position + velocity * seconds;
    // Exponential decay slows a flick alike at any frame rate: about 1.1 percent of the speed is
    // left after a second.
    velocity *= std::exp(-glideDrag * seconds);
    const float clamped = std::clamp(moved, 0.0f, ScrollSize());
    // The glide ends at either end of the list, or once it is slower than stoppedSpeed.
    const float speed = clamped != moved || std::abs(velocity) < stoppedSpeed ? 0 : velocity;
    position = clamped;
    Arrange();
    scrolled.Raise();
    velocity = speed;
}

void RecyclingList::OnPress(Vec2 point) {
    velocity = 0;
    drag.Press(point.y, position, scheduler.Now(Clock::Real));
}

void RecyclingList::OnDrag(Vec2 point, bool /*inside*/) {
    const float target = std::clamp(drag.Drag(point.y, scheduler.Now(Clock::Real)), 0.0f, ScrollSize());
    if (target != position) {
        position = target;
        Arrange();
        scrolled.Raise();
    }
}

void RecyclingList::OnRelease(Vec2 /*point*/, bool /*isClick*/) {
    velocity = drag.Release(scheduler.Now(Clock::Real));
}

bool RecyclingList::OnWheel(Vec2 turns) {
    // A row's step is the first row's height plus spacing, so with 114 one turn moves the list by
    // 171.
    const float row = tops.size() > 1 ? tops[1] : 100;
    SetScrollPosition(position - turns.y * row * wheelRows);
    return true;
}

}  // namespace PL
