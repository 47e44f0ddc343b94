#pragma once

#include <functional>
#include <string>

namespace PL {

class IPrefsPersistence;

/// An action that runs once in the life of an installation. The preference key `id` marks it as done.
class OneTimeInvoker {
public:
    OneTimeInvoker(IPrefsPersistence& persistence, std::string id, std::function<void()> method = {});

    const std::string& Id() const { return id; }
    bool IsInvoked() const;
    bool IsMethodInvokedInCurrentSession() const { return isMethodInvokedInCurrentSession; }

    void MarkInvoked();
    /// An action that throws leaves no mark.
    void Invoke();

private:
    IPrefsPersistence& persistence;
    std::string id;
    std::function<void()> method;
    bool isMethodInvokedInCurrentSession = false;
};

}  // namespace PL
