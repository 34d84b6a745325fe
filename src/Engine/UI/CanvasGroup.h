// Opacity and input switches for an object and everything below it. Groups nest. Main thread only.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class CanvasGroup final : public Component {
public:
    // What all the groups at and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect On(const GameObject& object);

    // Does not affect input.
    float alpha = 1;
    // While off, controls ignore the pointer, but still cover what is behind them.
    bool interactable = true;
    // While off, the pointer passes through.
    bool blocksRaycasts = true;

    void Read(Field fields) override;
    // "alpha", "interactable" and "blocksRaycasts".
    void Expose(Bindings& bindings) override;
};

}  // namespace Engine
