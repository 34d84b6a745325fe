/*
 * Combines the enabled groups on an object and its ancestors. Alphas multiply, so 0.5 inside 0.5
 * gives 0.25, while a single group with an input switch off turns it off for everything below,
 * whatever the inner groups say.
 */
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

CanvasGroup::Effect CanvasGroup::On(const GameObject& object) {
    Effect effect;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
    }
    return effect;
}

void CanvasGroup::Read(Field fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Expose(Bindings& bindings) {
    bindings.Property("alpha", alpha);
    bindings.Property("interactable", interactable);
    bindings.Property("blocksRaycasts", blocksRaycasts);
}

}  // namespace Engine
