// The price bubble over the item that can be built next. A tap pays for the item with a star that flies in from the
// counter. Main thread only.
#pragma once

#include "Engine/Core/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Prelude.h"
#include "Zelkor/Analysis/EventParameter.h"

namespace Quillmere::Scripts::UI {

// A flight takes one count of the home scene's lock, which the diorama gives back once the item stands.
class ItemStarPopup final : public Component {
public:
    void Init(int sceneID, int itemID, int starCount);

    void Read(Field fields) override { fields.Require("duration", duration); }

    // Seconds of the star's flight.
    float duration = 0;
    Ref<Engine::Button> Button;
    // A tap was accepted, and the star is about to fly.
    Event<> UnlockAction;

private:
    void Awake() override;
    void OnHomePlayClick() { _homePlayClick = true; }
    void OnClick();
    Task<> CollectStar();
    void Land(GameObject& star, int starsBefore);
    // Builds the item, takes the price and ends the flight.
    void Unlock(GameObject& star);
    Zelkor::Analysis::EventParameters ClickParameters() const;
    void SendClickResult(bool unlock) const;

    Ref<Label> _starAmount;
    int _sceneID = 0;
    int _itemID = 0;
    int _starCount = 0;
    bool _homePlayClick = false;
};

}  // namespace Quillmere::Scripts::UI
