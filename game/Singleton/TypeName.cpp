/*
 * Turns a type_info into readable text: Short takes the demangled name from Full and cuts away the
 * enclosing scopes.
 */
#include "game/Singleton/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string TypeName::Full(const std::type_info& type) {
    int status = 0;
    // The demangler hands over a malloc'ed buffer, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName::Short(const std::type_info& type) {
    std::string full = Full(type);
    // The last "::" outside template arguments starts the short name.
    size_t start = 0;
    // In "game::Box<game::Item>" the "::" inside the brackets has depth 1 and is skipped, so start
    // stays 6 and "Box<game::Item>" is returned.
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace game
