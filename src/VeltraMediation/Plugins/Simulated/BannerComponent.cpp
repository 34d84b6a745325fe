/*
 * Draws a simulated banner as a randomly coloured rectangle, sized in canvas units and tied to the
 * top, centre or bottom of the screen. SetAdPosition reads the height that SetADSize has stored in
 * the rectangle, so a later change of size needs a new call to place it.
 */
#include "VeltraMediation/Plugins/Simulated/BannerComponent.h"

#include "Engine/Core/Random.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace VeltraMediation::Core {
namespace {

using namespace Engine;

// Wider than any screen.
constexpr int AdaptiveWidthDp = 1080;

float ToCanvas(int dp) {
    return Utils::Dp2CanvasDimension(static_cast<float>(dp), OrbelleMediation::Instance().IsPadDevice());
}

// The height in the screen that the banner is tied to, from 0 at the bottom to 1.
float AnchorOf(ADPosition position) {
    switch (position) {
        case ADPosition::Top:
            return 1;
        case ADPosition::Center:
            return 0.5f;
        case ADPosition::Bottom:
            return 0;
    }
    throw std::out_of_range("position");
}

float GetAdVerticalMargins(const ADSize& size, ADPosition position) {
    // Positive is up. Top uses only the top margin, Bottom only the bottom one, and Center the
    // difference: top 10 and bottom 30 give ToCanvas(30) - ToCanvas(10).
    const auto [top, bottom] = PluginManagerHelper::GetVerticalMargins(size);
    return (position == ADPosition::Top ? 0 : ToCanvas(bottom)) - (position == ADPosition::Bottom ? 0 : ToCanvas(top));
}

}  // namespace

// The colour tells one fill from the next.
void BannerComponent::Awake() {
    const Color colors[] = {
        {1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1}};
    Owner().Require<Image>().color = colors[Random::Range(0, static_cast<int>(std::size(colors)))];
}

void BannerComponent::SetADSize(const ADSize& size) {
    // Adaptive changes only the width; the height stays that of the size.
    const bool adaptive = Utils::BannerOrLeaderBoard(size) && OrbelleMediation::AdaptiveBanner();
    RectTransform::Of(Owner()).SetSizeDelta({ToCanvas(adaptive ? AdaptiveWidthDp : size.Width), ToCanvas(size.Height)});
}

void BannerComponent::SetAdPosition(const ADSize& size, ADPosition position) {
    const float anchor = AnchorOf(position);
    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetAnchors({{0.5f, anchor}, {0.5f, anchor}});
    // Subtracting the anchor's share of the height keeps the banner on screen: at height 100 it is
    // lowered by 100 at the top, 50 at the centre and 0 at the bottom.
    rect.SetAnchoredPosition({0, GetAdVerticalMargins(size, position) - anchor * rect.SizeDelta().y});
}

}  // namespace VeltraMediation::Core
