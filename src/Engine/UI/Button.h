// Main thread only.
//
//     "Button": {"onClick": ["/:Close"]}
#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

class Button final : public Control {
public:
    // Raised after the authored handlers, which clearing it leaves in place.
    Event<> OnClick;

    void Read(Field fields) override;

private:
    void Activate() override;

    std::vector<Action> _authored;
};

}  // namespace Engine
