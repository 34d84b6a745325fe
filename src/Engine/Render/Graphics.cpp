/*
 * Draws a frame in a fixed order: the bars, the main camera's background, its view, the debug
 * lines, its active overlays, then the screen's own renderers. For each view the renderers are
 * collected and sorted. With meshes in sight they are split in three by sorting layer, and the
 * middle part is drawn together with the meshes in a separate multisampled target. The drawer
 * lives from the first DrawFrame to ReleaseContext. DrawFrame resets the statistics that
 * CountDrawCall adds to.
 */
#include "Engine/Render/Graphics.h"

#include <algorithm>
#include <optional>
#include <span>
#include <tuple>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DebugLines.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/MultisampleTarget.h"
#include "Engine/Render/OpaquePass.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/QuadPainter.h"
#include "Engine/Render/Quality.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Engine {
namespace {

using Graphics::Viewport;

int contextNumber = 1;
// Not owned. While it is null, views are drawn without meshes.
OpaquePass* opaquePass = nullptr;
Graphics::Statistics statistics;

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// All that drawing keeps from frame to frame.
class FrameDrawer {
public:
    void Draw(Viewport viewport, Color bars) {
        _viewport = viewport;
        // Asked for in each frame, as DrawView has to come back to the caller's framebuffer, which
        // need not be 0.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
        const Camera* main = Camera::Main();

        // glClear obeys the scissor box but not the viewport: without the test the bars fill the
        // whole framebuffer, with it the background stays inside the viewport.
        glDisable(GL_SCISSOR_TEST);
        Clear(bars);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        Clear(main ? main->background : Color::Hex(0x000000));
        glDisable(GL_SCISSOR_TEST);

        if (main) {
            const View view = View::Of(*main);
            DrawView(view);
            _batch.Begin(view);
            DebugLines::Draw(_batch);
            _painter.Paint(_batch, _viewport, false);
            for (const Ref<Camera>& overlay : main->overlays) {
                if (overlay && overlay->IsActiveAndEnabled()) DrawView(View::Of(*overlay));
            }
        }
        DrawView(View::OfScreen());
    }

private:
    struct Entry {
        // Within a layer and order the farther goes first: distances 5 and 2 become -5 and -2. The
        // enable order settles ties, so that equals do not change places from frame to frame.
        auto Key() const { return std::tuple(layer, order, -distance, enableOrder); }

        SortingLayer layer;
        int order;
        float distance;
        std::uint64_t enableOrder;
        Renderer* renderer;
    };

    void DrawView(const View& view) {
        Collect(view);
        // The screen's view has no camera, and so no meshes. The framebuffer is bound only after
        // Prepare, so it does not matter which one was bound until then.
        const bool solid = view.camera && opaquePass && opaquePass->Prepare(view);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        if (!solid) return Paint(view, _entries, _viewport, false);

        // Needs the entries sorted by layer. The first part ends after Back and the last begins
        // with Forward; what lies between is tested against the depth of the meshes.
        const auto among = std::ranges::upper_bound(_entries, SortingLayer::Back, {}, &Entry::layer);
        const auto before = std::ranges::lower_bound(_entries, SortingLayer::Forward, {}, &Entry::layer);
        Paint(view, {_entries.begin(), among}, _viewport, false);

        const glm::ivec2 size(_viewport.width, _viewport.height);
        const int samples = Quality::Levels[Quality::Level()].samples;
        // Kept from frame to frame, and made anew only when the viewport's size or the quality's
        // sample count changes.
        if (!_solids || _solids->Size() != size || _solids->SampleCount() != samples) _solids.emplace(size, samples);
        _solids->Begin();
        opaquePass->Draw(view);
        Paint(view, {among, before}, {0, 0, size.x, size.y}, true);
        // The batch still holds the vertices of the Paint just above, so this has to come before
        // the next one.
        Rect covered = opaquePass->Covered();
        for (const QuadBatch::Vertex& vertex : _batch.Vertices()) Cover(covered, vertex.position);
        _solids->End(_framebuffer, _viewport, covered);

        Paint(view, {before, _entries.end()}, _viewport, false);
    }

