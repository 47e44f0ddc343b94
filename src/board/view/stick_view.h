#pragma once

#include <array>
#include <vector>

#include "board/skins/skin_settings.h"
#include "engine/scene/node.h"

namespace PL {

class Line;
class Sprite;
struct ColumnSettings;

/// The knob that closes a solved column.
class StickCapView final : public Node {
public:
    explicit StickCapView(Node& parent);

    void SetSprite(const Picture& sprite, const Picture& shineSprite);
    void SetColor(Color color);
    /// Drops onto the stick.
    void Animate();

private:
    void OnDisable() override { appearance.Complete(); }

    Sprite& ball;
    Sprite& shine;
    Tween appearance;
};

/// The stick of a column with its base. While the column is only partly open, the stick is solid as far as it can be
/// used, with a line across it there, and a ghost above.
class StickView final : public Node {
public:
    StickView(Node& parent, const ColumnSettings& settings);

    void SetPartCount(int count, int maxCount);
    void SetClosedCap(bool isClosed, Color color, bool animated);
    /// The same sprite as before leaves the base and the view type as they are too.
    void SetMainStickSprite(const Picture& stickSprite, const Picture& stickBottom, StickViewType type);
    void SetClosedOverlaySprite(const Picture& sprite);
    void SetCapSprite(const Picture& sprite, const Picture& shineSprite) { cap.SetSprite(sprite, shineSprite); }
    void SetClosingLinePartsWidths(Color color, std::vector<float> widths);

    float FlaskHeight() const;
    bool IsFullPartsUnlocked() const { return partCount == maxPartCount; }
    bool IsClosed() const { return closed; }

private:
    float MaskHeight() const;
    float GetLineWidth() const;
    void UpdateStick();
    void UpdateTopLine();
    void UpdateCupPosition();

    const ColumnSettings& settings;
    Sprite& bottom;
    Sprite& ghost;
    Sprite& stick;
    Sprite& closedOverlay;
    Line& topLine;
    std::array<Sprite*, 2> lineEnds{};
    Node& capContainer;
    StickCapView& cap;
    std::vector<float> closingLinePartWidths;
    StickViewType viewType = StickViewType::Back;
    int partCount = 0;
    int maxPartCount = 0;
    bool closed = false;
};

}  // namespace PL
