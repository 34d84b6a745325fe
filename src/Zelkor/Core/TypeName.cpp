/*
 * Turns a type's mangled name into a dotted one, or keeps it mangled when demangling fails.
 */
#include "Zelkor/Core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "Engine/Core/Strings.h"

namespace Zelkor::Core {

std::string FullName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return Engine::Strings::Replace(name ? name.get() : type.name(), "::", ".");
}

std::string ShortName(std::type_index type) {
    const std::string name = FullName(type);
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Zelkor::Core
