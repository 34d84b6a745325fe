/*
 * Carries a world point onto a UI canvas by way of the screen, and works out segment shares and
 * averages for lists of points.
 */
#include "Scripts/Util/TransformUtil.h"

#include <numeric>

#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Util::TransformUtil {

Vec3 WorldPos2UIWorldPos(Vec3 worldPos, const Canvas& uiCanvas) {
    const Vec3 screen = ScreenController::ActiveMainCamera()->WorldToScreen(worldPos);
    const float distance = uiCanvas.PlaneDistance();
    if (LogUtils::IsEnabled()) {
        LogUtils::AdaptionLog(fmt::format("canvas {} distance is {}", uiCanvas.Owner().name, distance));
    }
    // The depth from the main camera means nothing to the UI camera, so the canvas's plane
    // distance takes its place.
    return ScreenController::ActiveUICamera()->ScreenToWorld({screen.x, screen.y, distance});
}

// Gives one share fewer than there are points: points at 0, 1 and 4 on a line give 0.25 and 0.75.
// Fewer than two points give an empty list.
std::vector<float> CalculateRatio(std::span<const Vec3> paths) {
    std::vector<float> shares;
    for (std::size_t i = 1; i < paths.size(); ++i) shares.push_back(glm::distance(paths[i - 1], paths[i]));
    const float total = std::accumulate(shares.begin(), shares.end(), 0.f);
    for (float& share : shares) share = total > 0 ? share / total : 1.f / shares.size();
    return shares;
}

Vec3 GetAveragePosition(std::span<const Vec3> positions) {
    if (positions.empty()) return Vec3(0);
    return std::accumulate(positions.begin(), positions.end(), Vec3(0)) / static_cast<float>(positions.size());
}

}  // namespace Quillmere::Scripts::Util::TransformUtil
