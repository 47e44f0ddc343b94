#pragma once

#include <stdexcept>

namespace PL {

/// An operation that the object's state does not allow.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

/// An operation that an interface declares and this implementation does not offer.
struct NotImplementedError : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace PL
