/*
 * Keeps the car on show with its progress in memory, so that the daily screens can ask repeatedly
 * without going back to the workshop service. Each step goes both to the service and to this copy,
 * which is dropped once the car is complete.
 */
#include "daily/workshop/workshop_presenter.h"

#include <algorithm>

#include "core/analytics/tracking_catalogue.h"
#include "core/utils/utils.h"
#include "daily/game/daily_companions.h"
#include "daily/workshop/workshop_service.h"

namespace PL {

// Stored progress of 3 gives a previous value of 2, while 0 stays 0 instead of going negative.
CarInfo::CarInfo(WorkshopItemPtr item, int currentProgress)
    : item(std::move(item)), currentProgress(currentProgress), previousProgress(std::max(currentProgress - 1, 0)) {}

void CarInfo::AddLevelProgress() {
    previousProgress = currentProgress;
    ++currentProgress;
}

int CarInfo::PercentOf(int progress) const {
    if (LevelProgress() <= 0) {
        return 100;
    }
    // Steps beyond the need, left by a catalogue that asked for fewer, still read as a whole car.
    return std::min(MathUtils::GetIntPercent(progress, LevelProgress()), 100);
}

void WorkshopViewPresenter::PreloadViewSettings() {
    viewSettings.PreloadSettings();
}

Task<std::shared_ptr<const WorkshopCarSettings>> WorkshopViewPresenter::GetViewSettings(const CarInfo& car) {
    return viewSettings.GetSettings(car.item);
}

std::optional<CarInfo> WorkshopViewPresenter::GetCurrentCarInfo() {
    if (!current) {
        if (WorkshopItemPtr car = workshop.GetCurrentItem()) {
            const int progress = workshop.GetUnlockProgress(car);
            // The progress is read first, because the move leaves `car` empty.
            current.emplace(std::move(car), progress);
        }
    }
    // Returns a copy, so a caller's CarInfo does not change when AddLevelProgress runs later.
    return current;
}

void WorkshopViewPresenter::AddLevelProgress() {
    if (!GetCurrentCarInfo()) {
        return;
    }
    workshop.TryAddUnlockProgress(current->item, 1);
    current->AddLevelProgress();
    if (current->IsCompleted()) {
        // The caller keeps the finished car; the next request brings the next one.
        current.reset();
    }
}

void WorkshopAnalyticsTracker::TrackCarRepairShow(const WorkshopItem& item) const {
    // The `PL::` is needed: without it the name would find this method and hide the free function.
    PL::TrackCarRepairShow(tracker, daily.CompletedPosition(), item.id);
}

void WorkshopAnalyticsTracker::TrackCarRepairStart(const WorkshopItem& item) const {
    PL::TrackCarRepairStart(tracker, daily.CompletedPosition(), item.id);
}

void WorkshopAnalyticsTracker::TrackCarRepairFinish(const WorkshopItem& item, int unlockPercent) const {
    PL::TrackCarRepairFinish(tracker, daily.CompletedPosition(), item.id, unlockPercent);
}

}  // namespace PL
