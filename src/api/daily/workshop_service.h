#pragma once

// The workshop, in which the daily games repair one car after another. Each service needs those above it configured.
namespace PL {

/// The catalogue of cars.
class IWorkshopStorageService {
public:
    virtual ~IWorkshopStorageService() = default;

    virtual void Configure() = 0;
};

/// Knows which cars the player owns.
class IWorkshopInventoryService {
public:
    virtual ~IWorkshopInventoryService() = default;

    virtual void Configure() = 0;
};

/// Holds the car that is in repair.
class IWorkshopService {
public:
    virtual ~IWorkshopService() = default;

    virtual void Configure() = 0;
};

/// Counts how often each car was finished.
class IWorkshopStatistic {
public:
    virtual ~IWorkshopStatistic() = default;

    virtual void Configure() = 0;
};

}  // namespace PL
