// Bends the label on its object into an arch whose top is the object's origin. Main thread only.
#pragma once

#include "Engine/UI/Label.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Utilities {

class TextOnACircleCurve final : public Component {
public:
    void Read(Field fields) override;

    // In the label's own units.
    float radius = 50;

private:
    void Awake() override { _label = Owner().Require<Label>(); }
    void OnEnable() override { _forceUpdate = true; }
    // Late, so that a text set during the frame is never drawn straight.
    void LateUpdate() override;

    void Bend(TextLayout& layout) const;

    Ref<Label> _label;
    int _bentRevision = 0;
    bool _forceUpdate = true;
};

}  // namespace Quillmere::Scripts::Utilities
