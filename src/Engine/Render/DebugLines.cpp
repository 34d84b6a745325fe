/*
 * Keeps a list of coloured segments that Line and Box add to and Draw hands to a batch. The first
 * use of the list also connects its expiry to the frame loop's layout phase. Draw itself removes
 * nothing.
 */
#include "Engine/Render/DebugLines.h"

#include <vector>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/QuadBatch.h"

namespace Engine::DebugLines {
namespace {

constexpr float LinePixels = 2;

struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
    double until;
    std::int64_t frame;
};

struct State {
    void Expire() {
        std::erase_if(segments, [](const Segment& segment) {
            // Both must hold: a line for 0 seconds added in frame 7 has its time up at once, but
            // stays until the layout of frame 8.
            return segment.frame < Time::FrameCount() && segment.until <= Time::Now();
        });
    }

    std::vector<Segment> segments;
    // Not while drawing, for frames may pass undrawn.
    Connection expiry = FrameLoop::On(Phase::Layout).Connect([this] { Expire(); });
};

std::vector<Segment>& Segments() {
    // Never destroyed, for the connection holds its address.
    static auto& state = *new State;
    return state.segments;
}

}  // namespace

void Line(Vec3 from, Vec3 to, Color color, float seconds) {
    Segments().push_back({from, to, color, Time::Now() + seconds, Time::FrameCount()});
}

void Box(Rect rect, Color color, float seconds) {
    const auto corners = Quad::Of(rect).corners;
    // The remainder closes the outline: side 3 runs from corner 3 to corner 0.
    for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4], color, seconds);
}

void Draw(QuadBatch& batch) {
    for (const Segment& segment : Segments()) batch.AddLine(segment.from, segment.to, segment.color, LinePixels);
}

}  // namespace Engine::DebugLines
