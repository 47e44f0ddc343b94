#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/event.h"

namespace PL {

/// The hidden service menu, which a companion application unlocks through a deep link.
class IServiceMenu {
public:
    virtual ~IServiceMenu() = default;

    /// Raised whenever the enabled state is set, changed or not.
    Event<> serviceMenuUpdated;

    virtual bool IsMenuEnabled() const = 0;
    /// False for a link that is not the menu's.
    virtual bool Handle(std::string_view url) = 0;
};

/// The section titles of the panel.
namespace ServiceMenuCategories {

inline constexpr std::string_view utilities = "Utilities";
inline constexpr std::string_view postProcessing = "Post Processing";
inline constexpr std::string_view levels = "Levels";
inline constexpr std::string_view gameplay = "Gameplay";
inline constexpr std::string_view ads = "Ads";
inline constexpr std::string_view userConfiguration = "User Configuration";
inline constexpr std::string_view dailyGoals = "Daily Goal Type";
inline constexpr std::string_view dailyGame = "Daily Game Type";
inline constexpr std::string_view localization = "Localization";

}  // namespace ServiceMenuCategories

/// A value that the panel shows, and lets the tester change while it has a setter.
template <class T>
struct DebugValue {
    std::function<T()> get;
    /// Empty for a read-only row.
    std::function<void(T)> set;
    /// Why a value is refused, or empty for one that `set` takes. The panel shows the reason in the row instead of
    /// setting it.
    std::function<std::string(const T&)> refusal;
};

/// A value picked from named cases, by position.
struct DebugChoice {
    std::vector<std::string> names;
    std::function<int()> get;
    std::function<void(int)> set;
};

/// Nothing for a button, whose `action` runs when it is pressed.
using DebugOptionValue =
    std::variant<std::monostate, DebugValue<bool>, DebugValue<int>, DebugValue<std::string>, DebugChoice>;

/// A row of the service menu's panel.
struct DebugOption {
    std::string name;
    std::function<void()> action;
    std::string category;
    int sortPriority = 0;
    DebugOptionValue value;
    /// A line under the name, for what the tester should know before using it.
    std::string note;
};

/// The panel on which features offer their tools once the service menu is enabled. Options may be added before it is
/// initialised, and then wait for it.
class IDebugOptionsPanel {
public:
    virtual ~IDebugOptionsPanel() = default;

    virtual void AddOption(DebugOption option) = 0;
    /// A line of the panel's facts about the application, under `section`.
    virtual void AddInfo(std::string section, std::string name, std::string text) = 0;
    virtual bool IsInitialized() const = 0;

    /// Carries whether the panel is now on screen.
    Event<bool> visibilityChanged;
};

/// One feature's rows of the panel, in the order in which they show.
class IServiceMenuOptionsProvider {
public:
    virtual ~IServiceMenuOptionsProvider() = default;

    virtual std::vector<DebugOption> GetOptions() = 0;
};

/// A debug option of each kind, as the providers write them.
DebugOption DebugAction(std::string category, std::string name, std::function<void()> action);
DebugOption DebugToggle(std::string category, std::string name, std::function<bool()> get,
                        std::function<void(bool)> set = {});
DebugOption DebugNumber(std::string category, std::string name, std::function<int()> get,
                        std::function<void(int)> set = {});
DebugOption DebugText(std::string category, std::string name, std::function<std::string()> get,
                      std::function<void(std::string)> set = {});
DebugOption DebugEnum(std::string category, std::string name, DebugChoice choice);

}  // namespace PL
