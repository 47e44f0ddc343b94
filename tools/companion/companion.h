#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace PL {

/// A link or a settings file that the companion can't answer with.
struct CompanionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The secret of a settings file shaped as the game's, merged over the shipped settings as the game's file is: the
/// shipped secret unless the file's member "service_menu" names one. Throws CompanionError, naming the file and the
/// member but never the secret.
std::string LoadSecret(const std::string& settingsFile);

/// The companion's side of the handshake: for the game's subscribe link, the link that answers it. Throws
/// CompanionError for a link that is not a well-formed request, so that nothing is opened for it.
std::string AnswerSubscribeLink(std::string_view link, const std::string& secret);

/// The settings file that the companion reads when none is given.
std::string DefaultCompanionSettings();

}  // namespace PL
