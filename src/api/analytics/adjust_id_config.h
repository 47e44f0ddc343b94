#pragma once

#include <optional>
#include <string>

namespace PL {

/// Keeps the attribution id and hands it to analytics and mediation, so that their data can be joined by player.
class IAdjustIdConfig {
public:
    virtual ~IAdjustIdConfig() = default;

    virtual std::optional<std::string> CachedAdId() const = 0;
    virtual void SetupAdId(const std::string& adId) = 0;
    /// The analytics service is ready. Until then only the mediation hears of an id.
    virtual void Initialize() = 0;
};

}  // namespace PL
