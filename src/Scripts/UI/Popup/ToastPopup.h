// A short message that rises in, stays and rises out. Main thread only.
#pragma once

#include <string>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

// Its object carries a CanvasGroup.
class ToastPopup final : public Component {
public:
    // Cuts off the toast that is showing.
    Task<> ShowToast(std::string content);
    void HideToast();

    void Read(Field fields) override;

    Ref<RectTransform> container;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> toast;

private:
    int _shown = 0;
};

}  // namespace Quillmere::Scripts::UI
