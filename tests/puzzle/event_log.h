#pragma once

#include <string>
#include <utility>

#include "base/event.h"

namespace PL {

/// Notes the events that it watches, in the order in which they are raised.
class EventLog {
public:
    template <class... Args>
    void Watch(const Event<Args...>& event, std::string name) {
        connections += event.Connect([this, name = std::move(name)] { Note(name); });
    }

    void Note(const std::string& entry) { text += (text.empty() ? "" : " ") + entry; }

    /// What was noted since the last call, separated by spaces.
    std::string Take() { return std::exchange(text, {}); }

private:
    std::string text;
    Connections connections;
};

}  // namespace PL
