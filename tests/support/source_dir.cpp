/*
 * Returns the `SOURCE_DIR` macro, which the build must define as a string.
 */
#include "support/source_dir.h"

namespace PL {

std::string SourceDir() {
    return SOURCE_DIR;
}

}  // namespace PL
