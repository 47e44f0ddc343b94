#pragma once

namespace PL {

/// The workshop in which the daily games repair one car after another.
class IWorkshopService {
public:
    virtual ~IWorkshopService() = default;

    /// Sets up its catalogue, its inventory, the car in repair and its statistics, in that order.
    virtual void Configure() = 0;
};

}  // namespace PL
