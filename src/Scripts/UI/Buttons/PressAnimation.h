// The click sound and the quick dip in size that the small buttons share. Main thread only.
#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

// Every press runs on its own and ends in its own callback, 0.12 s later.
class PressAnimation : public Component {
protected:
    // Dips from the size that the object has at rest.
    Task<> Press();
    Task<> Press(Vec3 pressed, Vec3 rest);

private:
    Vec3 _rest{1};
    int _presses = 0;
};

}  // namespace Quillmere::Scripts::UI
