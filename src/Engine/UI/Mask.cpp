#include "Engine/UI/Mask.h"

#include "Engine/UI/Canvas.h"

namespace Engine {

void Unmask::FitTo(const RectTransform& target) {
    const GameObject* parent = Owner().Parent();
    if (!parent) return;
    const Rect shown = ScreenRect(target);
    const auto min = ScreenToLocal(*parent, shown.min), max = ScreenToLocal(*parent, shown.max);
    if (!min || !max) return;

    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetSize(*max - *min);
    GetTransform().localScale = Vec3(1);
    GetTransform().localPosition = Vec3(*min + rect.Size() * rect.Pivot(), 0);
}

void Unmask::Arrange() {
    if (fitTarget) FitTo(*fitTarget);
}

void Unmask::Read(Field fields) {
    fields("fitTarget", fitTarget);
}

void UnmaskRaycastFilter::Read(Field fields) {
    fields.Require("unmask", unmask);
}

}  // namespace Engine
