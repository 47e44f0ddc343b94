/*
 * Describes the JSON fields of a skin and looks up its replacements by element id. The lookups
 * share one helper and hand out pointers into the skin's own tables. A miss is not logged, since
 * null is the ordinary answer for an element that the skin leaves as it is.
 */
#include "economy/reskin/skin.h"

namespace PL {
namespace {

// The pointer stays valid as long as its entry remains in the table, so it must not be kept beyond
// the life of the skin. The table's transparent comparison lets the view be searched for without
// building a string.
template <class T>
const T* Find(const Skin::Table<T>& table, std::string_view id) {
    const auto found = table.find(id);
    return found != table.end() ? &found->second : nullptr;
}

}  // namespace

void PictureSkinData::MapJson(JsonFields& f) {
    f("sprite", sprite);
    f("localScale", localScale);
    f("localRotation", localRotation);
    f("color", color);
    f("activateTarget", activateTarget);
}

void ImageSkinData::MapJson(JsonFields& f) {
    // The shared fields have to be mapped explicitly, because this MapJson hides the one in the
    // base; without the call, sprite, scale, rotation, colour and activateTarget would not be read
    // for images.
    PictureSkinData::MapJson(f);
    f("anchoredPosition", anchoredPosition);
    f("localPosition", localPosition);
    f("size", size);
}

void SpriteRendererSkinData::MapJson(JsonFields& f) {
    PictureSkinData::MapJson(f);
    f("position", position);
}

void Skin::MapJson(JsonFields& f) {
    f("id", id);
    f("sprites", sprites);
    f("audioClips", audioClips);
    f("prefabs", prefabs);
    f("translations", translations);
    f("gradients", gradients);
    f("colors", colors);
    f("popups", popups);
    f("skeletonSkins", skeletonSkins);
    f("spriteRendererSkins", spriteRendererSkins);
}

const ImageSkinData* Skin::TryGetSpriteData(std::string_view element) const {
    return Find(sprites, element);
}

const std::string* Skin::TryGetAudioKey(std::string_view element) const {
    return Find(audioClips, element);
}

const std::string* Skin::TryGetPrefab(std::string_view element) const {
    return Find(prefabs, element);
}

const std::string* Skin::TryGetTranslationKey(std::string_view element) const {
    return Find(translations, element);
}

const Gradient* Skin::TryGetGradient(std::string_view element) const {
    return Find(gradients, element);
}

const Color* Skin::TryGetColor(std::string_view element) const {
    return Find(colors, element);
}

const std::string* Skin::TryGetPopupData(std::string_view popup) const {
    return Find(popups, popup);
}

const std::string* Skin::TryGetSkeletonSkinId(std::string_view element) const {
    return Find(skeletonSkins, element);
}

const SpriteRendererSkinData* Skin::TryGetSpriteRendererSkinData(std::string_view element) const {
    return Find(spriteRendererSkins, element);
}

}  // namespace PL
