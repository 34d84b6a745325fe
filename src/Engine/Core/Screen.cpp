#include "Engine/Core/Screen.h"

#include "Engine/Core/Log.h"

namespace Engine::Screen {
namespace {
Metrics current;
}

const Metrics& Get() {
    return current;
}

Event<>& OnChanged() {
    static auto& event = *new Event<>;
    return event;
}

void Set(const Metrics& metrics) {
    if (std::exchange(current, metrics) != metrics) LogExceptions(OnChanged());
}

}  // namespace Engine::Screen
