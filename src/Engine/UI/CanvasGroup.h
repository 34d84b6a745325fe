// Opacity and input switches for an object and everything below it. Groups nest. Main thread only.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class CanvasGroup final : public Component {
public:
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
