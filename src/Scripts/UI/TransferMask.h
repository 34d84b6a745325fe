// Covers the screen while a scene or a level changes. Main thread only.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

// Its object's animator has the triggers "In" and "Out", and its two clips call the handlers named like the four
// methods below at their starts and ends. Put it under a PersistenceGroup: one scene covers, the next uncovers.
class TransferMask final : public Component {
public:
    // The one made last. Throws MissingReference when it is gone.
    static TransferMask& Instance();

    void TransferIn();
    void TransferOut();

    void TransferInStart();
    void TransferInEnd();
    void TransferOutStart();
    // Also drops what was asked for during the uncovering.
    void TransferOutEnd();

    void Expose(Bindings& bindings) override;

    Event<> OnTransferInStart;
    // The screen is covered.
    Event<> OnTransferInEnd;
    Event<> OnTransferOutStart;
    // The screen is clear.
    Event<> OnTransferOutEnd;

private:
    void Awake() override;

    Ref<Animator> _transferAnimator;
};

}  // namespace Quillmere::Scripts::UI
