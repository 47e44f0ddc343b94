/*
 * Builds panel rows by moving the caller's strings and callbacks into a `DebugOption`, where the
 * alternative held in `value` tells the kinds apart.
 */
#include "api/device/service_menu.h"

namespace PL {

DebugOption DebugAction(std::string category, std::string name, std::function<void()> action) {
    // `value` stays `std::monostate`, which marks a button. Designated initialisers must keep the
    // struct's order, so the name precedes the category.
    return {.name = std::move(name), .action = std::move(action), .category = std::move(category)};
}

DebugOption DebugToggle(std::string category, std::string name, std::function<bool()> get,
                        std::function<void(bool)> set) {
    return {.name = std::move(name),
            .category = std::move(category),
            .value = DebugValue<bool>{std::move(get), std::move(set)}};
}

DebugOption DebugNumber(std::string category, std::string name, std::function<int()> get,
                        std::function<void(int)> set) {
    // `refusal` stays empty, so no number is refused; a caller that needs limits sets it on the
    // returned option.
    return {.name = std::move(name),
            .category = std::move(category),
            .value = DebugValue<int>{std::move(get), std::move(set)}};
}

DebugOption DebugText(std::string category, std::string name, std::function<std::string()> get,
                      std::function<void(std::string)> set) {
    return {.name = std::move(name),
            .category = std::move(category),
            .value = DebugValue<std::string>{std::move(get), std::move(set)}};
}

// The names and both callbacks arrive bundled in `choice`, which has no `refusal`.
DebugOption DebugEnum(std::string category, std::string name, DebugChoice choice) {
    return {.name = std::move(name), .category = std::move(category), .value = std::move(choice)};
}

}  // namespace PL
