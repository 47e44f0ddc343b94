#pragma once

#include <memory>
#include <optional>

#include "api/daily/workshop_service.h"
#include "base/task.h"

namespace PL {

class DailyGameAnalyticsTracker;
class IAnalyticsTracker;
class WorkshopItemViewSettingsProvider;
struct WorkshopCarSettings;

/// A car with the repair steps done on it, before and after the last one.
class CarInfo {
public:
    CarInfo(WorkshopItemPtr item, int currentProgress);

    const std::string& Id() const { return item->id; }
    int LevelProgress() const { return item->content.amount; }
    int CoinsRewardAmount() const { return item->content.coinsRewardAmount; }
    WorkshopItemRarity Rarity() const { return item->content.rarity; }
    int CurrentProgress() const { return currentProgress; }
    /// Past its steps counts too: a catalogue that shrank a car's steps must not keep it unpaid.
    bool IsCompleted() const { return currentProgress >= LevelProgress(); }
    int CurrentProgressPercent() const { return PercentOf(currentProgress); }
    int PreviousProgressPercent() const { return PercentOf(previousProgress); }

    void AddLevelProgress();

    WorkshopItemPtr item;

private:
    /// A car that asks for no steps reads as repaired.
    int PercentOf(int progress) const;

    int currentProgress;
    int previousProgress;
};

/// The car that the daily screens show, and the one repair step that each daily finish makes.
class IWorkshopViewPresenter {
public:
    virtual ~IWorkshopViewPresenter() = default;

    virtual void PreloadViewSettings() = 0;
    /// Throws when `car` has no looks.
    virtual Task<std::shared_ptr<const WorkshopCarSettings>> GetViewSettings(const CarInfo& car) = 0;
    /// None while the catalogue has no car.
    virtual std::optional<CarInfo> GetCurrentCarInfo() = 0;
    virtual void AddLevelProgress() = 0;
};

class WorkshopViewPresenter final : public IWorkshopViewPresenter {
public:
    WorkshopViewPresenter(IWorkshopService& workshop, WorkshopItemViewSettingsProvider& viewSettings)
        : workshop(workshop), viewSettings(viewSettings) {}

    void PreloadViewSettings() override;
    Task<std::shared_ptr<const WorkshopCarSettings>> GetViewSettings(const CarInfo& car) override;
    std::optional<CarInfo> GetCurrentCarInfo() override;
    void AddLevelProgress() override;

private:
    IWorkshopService& workshop;
    WorkshopItemViewSettingsProvider& viewSettings;
    std::optional<CarInfo> current;
};

/// Reports the repair of a car. Its reports send nothing yet, but their arguments are ready.
class WorkshopAnalyticsTracker final {
public:
    WorkshopAnalyticsTracker(IAnalyticsTracker& tracker, const DailyGameAnalyticsTracker& daily)
        : tracker(tracker), daily(daily) {}

    void TrackCarRepairShow(const WorkshopItem& item) const;
    void TrackCarRepairStart(const WorkshopItem& item) const;
    void TrackCarRepairFinish(const WorkshopItem& item, int unlockPercent) const;

private:
    IAnalyticsTracker& tracker;
    const DailyGameAnalyticsTracker& daily;
};

}  // namespace PL
