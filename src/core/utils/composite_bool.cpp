/*
 * Caches the logical AND of the child flags. A change of a child, or adding or releasing one,
 * leads to a recount, and listeners hear of it only when the combined value differs. Flags asked
 * for by target are also filed in a map, so that later requests share them.
 */
#include "core/utils/composite_bool.h"

#include <algorithm>
#include <utility>

namespace PL {

void ObservableBool::SetValue(bool newValue) {
    // Stored before the event, so listeners read the new value; setting the same value is silent.
    if (std::exchange(value, newValue) != newValue) {
        changed.Raise();
    }
}

CompositeBool::Dependency CompositeBool::GetDependency(bool initialValue) {
    auto flag = AddChild(initialValue);
    Recompute();
    return flag;
}

CompositeBool::Dependency CompositeBool::GetDependency(const void* target, bool initialValue) {
    if (const auto known = childrenByTarget.find(target); known != childrenByTarget.end()) {
        // The initial value is ignored here, as the flag keeps its current state.
        return known->second;
    }
    // Filed before anyone hears of the change, in case a listener asks for the same target.
    auto flag = childrenByTarget[target] = AddChild(initialValue);
    Recompute();
    return flag;
}

void CompositeBool::Release(const void* target) {
    // Leaves the map before the recount, so a listener that asks for this target again gets a new
    // flag.
    if (const auto entry = childrenByTarget.extract(target)) {
        Release(entry.mapped());
    }
}

void CompositeBool::Release(const Dependency& dependency) {
    std::erase_if(children, [&](const Child& child) { return child.flag == dependency; });
    Recompute();
}

// Doesn't recount, so that the caller can file the flag first. The connection captures this
// object, which therefore must not be copied.
CompositeBool::Dependency CompositeBool::AddChild(bool initialValue) {
    auto flag = std::make_shared<ObservableBool>(initialValue);
    children.push_back({flag, flag->changed.Connect([this] { Recompute(); })});
    return flag;
}

void CompositeBool::Recompute() {
    const auto isTrue = [](const Child& child) { return child.flag->Value(); };
    // An empty list would count as all true, hence the separate default. True and false give
    // false; releasing the false one gives true.
    const bool newValue = children.empty() ? defaultValue : std::all_of(children.begin(), children.end(), isTrue);
    if (std::exchange(value, newValue) != newValue) {
        changed.Raise();
    }
}

}  // namespace PL
