/*
 * Turns an error code into the fixed name that error messages carry.
 */
#include "sdk/ads/mediation.h"

namespace PL {

std::string_view MediationErrorCode::Name(int code) {
    switch (code) {
    case noFill:
        return "NoFill";
    case networkError:
        return "NetworkError";
    case networkTimeout:
        return "NetworkTimeout";
    case noNetwork:
        return "NoNetwork";
    case notInitialized:
        return "NotInitialized";
    case invalidAdUnit:
        return "InvalidAdUnit";
    case adAlreadyShowing:
        return "AdAlreadyShowing";
    case adNotReady:
        return "AdNotReady";
    case displayFailed:
        return "DisplayFailed";
    // Also takes 0, the code a MediationErrorInfo starts with, so a message can be built for
    // numbers outside the list.
    default:
        return "Unspecified";
    }
}

}  // namespace PL
