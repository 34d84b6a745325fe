/*
 * Gives a nut colour its particle colour and its Chinese name from one table, so both lookups know
 * the same colours and differ only in how they answer for an unknown one.
 */
#include "Scripts/Data/Models/Entities/NutColorExtension.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmere::Scripts::Data::Models::Entities::NutColorExtension {
namespace {

using enum NutColor;

struct Look {
    NutColor color;
    std::uint32_t rgb;
    std::string_view name;
};

constexpr Look Looks[] = {
    {Red, 0xFA6251, "红色"},         {Blue, 0x3C81EE, "蓝色"},      {Yellow, 0xFFCD66, "黄色"},
    {DarkGreen, 0x1ED970, "深绿色"}, {Purple, 0x8944D6, "紫色"},    {LightBlue, 0x45CFE9, "浅蓝色"},
    {Orange, 0xFF884C, "橘色"},      {RoseRed, 0xDB3BA9, "玫红色"}, {LightPurple, 0xBEA1EE, "浅紫色"},
    {Brown, 0xE97D45, "棕色"},       {Rose, 0xDB7CA7, "粉红色"},    {LightGreen, 0xAFEC61, "浅绿色"},
    {Hide, 0x3E4042, "灰色"},
};

// Searches by colour rather than by position, so the rows may stand in another order than the
// enum.
const Look* FindLook(NutColor color) {
    const auto look = std::ranges::find(Looks, color, &Look::color);
    return look == std::end(Looks) ? nullptr : look;
}

}  // namespace

Engine::Color ToRGB(NutColor color) {
    const Look* look = FindLook(color);
    if (!look) throw std::out_of_range("No display colour for " + Engine::EnumName(color));
    return Engine::Color::Hex(look->rgb);
}

std::string_view ColorToLoadStr(NutColor color) {
    const Look* look = FindLook(color);
    return look ? look->name : "";
}

std::span<const NutColor> GetSupportedColor() {
    // Static, so that the returned span outlives the call. The list isn't derived from Looks: a
    // new colour has to be added to both.
    static constexpr NutColor colors[] = {Red,        Blue,        Yellow, DarkGreen, Rose,   LightBlue, Purple,
                                          LightGreen, LightPurple, Brown,  RoseRed,   Orange, Hide};
    return colors;
}

}  // namespace Quillmere::Scripts::Data::Models::Entities::NutColorExtension
