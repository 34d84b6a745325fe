#include "Engine/UI/PointerTrigger.h"

namespace Engine {

void PointerTrigger::Read(Field fields) {
    const auto bind = [&](std::string_view key, Event<>& event) {
        for (Action& handler : fields.Get<std::vector<Action>>(key, {})) event += std::move(handler);
    };
    bind("onEnter", OnEnter);
    bind("onDown", OnDown);
    bind("onClick", OnClick);
}

}  // namespace Engine
