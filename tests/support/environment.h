#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace PL {

/// Sets a variable for the test's life, for this process and what it starts.
struct Environment {
    Environment(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) {
            before = old;
        }
        setenv(name, value.c_str(), 1);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        if (before) {
            setenv(name, before->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    const char* name;
    std::optional<std::string> before;
};

}  // namespace PL
