// The door to the service framework: everything it offers is asked for by type. Threads as for ZelContainer.
#pragma once

#include <memory>

#include "Zelkor/Core/ZelContainer.h"

namespace Zelkor::Core::Zel {

Core::ZelContainer& ZelContainer();

// The module published under the interface T, or the extension of class T. Null when there is none.
template <class T>
std::shared_ptr<T> Resolve() {
    return ZelContainer().Resolve<T>();
}

// The settings asset of class T, or null.
template <class T>
std::shared_ptr<T> ResolveSetting() {
    return Resolve<T>();
}

}  // namespace Zelkor::Core::Zel
