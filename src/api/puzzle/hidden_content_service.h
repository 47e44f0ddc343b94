#pragma once

#include "base/event.h"

namespace PL {

/// The testers' switch for looking under the hidden rings of question columns. It changes only how they are drawn.
class HiddenContentService {
public:
    /// Carries the new `IsHidden`.
    Event<bool> visibilityChanged;
    Event<> showAll;

    bool IsHidden() const { return isHidden; }

    void SetVisibility(bool hidden) {
        isHidden = hidden;
        visibilityChanged.Raise(hidden);
    }

    void ShowBalls() { showAll.Raise(); }

private:
    bool isHidden = true;
};

}  // namespace PL
