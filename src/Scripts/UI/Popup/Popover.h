// A guide's speech bubble. Main thread only.
#pragma once

#include <string>

#include "Engine/UI/Label.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

class Popover final : public Component {
public:
    void UpdateText(std::string content) { text->text = std::move(content); }

    void Read(Field fields) override {
        fields.Blame([&] { text = Owner().Child("text").Require<Label>(); });
    }

    Ref<Label> text;
};

}  // namespace Quillmere::Scripts::UI
