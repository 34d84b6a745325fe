// The cost of whole frames at 540x960, drawn to completion, and of laying text out.

#include <benchmark/benchmark.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SyncContext.h"
#include "Engine/Host/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/OpaquePass.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Typeface.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/UI.h"
#include "drive/CountingNew.h"

using namespace Engine;

namespace {

// A window and a camera. Whatever is put under the root goes with it.
class Stage {
public:
    Stage() {
        // The members are made before this body runs, so the window can already tell its size and
        // the root can take the camera. The screen is set first, for what is added later.
        Screen::Set(_window.GetDisplay().Metrics());
        Camera& camera = Add<Camera>({0, 0, -10});
        camera.main = true;
    }
    // Members are destroyed after this body, so the objects go while the window still exists. They
    // go at once and not at some later frame, as the next benchmark makes its own stage.
    ~Stage() { _root->DestroyImmediate(); }

    template <class T>
    T& Add(Vec3 position) {
        GameObject& object = GameObject::Create("Object", _root.Get());
        object.transform.localPosition = position;
        return object.AddComponent<T>();
    }

    // Fails when a settled frame allocates, or takes more draw calls than that.
    void Measure(benchmark::State& state, int maxDrawCalls) {
        // Long enough for a looping clip to have shown everything once.
        for (int frame = 0; frame < 90; ++frame) Frame();
        std::int64_t allocated = 0;
        int drawCalls = 0;
        for (auto _ : state) {
            // Taken right around the frame, so that what the benchmark library allocates between
            // iterations does not count against it.
            const std::int64_t before = Drive::allocationCount;
            drawCalls = Frame();
            allocated += Drive::allocationCount - before;
        }
        // The count from the last frame, whereas the allocations are the sum over all timed
        // frames.
        state.counters["draw_calls"] = drawCalls;
        state.counters["allocations"] = allocated;
        if (drawCalls > maxDrawCalls) state.SkipWithError("too many draw calls");
        // One allocation in any timed frame is enough to fail, as the sum is not divided by the
        // iterations.
        if (allocated > 0) state.SkipWithError("an idle frame allocated");
    }

private:
    int Frame() {
        FrameLoop::Step(1.0 / 60);
        const int drawCalls = _window.Draw().drawCalls;
        // Waits until the picture is really drawn. Otherwise the time would cover little more than
        // handing over the commands, and a frame's drawing could fall into the next one's time.
        Graphics::Finish();
        return drawCalls;
    }

