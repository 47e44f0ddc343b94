#pragma once

namespace PL {

/// Hands local notifications to the device and remembers which are pending.
class IPushService {
public:
    virtual ~IPushService() = default;

    /// Sets up the device's side and loads the pending notifications.
    virtual void Configure() = 0;
};

}  // namespace PL
