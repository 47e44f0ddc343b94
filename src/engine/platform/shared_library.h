#pragma once

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace PL {

/// A library loaded when the game first needs it rather than at every start, for one that brings much with it and
/// serves only a path that most runs never take. It stays loaded for the rest of the run.
class SharedLibrary {
public:
    /// A function of the library, of whatever type it is assigned to.
    struct Symbol {
        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }

        void* address;
    };

    explicit SharedLibrary(const char* file) : name(file), library(dlopen(file, RTLD_LAZY)) {}

    /// Throws if the library or the function can't be found.
    Symbol Find(const char* function) const {
        void* address = library != nullptr ? dlsym(library, function) : nullptr;
        return address != nullptr ? Symbol{address} : throw std::runtime_error(name + " can't be loaded");
    }

private:
    std::string name;
    void* library;
};

}  // namespace PL
