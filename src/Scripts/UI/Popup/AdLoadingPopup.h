// The cover that is shown around a full-screen advertisement. Main thread only.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

// Its waits are in real time, so they also pass under an advertisement. Every callback runs, even when the cover has
// been destroyed with its scene by then.
class AdLoadingPopup final : public Component {
public:
    // `callback` runs after 1.1 s.
    Task<> Show(Action callback = {});
    // `callback` runs after 10 ms. A Show that is still waiting no longer counts as showing.
    Task<> Hide(Action callback = {});
    // Fully up.
    bool Showing() const { return _showing; }

    void Read(Field fields) override;

    Ref<Animator> animator;
    Ref<GameObject> content;
    Ref<GameObject> description;
    // Optional: a backdrop that stays up until the hide's callback runs.
    Ref<GameObject> cover;

private:
    bool _showing = false;
    int _hides = 0;
    int _shows = 0;
};

}  // namespace Quillmere::Scripts::UI
