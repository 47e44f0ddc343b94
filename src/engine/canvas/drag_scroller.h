#pragma once

namespace PL {

/// The part of scrolling that every scrolling view shares: where the content stood when a press began, where a drag
/// pulls it to, and how fast the finger moved last. Positions are in whatever unit the view scrolls by, along one axis,
/// growing as the content moves on.
class DragScroller {
public:
    void Press(float finger, float position, double now) {
        fingerAtPress = lastFinger = finger;
        positionAtPress = position;
        lastTime = now;
        speed = 0;
        isDragging = true;
    }

    /// Where a finger at `finger` has pulled the content.
    float Drag(float finger, double now) {
        if (now > lastTime) {
            speed = static_cast<float>((finger - lastFinger) / (now - lastTime));
        }
        lastFinger = finger;
        lastTime = now;
        return positionAtPress + finger - fingerAtPress;
    }

    /// The speed that the content flies on at: none once the finger has rested before it let go.
    float Release(double now) {
        isDragging = false;
        return now - lastTime > restingSeconds ? 0 : speed;
    }

    float PositionAtPress() const { return positionAtPress; }
    bool IsDragging() const { return isDragging; }

private:
    static constexpr double restingSeconds = 0.1;

    float fingerAtPress = 0;
    float lastFinger = 0;
    float positionAtPress = 0;
    double lastTime = 0;
    float speed = 0;
    bool isDragging = false;
};

}  // namespace PL
