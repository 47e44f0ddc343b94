#include "core/persistence/one_time_invoker.h"

#include <utility>

#include "core/persistence/prefs_persistence.h"

namespace PL {

OneTimeInvoker::OneTimeInvoker(IPrefsPersistence& persistence, std::string id, std::function<void()> method)
    : persistence(persistence), id(std::move(id)), method(std::move(method)) {}

bool OneTimeInvoker::IsInvoked() const {
    return persistence.HasKey(id);
}

void OneTimeInvoker::MarkInvoked() {
    persistence.Save(id, 1);
}

void OneTimeInvoker::Invoke() {
    if (IsInvoked()) {
        return;
    }
    // A crash between the action's writes and the mark would otherwise run the action twice.
    const auto transaction = persistence.BeginTransaction();
    if (method) {
        method();
    }
    MarkInvoked();
    isMethodInvokedInCurrentSession = true;
}

}  // namespace PL