    void Collect(const View& view) {
        const Vec3 forward = view.rotation * Vec3(0, 0, 1);
        _entries.clear();
        for (Renderer* renderer : Renderer::All()) {
            if (!renderer->IsSeenBy(view.camera)) continue;
            // Measured along the view's direction, so renderers in one plane facing the camera
            // tie, however far to the side they are.
            const float distance = glm::dot(renderer->GetTransform().Position() - view.position, forward);
            // A NaN compares false with everything and would leave the sort without a valid order.
            _entries.push_back({renderer->sortingLayer, renderer->sortingOrder, std::isnan(distance) ? 0 : distance,
                                renderer->EnableOrder(), renderer});
        }
        std::ranges::sort(_entries, {}, &Entry::Key);
    }

    void Paint(const View& view, std::span<const Entry> entries, Viewport viewport, bool testDepth) {
        _batch.Begin(view);
        for (const Entry& entry : entries) LogExceptions([&] { entry.renderer->Submit(_batch); });
        _painter.Paint(_batch, viewport, testDepth);
    }

    Viewport _viewport;
    GLint _framebuffer = 0;
    std::vector<Entry> _entries;
    QuadBatch _batch;
    QuadPainter _painter;
    std::optional<MultisampleTarget> _solids;
};

std::optional<FrameDrawer>& Drawer() {
    // Never destroyed at exit, when its OpenGL objects may no longer have a context.
    static auto& drawer = *new std::optional<FrameDrawer>;
    return drawer;
}

}  // namespace

void RegisterRenderComponents() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterMeshComponents();
}

void OpaquePass::Install(OpaquePass* pass) {
    opaquePass = pass;
}

void Gl::CountDrawCall(int triangles) {
    ++statistics.drawCalls;
    statistics.triangles += triangles;
}

int Gl::ContextNumber() {
    return contextNumber;
}

namespace Graphics {

Statistics DrawFrame(Viewport viewport, Color bars) {
    statistics = {};
    // Not even the bars are drawn then.
    if (viewport.width <= 0 || viewport.height <= 0) return statistics;
    if (!Drawer()) Drawer().emplace();
    Drawer()->Draw(viewport, bars);
    return statistics;
}

void Finish() {
    glFinish();
}

void ReleaseContext() {
    // Comes while the context can still delete what the drawer made. The next DrawFrame makes a
    // new one.
    Drawer().reset();
    ++contextNumber;
}

Screenshot ReadPixels(Viewport viewport) {
    const std::size_t rowBytes = std::size_t{4} * viewport.width;
    Screenshot shot{viewport.width, viewport.height, std::vector<std::uint8_t>(rowBytes * viewport.height)};
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 shot.pixels.data());
    const auto row = [&](int index) { return shot.pixels.begin() + index * rowBytes; };
    // OpenGL gives the bottom row first. Of 5 rows, 0 and 4, then 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < shot.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(shot.height - 1 - y));
    // The framebuffer's alpha is whatever drawing left there.
    for (std::size_t alpha = 3; alpha < shot.pixels.size(); alpha += 4) shot.pixels[alpha] = 255;
    return shot;
}

Color Screenshot::At(int x, int y) const {
    // In an image 10 wide, (2, 1) is pixel 12 and starts at byte 48. Past the end of the pixels
    // at() throws.
    const std::uint8_t* pixel = &pixels.at((static_cast<std::size_t>(y) * width + x) * 4);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f};
}

void Screenshot::SavePng(const Path& file) const {
    std::string png;
    // Captures nothing, for stb takes a plain function pointer. It may be called several times, so
    // it appends.
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4)) {
        throw IoError("Cannot encode " + file.string());
    }
    // Written only once the encoding is complete, so a failed one leaves the file as it was.
    Files().WriteAll(file, png);
}

}  // namespace Graphics
}  // namespace Engine
