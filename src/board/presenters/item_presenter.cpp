/*
 * Sends a ring's sprite, shine and rotation to its view. One id selects all three, so a hidden
 * ring shows nothing of its own colour.
 */
#include "board/presenters/item_presenter.h"

#include "board/skins/settings_providers.h"
#include "core/constants.h"

namespace PL {

void ItemPresenter::SetupView() {
    const int shownId = isHidden ? Constants::hiddenColorId : model.colorId;
    view.UseMainSprite(settingsProvider.GetMaterialFor(shownId), settingsProvider.GetShineColorFor(shownId));
    view.UseRotation(settingsProvider.GetRotationFor(shownId));
}

void ItemPresenter::SetVisibility(bool hidden) {
    isHidden = hidden;
    SetupView();
}

}  // namespace PL
