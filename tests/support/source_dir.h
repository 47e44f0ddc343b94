#pragma once

#include <string>

namespace PL {

/// The root of the checkout, for the tests that read what is not shipped: scripts, solutions and fixtures.
std::string SourceDir();

}  // namespace PL
