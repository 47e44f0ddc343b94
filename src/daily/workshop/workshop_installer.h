#pragma once

#include <vector>

#include "daily/workshop/workshop_presenter.h"
#include "daily/workshop/workshop_service.h"

namespace PL {

class AssetProvider;
class IRemoteConfigValues;

/// How the hold-to-repair button drains.
struct HoldButtonSettings {
    void MapJson(JsonFields& f) {
        f("FillSpeed", fillSpeed);
        f("IntervalToCallFeedback", intervalToCallFeedback);
        f("FingerHintTimeInterval", fingerHintTimeInterval);
    }

    /// Fill lost per second of holding, so a whole hold lasts 5 s.
    float fillSpeed = 0.2f;
    float intervalToCallFeedback = 0.5f;
    float fingerHintTimeInterval = 5;
};

/// How a repaired car leaves and the next one arrives.
struct CarAnimatorSettings {
    void MapJson(JsonFields& f) {
        f("ContainerAnimationDuration", containerAnimationDuration);
        f("ContainerAmplitude", containerAmplitude);
        f("ContainerPeriod", containerPeriod);
        f("PrependContainerInterval", prependContainerInterval);
        f("AppendContainerInterval", appendContainerInterval);
        f("ScaleDelay", scaleDelay);
    }

    float containerAnimationDuration = 0.8f;
    float containerAmplitude = 0.5f;
    float containerPeriod = 0.7f;
    float prependContainerInterval = 0.8f;
    float appendContainerInterval = 1;
    float scaleDelay = 0.4f;
};

/// The settings member "workshop": the timings of its screen, and the looks of every shipped car.
struct WorkshopViewSettings {
    void MapJson(JsonFields& f) {
        f("HoldButton", holdButton);
        f("CarAnimator", carAnimator);
        f("Cars", cars);
    }

    HoldButtonSettings holdButton;
    CarAnimatorSettings carAnimator;
    std::vector<WorkshopCarSettings> cars;
};

/// The workshop, for the project context. Configure `storage`, `inventory`, `service` and `statistic` in that order;
/// the providers hear of the catalogue through its own event, so they are built before it is configured.
struct WorkshopInstaller {
    WorkshopInstaller(Scheduler& scheduler, WorkshopViewSettings viewSettings, IPreferences& preferences,
                      IPrefsPersistence& persistence, const IRemoteConfigValues& remote, AssetProvider& assets);

    const WorkshopViewSettings settings;
    WorkshopRemoteConfigStorageDataProvider remoteItems;
    WorkshopStorageService storage;
    WorkshopInventoryService inventory;
    WorkshopUnlockProgressService unlockProgress;
    WorkshopItemProviderFacade provider;
    WorkshopService service;
    WorkshopStatistic statistic;
    WorkshopItemViewSettingsProvider viewSettingsProvider;
    WorkshopViewPresenter presenter;
};

}  // namespace PL
