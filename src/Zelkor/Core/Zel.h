// The door to the service framework: everything it offers is asked for by type. Threads as for ZelContainer.
#pragma once

#include <memory>
#include <stdexcept>

#include "Zelkor/Core/Log/Logger.h"
#include "Zelkor/Core/TypeName.h"
#include "Zelkor/Core/ZelContainer.h"

namespace Zelkor::Core::Zel {

Core::ZelContainer& ZelContainer();

// Whether this is an internal build: its identifier ends in "inner".
bool IsInnerDebug();

// The core's logger, with the mask that the core's settings have now.
Core::Log::AreaLogger Logger();
void Log(std::string_view log, Core::Log::LogLevel level);

// The module published under the interface T, or the extension of class T. Null when there is none.
template <class T>
std::shared_ptr<T> Resolve() {
    return ZelContainer().Resolve<T>();
}

// Like Resolve, but throws when there is none.
template <class T>
T& Require() {
    if (const auto found = Resolve<T>()) return *found;
    throw std::runtime_error("The container holds no " + FullName(typeid(T)) + ".");
}

// The settings asset of class T, or null.
template <class T>
std::shared_ptr<const T> ResolveSetting() {
    return Resolve<T>();
}

}  // namespace Zelkor::Core::Zel
