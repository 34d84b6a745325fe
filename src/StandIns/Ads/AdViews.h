// The placeholder ads on the screen. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"

namespace StandIns {

// In density-independent pixels.
struct BannerSlot {
    enum class Position { Top = 0, Bottom = 1, Center = 6 };

    Engine::Vec2 size{320, 50};
    Position position = Position::Bottom;
    bool fullWidth = false;
    float topMargin = 0;
    float bottomMargin = 0;
};

// Screen pixels to one density-independent pixel.
float ScreenDensity();

// It outlives scenes, and follows the window's size.
Engine::GameObject& ShowBannerView(const BannerSlot& slot, const std::string& caption, std::function<void()> onTapped);

struct AdPage {
    std::string heading;
    std::string caption;
    // The name under which it pauses the game; without one the game runs on behind it.
    std::string cover;
    double closableAfter = 0;
    double rewardAfter = 0;
    // Empty for a page without a reward.
    std::function<void()> onReward;
    // Once the page is gone and the game has resumed.
    std::function<void()> onClosed;
};

// Fills the screen until the player closes it. Its seconds count only while it is seen.
void ShowAdPage(AdPage page);

}  // namespace StandIns
