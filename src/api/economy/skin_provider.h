#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "base/task.h"

namespace PL {

/// The family of colours that a background belongs to, which some controls follow.
enum class BackgroundStyle { None = 0, Green = 1, Brown = 2, Violet = 3, Blue = 4 };

/// What the settings of ring, stick and background skins have in common.
struct SkinSettingsBase {
    std::string id;
};

class ISkinsProviderConfigurator {
public:
    virtual ~ISkinsProviderConfigurator() = default;

    /// Finishes when the selected skin is in memory.
    virtual Task<> Configure() = 0;
};

/// Hands out the settings of the skin that the player has selected in one category of the shop.
template <class T>
class ISkinProvider : public ISkinsProviderConfigurator {
public:
    /// Never carries null: a skin that fails to load changes nothing.
    Event<std::shared_ptr<const T>> skinChanged;

    /// Finishes at once after `Configure`. Null only if not even the category's default skin can be loaded.
    virtual Task<std::shared_ptr<const T>> GetSettingsAsync() = 0;
};

}  // namespace PL
