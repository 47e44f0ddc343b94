#pragma once

#include <map>
#include <string>
#include <string_view>

#include "remote/backend/parameters.h"

namespace PL {

/// Form encoding as the back end expects it: letters, digits and !()*-._ stay, a space becomes "+", and every other
/// byte, "~" included, is escaped.
std::string FormEncode(std::string_view text);
/// A "%" that starts no escape stays as it is.
std::string FormDecode(std::string_view text);

std::string ToQueryString(const MultiValueMap& parameters);
/// Values are decoded, names are not. Of two pieces with one name the later wins.
std::map<std::string, std::string> ParseQueryString(std::string_view uri);

}  // namespace PL
