#pragma once

namespace PL {

/// The side of the ads controller that the consent flow talks to. A flag set before the ads have started is remembered
/// and handed to the network when they do.
class IAdsConsent {
public:
    virtual ~IAdsConsent() = default;

    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
    virtual void SetIsAgeRestrictedUser(bool value) = 0;
};

}  // namespace PL
