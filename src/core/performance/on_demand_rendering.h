#pragma once

namespace PL {

/// Lets animations declare that they run. While none does, the engine draws only every second frame.
class IOnDemandRendering {
public:
    virtual ~IOnDemandRendering() = default;

    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;
    virtual void Reset() = 0;
};

}  // namespace PL
