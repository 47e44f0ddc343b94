/*
 * Makes a folder with `mkdtemp`, which writes the unique name over the `X`s of `path` in place, so
 * `path` names the real folder afterwards.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace PL {

/// A fresh folder that is removed with all it holds.
struct TempFolder {
    TempFolder() {
        if (!mkdtemp(path.data())) {
            throw std::runtime_error("can't make " + path);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Takes the error instead of letting it throw, since an exception leaving a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path = std::filesystem::temp_directory_path() / "ringlet-test-XXXXXX";
};

}  // namespace PL
