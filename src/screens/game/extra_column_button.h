#pragma once

#include <optional>
#include <vector>

#include "ui/controls/buttons.h"

namespace PL {

class Camera;
class IExtraColumnService;
class ILevelsController;
class UIButtonAppearAnimation;
struct ColumnSettings;

/// The booster's button in the row below the board. It shows the uses in hand, and is grey while no slot can open.
class UIAddItemButton final : public UIIconBadgeButton {
public:
    UIAddItemButton(Node& parent, const Widget::Props& place, const IExtraColumnService& extraColumn);

    void UpdateState();

protected:
    void OnEnable() override;

private:
    const IExtraColumnService& extraColumn;
};

/// Floats over an extra column that has been opened and can still grow. Its click is the screen's.
class UIExtraColumnButton final : public Widget {
public:
    UIExtraColumnButton(Node& parent, const IExtraColumnService& extraColumn, const ILevelsController& levels,
                        const Camera& camera, const ColumnSettings& columnSettings);

    void SetPosition(Vec3 worldPosition) { columnFoot = worldPosition; }

    UIIconBadgeButton& button;

protected:
    void OnEnable() override;
    /// Follows the camera, which zooms for each level and each size of the window.
    void OnLateUpdate() override;

private:
    void UpdateState();
    /// The button floats where the column's lifted ring hangs, so it gives way for as long as one does.
    void MakeWayForLiftedRing();

    const IExtraColumnService& extraColumn;
    const ILevelsController& levels;
    const Camera& camera;
    const ColumnSettings& columnSettings;
    UIButtonAppearAnimation& appearAnimation;
    /// By the number of open slots.
    std::vector<Picture> iconSprites;
    std::optional<Vec3> columnFoot;
    Tween fade;
    bool isHidden = false;
};

}  // namespace PL
