#pragma once

#include "base/task.h"

namespace PL {

/// A service that the start-up has to wait for.
class IServiceInitialize {
public:
    virtual ~IServiceInitialize() = default;

    virtual Task<> Initialize() = 0;
};

}  // namespace PL
