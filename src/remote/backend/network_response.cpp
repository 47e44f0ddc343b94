/*
 * Sorts failures into the few statuses that a response reports, from either an HTTP status code or
 * a caught exception.
 */
#include "remote/backend/network_response.h"

#include "base/cancellation.h"

namespace PL {
namespace {

bool HasInnerWebException(const std::exception& error) {
    try {
        // Returns normally if nothing is nested, and looks one level deep only.
        std::rethrow_if_nested(error);
        return false;
    } catch (const WebException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

NetworkResponseStatus ResponseStatusOf(int statusCode) {
    // Whole division leaves the first digit of a three-digit code: 404 gives 4.
    switch (statusCode / 100) {
    case 4:
        return NetworkResponseStatus::ClientError;
    case 5:
        return NetworkResponseStatus::ServerError;
    default:
        return NetworkResponseStatus::GeneralError;
    }
}

NetworkResponseStatus ResponseStatusOf(const std::exception_ptr& error) {
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return NetworkResponseStatus::Cancelled;
    } catch (const std::exception& failure) {
        // Tested before the error's own type, so an HttpRequestError that wraps a WebException
        // counts as a connection error.
        if (HasInnerWebException(failure)) {
            return NetworkResponseStatus::ConnectionError;
        }
        return dynamic_cast<const HttpRequestError*>(&failure) ? NetworkResponseStatus::RequestError
                                                               : NetworkResponseStatus::GeneralError;
    } catch (...) {
        return NetworkResponseStatus::GeneralError;
    }
}

}  // namespace PL
