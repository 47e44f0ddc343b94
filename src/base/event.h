#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace PL {

namespace Detail {

/// One registered callback. Whoever calls it checks `connected` first.
struct Slot {
    virtual ~Slot() = default;
    bool connected = true;
};

/// The slots of one event, in subscription order. They stay put while a raise walks them.
struct SlotList {
    void Add(std::shared_ptr<Slot> slot);
    void DisconnectAll();
    void Sweep();
    bool AnyConnected() const;

    std::vector<std::shared_ptr<Slot>> slots;
    int raiseDepth = 0;
};

/// Keeps a slot list alive and unswept for the length of one raise, however that raise ends.
class RaiseGuard {
public:
    explicit RaiseGuard(std::shared_ptr<SlotList> list);
    RaiseGuard(const RaiseGuard&) = delete;
    RaiseGuard& operator=(const RaiseGuard&) = delete;
    ~RaiseGuard();

    const std::shared_ptr<SlotList> list;
};

/// Hands a handler's exception to the installed sink, or keeps the first one for the raise to throw.
void ReportHandlerError(std::exception_ptr error, std::exception_ptr& unreported) noexcept;

}  // namespace Detail

/// Takes the exceptions that event handlers throw, so that one failing handler keeps neither the others nor the code
/// that raised from going on.
class ErrorSink {
public:
    virtual void Report(const std::exception_ptr& error) noexcept = 0;

protected:
    ~ErrorSink() = default;
};

/// Makes a sink the one that raises on this thread report to, for as long as this object lives. Whoever runs a piece
/// of the game's work installs one around that piece alone, so a sink never outlives its game and two games in one
/// process never see each other's errors.
class [[nodiscard]] ErrorSinkScope {
public:
    explicit ErrorSinkScope(ErrorSink& sink);
    ErrorSinkScope(const ErrorSinkScope&) = delete;
    ErrorSinkScope& operator=(const ErrorSinkScope&) = delete;
    ~ErrorSinkScope();

private:
    ErrorSink* const previous;
};

/// A subscription or a timer, which ends when this object dies. It may outlive what it is connected to.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Detail::Slot> slot) : slot(std::move(slot)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    void Disconnect();
    bool IsConnected() const;

private:
    std::weak_ptr<Detail::Slot> slot;
};

/// Connections that end together.
class Connections {
public:
    void operator+=(Connection connection);
    void Clear() { connections.clear(); }

private:
    std::vector<Connection> connections;
};

/// A multicast event. Handlers run in subscription order; one added during a raise waits for the next, and one
/// removed is skipped. The event may die during its own raise, which removes the handlers not yet called. Every
/// handler is called even if one throws: each exception goes to the installed `ErrorSink`, and without one the first
/// leaves through `Raise` once all handlers have run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// The handler takes either all of the event's arguments or none.
    template <class F>
    Connection Connect(F handler) const {
        auto slot = std::make_shared<HandlerSlot>();
        if constexpr (std::is_invocable_v<F&, Args...>) {
            slot->handler = std::move(handler);
        } else {
            slot->handler = [call = std::move(handler)](Args...) mutable { call(); };
        }
        if (!list) {
            list = std::make_shared<Detail::SlotList>();
        }
        list->Add(slot);
        return Connection(slot);
    }

    void Raise(Args... args) {
        if (!list) {
            return;
        }
        std::exception_ptr unreported;
        {
            const Detail::RaiseGuard guard(list);
            for (size_t i = 0, count = guard.list->slots.size(); i < count; ++i) {
                auto& slot = static_cast<HandlerSlot&>(*guard.list->slots[i]);
                if (!slot.connected) {
                    continue;
                }
                try {
                    slot.handler(args...);
                } catch (...) {
                    Detail::ReportHandlerError(std::current_exception(), unreported);
                }
            }
        }
        if (unreported) {
            std::rethrow_exception(unreported);
        }
    }

    bool HasHandlers() const { return list && list->AnyConnected(); }

    void Clear() {
        if (list) {
            list->DisconnectAll();
        }
    }

private:
    struct HandlerSlot final : Detail::Slot {
        Handler handler;
    };

    mutable std::shared_ptr<Detail::SlotList> list;
};

}  // namespace PL
