#pragma once

#include <memory>

#include "base/scope.h"
#include "board/skins/skin_settings.h"

namespace PL {

/// Holds the selected skin of one kind for the board, and says when the player has picked another. Until the first
/// one arrives it holds an empty skin, which draws nothing.
template <class T>
class SkinSettingsProvider {
public:
    SkinSettingsProvider(Scheduler& scheduler, ISkinProvider<T>& skinProvider) : scope(scheduler) {
        scope.Listen(skinProvider.skinChanged, [this](std::shared_ptr<const T> skin) { SetSettings(std::move(skin)); });
        scope.Run(Fetch(&skinProvider));
    }

    const T& Settings() const { return *skinSettings; }

    void SetSettings(std::shared_ptr<const T> settings) {
        if (settings) {
            skinSettings = std::move(settings);
            settingsChanged.Raise();
        }
    }

    Event<> settingsChanged;

private:
    Task<> Fetch(ISkinProvider<T>* skinProvider) { SetSettings(co_await skinProvider->GetSettingsAsync()); }

    std::shared_ptr<const T> skinSettings = std::make_shared<const T>();
    Scope scope;
};

using StickSettingsProvider = SkinSettingsProvider<StickSkinSettings>;

/// Answers by colour id from the selected ring skin. An id outside the palette gets a neutral colour.
class ItemSettingsProvider final : public SkinSettingsProvider<RingsSkinSettings> {
public:
    using SkinSettingsProvider::SkinSettingsProvider;

    Color GetColorFor(int colorId) const;
    Color GetShineColorFor(int colorId) const;
    /// The question mark for `Constants::hiddenColorId`.
    RingSprite GetMaterialFor(int colorId) const;
    float GetRotationFor(int colorId) const { return Settings().GetRotationFor(colorId); }
};

}  // namespace PL