    // Declared before the root, so it is made first and destroyed last.
    Window _window{{.size = WindowSize(540, 960), .offscreen = true}};
    Ref<GameObject> _root = GameObject::Create("Stage");
};

void SpritesOfOneAtlas(benchmark::State& state) {
    Stage stage;
    // An argument of 0 leaves the stage empty, which gives the bare cost of a frame to compare the
    // thousand sprites with.
    for (int i = 0; i < state.range(); ++i) {
        auto& renderer = stage.Add<SpriteRenderer>({Random::Range(-5.f, 5.f), Random::Range(-9.f, 9.f), 0});
        renderer.sprite = Assets::Load<Sprite>(i % 2 ? "Particles/Star" : "Particles/Heart");
        renderer.size = Vec2(0.5f);
        // Two sprites and seven orders, 0 to 6, are mixed on purpose: the limit of one draw call
        // below holds only if neither splits the batch.
        renderer.sortingOrder = i % 7;
    }
    stage.Measure(state, 1);
}
BENCHMARK(SpritesOfOneAtlas)->Arg(0)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

void IdleScreenOfWidgets(benchmark::State& state) {
    // The template below is built from a document, so the kinds of component that it may name are
    // registered first.
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterUIComponents();
    Stage stage;
    GameObject& holder = stage.Add<Canvas>({0, 0, 0}).Owner();
    holder.AddComponent<CanvasScaler>();
    // A copy, so that the erase below leaves the loaded document as it was.
    Json widgets = Assets::LoadDocument("scenes/UiGallery")->root["children"]["MainCanvas"]["children"];
    widgets.erase("twinkle");  // Its list of particles may still grow.
    Template("Widgets", std::make_shared<Document>("Widgets", Json{{"children", widgets}})).Instantiate(&holder);
    stage.Measure(state, 30);
}
BENCHMARK(IdleScreenOfWidgets)->UseRealTime()->Unit(benchmark::kMillisecond);

void FullScreenLayers(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < state.range(); ++i) {
        auto& renderer = stage.Add<SpriteRenderer>({});
        renderer.sprite = Assets::Load<Sprite>("Particles/Glow");
        // The same shape as the window, 10.8 / 19.2 = 540 / 960 = 0.5625. The layers lie exactly
        // on top of each other, so going from one to three shows what filling the screen again
        // costs.
        renderer.size = Vec2(10.8f, 19.2f);
    }
    stage.Measure(state, 1);
}
BENCHMARK(FullScreenLayers)->Arg(1)->Arg(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// Fifteen bolts of four nuts each, over a backdrop.
void FullBoard(benchmark::State& state) {
    Stage stage;
    // Returns the renderer so that a caller can change what the arguments do not cover, as the
    // backdrop does with its size.
    const auto add = [&](const std::string& sprite, Vec3 position, SortingLayer layer, int order) -> SpriteRenderer& {
        auto& renderer = stage.Add<SpriteRenderer>(position);
        renderer.sprite = Assets::Load<Sprite>(sprite);
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        return renderer;
    };
    add("Particles/Glow", {}, SortingLayer::Back, 0).size = Vec2(10.8f, 19.2f);
    for (int bolt = 0; bolt < 15; ++bolt) {
        // Five columns at x from -4 to 4 and three rows at y -6, -2 and 2. The divisions are of
        // whole numbers: bolt 7 gets 7 % 5 * 2 - 4 = 0 and 7 / 5 * 4 - 6 = -2.
        const Vec3 foot(bolt % 5 * 2 - 4, bolt / 5 * 4 - 6, 0);
        add("Nuts/Bolt4", foot, SortingLayer::MediumEntity, 0);
        for (int slot = 0; slot < 4; ++slot) {
            const Vec3 position = foot + Vec3(0, 0.84f + 0.58f * slot, 0);
            // A nut is two sprites in different layers, one on either side of the bolt's own, so
            // that the bolt appears to go through it.
            add("Nuts/Red_FX_B_00", position, SortingLayer::BackEntity, slot);
            add("Nuts/Red_FX_F_00", position, SortingLayer::ForwardEntity, slot);
        }
    }
    // One backdrop, 15 bolts and 120 halves of nuts make 136 sprites, which have to fit into two
    // draw calls.
    stage.Measure(state, 2);
}
BENCHMARK(FullBoard)->UseRealTime()->Unit(benchmark::kMillisecond);

void ParticleFountain(benchmark::State& state) {
    Stage stage;
    auto& system = stage.Add<ParticleSystem>({});
    // Stopped while its settings change and then played afresh, so that it starts with the new
    // ones, prewarming included.
    system.Stop();
    system.loop = system.prewarm = true;
    system.rate = 400;
    system.speed = 5;
    system.size = 0.3f;
    system.Play();
    stage.Measure(state, 1);
}
BENCHMARK(ParticleFountain)->UseRealTime()->Unit(benchmark::kMillisecond);

// An empty frame, with 200 animators and 400 tweens going.
void TweensAndAnimators(benchmark::State& state) {
    struct Listener : Component {
        void Expose(Bindings& bindings) override {
            // The clip's event calls this by name. It does nothing, so only the cost of delivering
            // the event is measured.
            bindings.Handler("Hear", [] {});
        }
    };
    // One turn a second, with the event halfway. The 90 frames before the timing last 1.5 seconds,
    // so they cover a whole loop and its event.
    const Document clip{"Spin", Json::parse(R"({"states": {"Spin": {"loop": true,
        "tracks": {"rotation.z": [[0, 0], [1, 360]]}, "events": [[0.5, "Hear"]]}}})")};
    Stage stage;
    for (int i = 0; i < 200; ++i) {
        auto& animator = stage.Add<Animator>({});
        Field::ReadDocument(clip, [&](Field fields) { animator.Read(fields); });
        GameObject& object = animator.Owner();
        object.AddComponent<Listener>();
        // Two tweens for each of the 200 objects make the 400. One round takes 0.3 + 0.2 = 0.5
        // seconds, so the frames before the timing go through three of them.
        Sequence()
            .Append(Tweens::Move(object, Vec3(1), 0.3f))
            .Append(Tweens::Scale(object, 2, 0.2f))
            .SetLoops(Tween::Forever);
    }
    // Nothing here can be seen, so not even one draw call is allowed.
    stage.Measure(state, 0);
}
BENCHMARK(TweensAndAnimators)->UseRealTime()->Unit(benchmark::kMillisecond);

// What multisampling costs before any mesh is drawn.
void EmptyOpaquePass(benchmark::State& state) {
    struct Pass : OpaquePass {
        // Answers that there is something to draw, so that the pass is set up although its Draw
        // does nothing.
        bool Prepare(const View&) override { return true; }
        void Draw(const View&) override {}
    } pass;
    OpaquePass::Install(&pass);
    // The stage is a temporary that is gone at the end of this statement, while the pass is still
    // installed.
    Stage().Measure(state, 1);
    // The pass is a local, so it has to be taken out before the function returns, or later frames
    // would use an object that is gone.
    OpaquePass::Install(nullptr);
}
BENCHMARK(EmptyOpaquePass)->UseRealTime()->Unit(benchmark::kMillisecond);

void LayOutAParagraph(benchmark::State& state) {
    const TextStyle style{.fontSize = 80, .minFontSize = 20};
    // Shared by all iterations, so that building again can reuse what the layout already holds.
    TextLayout layout;
    for (auto _ : state) {
        layout.Build("Move a nut onto one of <b>the same colour</b>, or onto an empty bolt, until all are sorted.",
                     style, {{0, 0}, {600, 200}});
    }
}
BENCHMARK(LayOutAParagraph)->Unit(benchmark::kMicrosecond);

void RenderANewGlyph(benchmark::State& state) {
    Typeface& typeface = *Font::Default()->FaceFor(U'螺')->typeface;
    // A new glyph index each time, 10,000 to 10,499 over the 500 iterations, so none can come from
    // an earlier iteration's work. The face is the one found for a Chinese character, and it must
    // have glyphs in that range; more iterations would reach further up.
    unsigned glyph = 10'000;
    for (auto _ : state) typeface.Shape(glyph++).Place();
}
BENCHMARK(RenderANewGlyph)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    SyncContext::AdoptMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
