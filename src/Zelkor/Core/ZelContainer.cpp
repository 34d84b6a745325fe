#include "Zelkor/Core/ZelContainer.h"

#include <stdexcept>
#include <string>

namespace Zelkor::Core {

std::shared_ptr<void> ZelContainer::Resolve(std::type_index type) {
    const auto found = _instances.find(type);
    return found == _instances.end() ? nullptr : found->second;
}

void ZelContainer::Add(std::type_index type, std::shared_ptr<void> instance) {
    if (!_instances.try_emplace(type, std::move(instance)).second) {
        throw std::invalid_argument(std::string("The container already holds a ") + type.name());
    }
}

}  // namespace Zelkor::Core
