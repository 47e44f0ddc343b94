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
/// The query of a link, "?" and fragment left out. Values are decoded, names are not. Empty pieces are dropped before
/// a name is taken, so "=c" names "c"; "a=b=c" has no value. Of two pieces with one name the later wins.
std::map<std::string, std::string> ParseQuery(std::string_view query);
/// `ParseQuery` of the link's query.
std::map<std::string, std::string> ParseQueryString(std::string_view uri);

}  // namespace PL
