#pragma once

#include <string_view>
#include <vector>

#include "base/event.h"
#include "economy/reskin/skin.h"

namespace PL {

class IEventsDataPresenter;

/// Holds the seasonal look that is in force, if there is one.
class IReskinService {
public:
    virtual ~IReskinService() = default;

    Event<> skinChanged;

    /// Null while the game has its everyday look.
    virtual const Skin* ActiveSkin() const = 0;
    virtual void AddSkin(std::string_view id) = 0;
    /// Any known id clears whichever skin is active.
    virtual void RemoveSkin(std::string_view id) = 0;
    virtual void ResetAllSkin() = 0;
};

struct ReskinSettings {
    void MapJson(JsonFields& f) { f("skins", skins); }

    std::vector<Skin> skins;
};

/// Switches between the shipped seasonal looks.
class ReskinService final : public IReskinService {
public:
    explicit ReskinService(const std::vector<Skin>& skins);

    const Skin* ActiveSkin() const override { return skin; }
    void AddSkin(std::string_view id) override;
    void RemoveSkin(std::string_view id) override;
    void ResetAllSkin() override;

private:
    const Skin* FindOrWarn(std::string_view id) const;
    void Activate(const Skin* next);

    Skin::Table<Skin> skinMap;
    const Skin* skin = nullptr;
};

/// The start-up step that dresses the game while the holiday is on.
class ReskinLifecycle {
public:
    static constexpr std::string_view holidayThemeId = "2024_New_Year";

    ReskinLifecycle(IEventsDataPresenter& eventsDataPresenter, IReskinService& reskinService)
        : eventsDataPresenter(eventsDataPresenter), reskinService(reskinService) {}

    void Configure();

private:
    IEventsDataPresenter& eventsDataPresenter;
    IReskinService& reskinService;
};

}  // namespace PL
