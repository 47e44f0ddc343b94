/*
 * Dresses elements in what the active skin holds for their ids, and undresses them again.
 * `ReskinHandler` follows the skin service and passes each change to its components;
 * `BaseReskin::ApplySkin` looks up every kind of entry and calls the matching hook. Components
 * take the original look when they are built, and the picture ones also remember the applied data,
 * so that a reset touches just the fields that the skin set. They rely on a reset between two
 * skins, which the handler sees to.
 */
#include "economy/view/reskin_components.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/sprite.h"
#include "engine/services/engine_log.h"

namespace PL {
namespace {

PictureLook LookOf(const auto& target) {
    return {target.image, target.scale, target.rotation, target.color, target.IsActive()};
}

// Empty fields leave the target as it is. `activateTarget` can switch an element on but never off,
// which suits trimmings that are hidden before their component is made: the skin shows them and
// the reset hides them again.
void ApplyLook(auto& target, const PictureSkinData& data) {
    if (data.sprite) {
        target.SetImage(*data.sprite);
    }
    target.scale = data.localScale.value_or(target.scale);
    target.rotation = data.localRotation.value_or(target.rotation);
    target.color = data.color.value_or(target.color);
    if (data.activateTarget) {
        target.SetActive(true);
    }
}

/// Only what the skin changed goes back: the rest is the element's own business.
void RestoreLook(auto& target, const PictureSkinData& data, const PictureLook& original) {
    // `data` must be what was applied. After a skin with nothing but a colour, the colour goes
    // back, while a scale that an animation has set since then stays.
    target.image = data.sprite ? original.picture : target.image;
    target.scale = data.localScale ? original.scale : target.scale;
    target.rotation = data.localRotation ? original.rotation : target.rotation;
    target.color = data.color ? original.color : target.color;
    if (data.activateTarget) {
        target.SetActive(original.isActive);
    }
}

}  // namespace

void BaseReskin::ApplySkin(const Skin& skin) {
    // The lookups give null where the skin has no entry. The member pointers still call the
    // virtual override, and hooks that a component does not override do nothing.
    const auto apply = [this](const auto* data, auto operation) {
        if (data) {
            (this->*operation)(*data);
        }
    };
    apply(skin.TryGetSpriteData(id), &BaseReskin::ApplyImageSkin);
    apply(skin.TryGetAudioKey(id), &BaseReskin::ApplyAudioSkin);
    apply(skin.TryGetPrefab(id), &BaseReskin::ApplyPrefabSkin);
    apply(skin.TryGetTranslationKey(id), &BaseReskin::ApplyTranslatableSkin);
    apply(skin.TryGetColor(id), &BaseReskin::ApplyColorSkin);
    apply(skin.TryGetSkeletonSkinId(id), &BaseReskin::ApplySkeletonSkin);
    apply(skin.TryGetSpriteRendererSkinData(id), &BaseReskin::ApplySpriteRendererSkin);
}

ImageReskin::ImageReskin(std::string id, Image& targetImage)
    : BaseReskin(std::move(id)),
      targetImage(targetImage),
      original(LookOf(targetImage)),
      originalPosition(targetImage.At()),
      originalSize(targetImage.size) {}

void ImageReskin::ApplyImageSkin(const ImageSkinData& data) {
    // Holds one skin's data. A second skin without a reset between them would replace it, and
    // fields that only the first one set would never go back.
    applied = data;
    if (data.anchoredPosition) {
        targetImage.SetAt(*data.anchoredPosition);
    }
    if (data.localPosition) {
        // Shifts by the difference, since the transform's origin need not equal `position`. With
        // the origin at x = 10 and 25 wanted, `position.x` grows by 15. It comes after the
        // anchored position, so it wins if a skin has both.
        targetImage.position += *data.localPosition - targetImage.LocalTransform().origin;
    }
    targetImage.size = data.size.value_or(targetImage.size);
    ApplyLook(targetImage, data);
}

void ImageReskin::SetOriginal() {
    // Emptied as it is read, so a second reset, or one with no skin applied, changes nothing.
    if (const auto data = std::exchange(applied, std::nullopt)) {
        if (data->anchoredPosition) {
            targetImage.SetAt(originalPosition);
        }
        targetImage.size = data->size ? originalSize : targetImage.size;
        RestoreLook(targetImage, *data, original);
    }
}

SpriteRendererReskin::SpriteRendererReskin(std::string id, Sprite& targetSprite)
    : BaseReskin(std::move(id)),
      targetSprite(targetSprite),
      original(LookOf(targetSprite)),
      originalPosition(targetSprite.WorldPosition()) {}

void SpriteRendererReskin::ApplySpriteRendererSkin(const SpriteRendererSkinData& data) {
    applied = data;
    if (data.position) {
        // A skin gives x and y only, and z becomes 0; the reset brings back the original z with
        // the rest.
        targetSprite.SetWorldPosition({*data.position, 0});
    }
    ApplyLook(targetSprite, data);
}

void SpriteRendererReskin::SetOriginal() {
    if (const auto data = std::exchange(applied, std::nullopt)) {
        if (data->position) {
            targetSprite.SetWorldPosition(originalPosition);
        }
        RestoreLook(targetSprite, *data, original);
    }
}

// Hands over a reference into the label's look, so the base class writes straight to the label.
// Its reset writes the first colour back even if the skin had none for this id.
TextReskin::TextReskin(std::string id, Label& text) : ColorReskin(std::move(id), text.look.color) {}

FontOutlineReskin::FontOutlineReskin(std::string id, Label& text)
    : ColorReskin(std::move(id), text.look.outlineColor) {}

void PrefabReskin::ApplyPrefabSkin(const std::string& templateName) {
    // An unknown name throws `std::out_of_range` here, before the target is touched.
    Node& replacement = templates.at(templateName)(*target.Parent());
    // Takes the target's place among its siblings, so that it is drawn in the same order.
    replacement.SetSiblingIndex(target.SiblingIndex());
    replacement.position = target.position;
    replacement.rotation = target.rotation;
    replacement.scale = target.scale;
    instance = replacement;
    // Hidden, not destroyed, because the reset needs it again.
    target.SetActive(false);
}

void PrefabReskin::SetOriginal() {
    if (const Handle<Node> replacement = std::exchange(instance, {})) {
        replacement->Destroy();
    }
    target.SetActive(true);
}

SkeletonSkinReskin::SkeletonSkinReskin(std::string id, Node& skins) : BaseReskin(std::move(id)), skins(skins) {
    for (const auto& outfit : skins.Children()) {
        if (outfit->IsActive()) {
            // If several outfits are active, the last one counts, and a reset shows that one
            // alone.
            originalSkinName = outfit->name;
        }
    }
}

void SkeletonSkinReskin::ApplySkeletonSkin(const std::string& skinName) {
    // Checked first, since `Wear` would hide every outfit for a name that none has. An unknown
    // name leaves the current outfit on.
    if (std::ranges::any_of(skins.Children(), [&](const auto& outfit) { return outfit->name == skinName; })) {
        Wear(skinName);
    } else {
        EngineLog::Error("Skin " + skinName + " not found in skeleton data");
    }
}

void SkeletonSkinReskin::Wear(const std::string& skinName) {
    for (const auto& outfit : skins.Children()) {
        outfit->SetActive(outfit->name == skinName);
    }
}

void ReskinHandler::ApplySkin(const Skin& value) {
    // Compares addresses, so a skin whose contents changed in place is not applied again. The
    // handler does not own the skin, which has to live as long as it is worn.
    if (skin == &value) {
        return;
    }
    // Or the previous skin would show through wherever this one has no entry.
    ResetSkin();
    // Kept so that `With` can dress a component that is added later.
    skin = &value;
    for (const auto& reskinable : reskinables) {
        reskinable->ApplySkin(value);
    }
}

void ReskinHandler::ResetSkin() {
    // With no skin worn the components are left alone, so a reset cannot overwrite changes made to
    // elements that were never dressed.
    if (std::exchange(skin, nullptr)) {
        for (const auto& reskinable : reskinables) {
            reskinable->ResetSkin();
        }
    }
}

void ReskinHandler::OnEnable() {
    WhileEnabled().Listen(reskinService.skinChanged, [this] { OnSkinChanged(); });
    // Catches up with a skin that changed while the handler was disabled and not listening.
    OnSkinChanged();
}

void ReskinHandler::OnSkinChanged() {
    if (const Skin* active = reskinService.ActiveSkin()) {
        ApplySkin(*active);
    } else {
        ResetSkin();
    }
}

}  // namespace PL
