#include "Zelkor/Core/Zel.h"

namespace Zelkor::Core::Zel {

Core::ZelContainer& ZelContainer() {
    static auto& container = *new Core::ZelContainer;
    return container;
}

}  // namespace Zelkor::Core::Zel
