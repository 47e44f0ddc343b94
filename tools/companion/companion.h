#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace PL {

/// A link or a settings file that the companion can't answer with.
struct CompanionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The secret from a settings file shaped as the game's, whose member "service_menu" holds it; the shipped one when
/// the file is absent. Throws CompanionError.
std::string LoadSecret(const std::string& settingsFile);

/// The companion's side of the handshake: for the game's subscribe link, the link that answers it. Throws
/// CompanionError for a link that is not a well-formed request, so that nothing is opened for it.
std::string AnswerSubscribeLink(std::string_view link, const std::string& secret);

/// The settings file that the companion reads when none is given.
std::string DefaultCompanionSettings();

}  // namespace PL
