#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "base/event.h"

namespace PL {

/// A callback that one caller hands to another to be answered, under the rule of an event's handler: what it throws
/// goes to the installed `ErrorSink`, so that the code that answered goes on with whatever follows the answer. Without
/// a sink, as in a test that calls it directly, the error leaves through the call. Answering an empty reply does
/// nothing.
template <class... Args>
class Reply {
public:
    using Handler = std::function<void(Args...)>;

    Reply() = default;
    Reply(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): as a `std::function` is emptied.

    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Reply> && std::is_invocable_v<F&, Args...>)
    Reply(F handler) : handler(std::move(handler)) {}  // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return static_cast<bool>(handler); }

    void operator()(Args... args) const {
        if (!handler) {
            return;
        }
        std::exception_ptr unreported;
        try {
            handler(args...);
        } catch (...) {
            Detail::ReportHandlerError(std::current_exception(), unreported);
        }
        if (unreported) {
            std::rethrow_exception(unreported);
        }
    }

private:
    Handler handler;
};

}  // namespace PL
