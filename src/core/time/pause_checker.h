#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/scheduler.h"
#include "base/scope.h"

namespace PL {

class ITimeSource;

class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual void Update(float deltaTime) = 0;
    /// How long until an update has something to do, so that a still game may sleep until then.
    virtual double SecondsUntilDue() const { return Scheduler::never; }
};

/// A call in every frame for services that are not nodes. An updatable must be unregistered before it dies.
class IMonoUpdateService {
public:
    virtual ~IMonoUpdateService() = default;

    virtual void RegisterUpdatable(IUpdatable& updatable) = 0;
    virtual void UnregisterUpdatable(IUpdatable& updatable) = 0;
};

/// Updates the registered services, and tells when the game goes to the background and when it comes back.
class PauseChecker final : public IMonoUpdateService {
public:
    PauseChecker(Scheduler& scheduler, const ITimeSource& timeSource, const Event<bool>& pauseChanged,
                 const Event<bool>& focusChanged);

    void RegisterUpdatable(IUpdatable& updatable) override;
    void UnregisterUpdatable(IUpdatable& updatable) override;

    DateTime PauseTime() const { return pauseTime; }

    Event<> pause;
    /// Once for each return from the background; not for a change of focus without a pause.
    Event<> focus;

private:
    struct Registration {
        IUpdatable* updatable;
        Connection connection;
    };

    void OnPauseChanged(bool paused);
    void OnFocusChanged(bool focused);

    const ITimeSource& timeSource;
    DateTime pauseTime;
    bool wasPaused = false;
    Event<float> pass;
    std::vector<Registration> registrations;
    Scope scope;
};

}  // namespace PL
