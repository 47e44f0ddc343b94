#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace PL {

class IExitableState {
public:
    virtual ~IExitableState() = default;

    virtual void Exit() {}
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class Payload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(Payload payload) = 0;
};

/// Owns the application's top-level states, one of each type, and switches between them. The states decide when to
/// move on, and may do so from inside their `Enter`.
class GameStateMachine {
public:
    /// Makes `State(*this, args...)`.
    template <class State, class... Args>
    void CreateState(Args&&... args) {
        states[typeid(State)] = std::make_unique<State>(*this, std::forward<Args>(args)...);
    }

    template <class State, class... Payload>
    void Enter(Payload... payload) {
        if (activeState) {
            activeState->Exit();
        }
        State& state = GetState<State>();
        activeState = &state;
        state.Enter(std::move(payload)...);
    }

    /// Throws std::out_of_range for a state that was not created.
    template <class State>
    State& GetState() const {
        return static_cast<State&>(*states.at(typeid(State)));
    }

    template <class State>
    bool IsIn() const {
        return dynamic_cast<State*>(activeState) != nullptr;
    }

private:
    std::map<std::type_index, std::unique_ptr<IExitableState>> states;
    IExitableState* activeState = nullptr;
};

}  // namespace PL
