/*
 * Looks up and logs the display colour of a nut colour through two parallel lists, whose equal
 * length is checked on reading.
 */
#include "Scripts/Logic/GameMain/ColorSet.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic {

void ColorSet::Read(Field fields) {
    fields.Require("nutColors", nutColors);
    fields.Require("colors", colors);
    if (colors.size() != nutColors.size()) fields.Fail("expected a colour for each nut colour");
}

Color ColorSet::GetRGB(NutColor nutColor) const {
    // An unlisted colour gives the index nutColors.size(), which is past the end of colors too, so
    // at() throws.
    return colors.at(std::ranges::find(nutColors, nutColor) - nutColors.begin());
}

void ColorSet::LogColors() const {
    // Rounds to nearest: 0.5 becomes 127.5, then 128, printed as 80.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    for (const NutColor nutColor : nutColors) {
        const Color color = GetRGB(nutColor);
        LogUtils::ToolLog(
            fmt::format("{} - {:02X}{:02X}{:02X}", EnumName(nutColor), byte(color.r), byte(color.g), byte(color.b)));
    }
}

}  // namespace Quillmere::Scripts::Logic
