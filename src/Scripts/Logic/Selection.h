// What the player has tapped. Main thread only.
#pragma once

#include "Engine/Core/Object.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic {

// T has `bool Activate(bool immediate)` and `bool Cancel(bool immediate)`, which are false when it refuses.
template <class T>
class Selection {
public:
    explicit Selection(T& selectable) : _selectable(selectable) {}

    T& Target() const { return *_selectable; }
    bool Activate(bool immediate) const { return _selectable->Activate(immediate); }
    bool Cancel(bool immediate) const { return _selectable->Cancel(immediate); }
    bool IsSame(const Selection& other) const { return _selectable == other._selectable; }

private:
    Ref<T> _selectable;
};

}  // namespace Quillmere::Scripts::Logic
