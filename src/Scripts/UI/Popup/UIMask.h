#pragma once

#include "Engine/UI/Image.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

// Names the image that dims what lies behind a view.
class UIMask final : public Component {
public:
    void Read(Field fields) override { fields.Require("mask", mask); }

    Ref<Image> mask;
};

}  // namespace Quillmere::Scripts::UI
