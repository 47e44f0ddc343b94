#pragma once

#include "api/puzzle/levels_controller.h"

namespace PL {

class IPreferences;
class IRemoteConfigValues;
class ISpecialModeService;
class UIPopupManager;
class UIPopupView;

/// Decides at which main levels a special one is offered, and follows the popups to learn what became of the offer.
class SpecialModePopupProvider {
public:
    SpecialModePopupProvider(const ILevelsController& levels, UIPopupManager& popups, ISpecialModeService& specialMode,
                             const IRemoteConfigValues& remote, IPreferences& preferences);

    /// True if it made the offer.
    bool TryToShowPopup();

private:
    bool IsDue(int position) const;
    void OnPopupShow(const UIPopupView& view);

    const ILevelsController& levels;
    UIPopupManager& popups;
    ISpecialModeService& specialMode;
    const IRemoteConfigValues& remote;
    IPreferences& preferences;
    Connection popupShown;
};

}  // namespace PL
