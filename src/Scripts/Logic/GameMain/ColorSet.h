// An authored display colour for each nut colour. Main thread only.
#pragma once

#include <vector>

#include "Engine/Assets/Field.h"
#include "Scripts/Data/Models/NutColor.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic {

struct ColorSet {
    void Read(Field fields);

    // Throws out_of_range for a colour that is not listed.
    Color GetRGB(NutColor nutColor) const;
    void LogColors() const;

    // In step with each other.
    std::vector<NutColor> nutColors;
    std::vector<Color> colors;
};

}  // namespace Quillmere::Scripts::Logic
