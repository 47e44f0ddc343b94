#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/event.h"

namespace PL {

/// A flag that tells when it changes.
class ObservableBool {
public:
    explicit ObservableBool(bool value = false) : value(value) {}

    bool Value() const { return value; }
    void SetValue(bool newValue);
    explicit operator bool() const { return value; }

    Event<> changed;

private:
    bool value;
};

/// A flag that is true when all of its dependencies are, and has a default while there are none.
class CompositeBool {
public:
    using Dependency = std::shared_ptr<ObservableBool>;

    explicit CompositeBool(bool defaultValue) : defaultValue(defaultValue), value(defaultValue) {}
    CompositeBool(const CompositeBool&) = delete;
    CompositeBool& operator=(const CompositeBool&) = delete;

    bool Value() const { return value; }
    explicit operator bool() const { return value; }

    Dependency GetDependency(bool initialValue);
    /// The same target gets the same dependency until it is released, which it must be before it dies: another object
    /// may come to have its address.
    Dependency GetDependency(const void* target, bool initialValue);
    void Release(const void* target);
    void Release(const Dependency& dependency);

    Event<> changed;

private:
    struct Child {
        Dependency flag;
        Connection connection;
    };

    Dependency AddChild(bool initialValue);
    void Recompute();

    bool defaultValue;
    bool value;
    std::vector<Child> children;
    std::map<const void*, Dependency> childrenByTarget;
};

}  // namespace PL
