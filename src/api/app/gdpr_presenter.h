#pragma once

#include "base/task.h"

namespace PL {

/// The step that may ask the player about the processing of personal data before the first banner is shown.
class IGdprPresenter {
public:
    virtual ~IGdprPresenter() = default;

    virtual Task<> Process() = 0;
};

}  // namespace PL
