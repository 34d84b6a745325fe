// A spinner that blocks all input while a prop is prepared. Main thread only.
#pragma once

#include "Engine/UI/Image.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

class PropLoading final : public Component {
public:
    // Ignored while showing.
    void Show();
    void Hide();
    bool Showing() const { return _showing; }

    void Read(Field fields) override;

    Ref<GameObject> content;
    Ref<Image> mask;
    // What turns: by `angle` degrees every `duration` seconds.
    Ref<RectTransform> rectTransform;
    int angle = 30;
    float duration = 0.05f;

private:
    Task<> Spin(CancellationToken hidden);

    CancellationSource _spin;
    bool _showing = false;
};

}  // namespace Quillmere::Scripts::UI
