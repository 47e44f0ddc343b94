#pragma once

#include <functional>
#include <string>
#include <variant>

namespace PL {

struct BidRequest {
    enum class Kind { Banner, Video };

    Kind kind = Kind::Banner;
    std::string slotId;
    int width = 0;  ///< Points.
    int height = 0;

    bool operator==(const BidRequest&) const = default;
};

struct BidResponse {
    std::string slotId;
    double price = 0;  ///< US dollars for one impression.
};

struct BidError {
    std::string message;
};

using BidOutcome = std::variant<BidResponse, BidError>;

/// A second ad network that bids ahead of the mediation's auction. Every request is answered exactly once, and never
/// inside the call.
class IBidService {
public:
    virtual ~IBidService() = default;

    virtual void Initialize(std::string appId) = 0;
    virtual void SetMediationNetwork(std::string name) = 0;
    virtual void RequestBid(BidRequest request, std::function<void(const BidOutcome&)> answer) = 0;
};

}  // namespace PL
