#include "base/event.h"

#include <algorithm>

namespace PL {

namespace {

// Set only for the length of a call that installed it, so it holds nothing between two games.
thread_local ErrorSink* installedSink = nullptr;

}  // namespace

namespace Detail {

void SlotList::Add(std::shared_ptr<Slot> slot) {
    Sweep();
    slots.push_back(std::move(slot));
}

void SlotList::DisconnectAll() {
    for (const auto& slot : slots) {
        slot->connected = false;
    }
}

void SlotList::Sweep() {
    const auto isConnected = [](const auto& slot) { return slot->connected; };
    if (raiseDepth > 0 || std::ranges::all_of(slots, isConnected)) {
        return;
    }
    // What a handler captured may touch this list as it dies, so the list is made whole first.
    const auto previous = slots;
    std::erase_if(slots, std::not_fn(isConnected));
}

bool SlotList::AnyConnected() const {
    return std::ranges::any_of(slots, [](const auto& slot) { return slot->connected; });
}

RaiseGuard::RaiseGuard(std::shared_ptr<SlotList> list) : list(std::move(list)) {
    ++this->list->raiseDepth;
}

RaiseGuard::~RaiseGuard() {
    --list->raiseDepth;
    list->Sweep();
}

void ReportHandlerError(std::exception_ptr error, std::exception_ptr& unreported) noexcept {
    if (installedSink) {
        installedSink->Report(error);
    } else if (!unreported) {
        unreported = std::move(error);
    }
}

}  // namespace Detail

ErrorSinkScope::ErrorSinkScope(ErrorSink& sink) : previous(std::exchange(installedSink, &sink)) {}

ErrorSinkScope::~ErrorSinkScope() {
    installedSink = previous;
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        slot = std::move(other.slot);
    }
    return *this;
}

void Connection::Disconnect() {
    if (const auto live = std::exchange(slot, {}).lock()) {
        live->connected = false;
    }
}

bool Connection::IsConnected() const {
    const auto live = slot.lock();
    return live && live->connected;
}

void Connections::operator+=(Connection connection) {
    if (connections.size() == connections.capacity()) {
        std::erase_if(connections, [](const Connection& held) { return !held.IsConnected(); });
    }
    connections.push_back(std::move(connection));
}

}  // namespace PL
