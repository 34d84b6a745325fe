// The price bubble over the item that can be built next. Main thread only.
#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

class ItemStarPopup final : public Component {
public:
    void Init(int sceneID, int itemID, int starCount);

    Ref<Engine::Button> Button;
    // A tap was accepted, and the star is about to fly.
    Event<> UnlockAction;
};

}  // namespace Quillmere::Scripts::UI
