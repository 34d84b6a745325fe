/*
 * Runs particle systems built from templates, either through whole frames or by stepping them
 * directly, and counts the particles left alive. The counts follow from delay, duration, rate,
 * bursts, lifetime and the cap, so each can be worked out by hand. The last test goes on to the
 * vertices handed to a batch, to see where a particle is drawn.
 */
#include "Engine/Render/Graphics.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/QuadBatch.h"
#include "Support/Support.h"

namespace Engine {
namespace {

using Testing::RunSeconds;

// The first argument goes inside the component and the second behind its closing brace, so the
// second has to start with a comma.
ParticleSystem& Make(const std::string& fields, const std::string& more = "") {
    RegisterRenderComponents();
    return Testing::Instantiate(R"({"ParticleSystem": {)" + fields + "}" + more + "}").Require<ParticleSystem>();
}

TEST(ParticleSystem, AOneShotWaitsEmitsForItsDurationAndEnds) {
    ParticleSystem& system =
        Make(R"("startDelay": 0.5, "duration": 1, "rate": 10, "lifetime": 2, "bursts": [{"count": 5}])");
    // Emission runs from 0.5 to 1.5 seconds. At 0.55 only the burst of 5 is out, and at 2.05 the
    // rate has added about 10. The last particle dies at 3.5, before the final check at 3.55.
    RunSeconds(0.45);
    EXPECT_EQ(system.ParticleCount(), 0);
    RunSeconds(0.1);
    EXPECT_EQ(system.ParticleCount(), 5);
    RunSeconds(1.5);
    EXPECT_NEAR(system.ParticleCount(), 15, 1);
    RunSeconds(1.5);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, ALoopBurstsOnceARoundEvenInALongFrame) {
    ParticleSystem& system =
        Make(R"("loop": true, "duration": 0.5, "lifetime": 9, "bursts": [{"count": 2}], "maxParticles": 9)");
    // Rounds start at 0, 0.5 and 1, so this one step owes three bursts of 2. Particles live for 9
    // seconds, so none dies during the test.
    system.Simulate(1.2f);
    EXPECT_EQ(system.ParticleCount(), 6);
    system.Play();
    system.Simulate(0.1f);
    EXPECT_EQ(system.ParticleCount(), 6) << "playing a running loop does not start it over";
    // Six more rounds would bring 12 particles, but the cap of 9 cuts the second of those bursts
    // short.
    system.Simulate(3);
    EXPECT_EQ(system.ParticleCount(), 9);
}

TEST(ParticleSystem, PlayAndStopReachTheChildrenAndDeactivatingClears) {
    ParticleSystem& parent = Make(R"("playOnAwake": false, "emission": false, "rate": 50)", R"(, "children": {
        "child": {"ParticleSystem": {"playOnAwake": false, "loop": true, "rate": 20, "lifetime": 1}}})");
    ParticleSystem& child = parent.Owner().Child("child").Require<ParticleSystem>();
    parent.Play();
    RunSeconds(0.5);
    // The parent plays with its emission off, so it stays empty while the child gives 20 a second.
    EXPECT_EQ(parent.ParticleCount(), 0);
    const int count = child.ParticleCount();
    EXPECT_NEAR(count, 10, 1);

    parent.Stop();
    RunSeconds(0.3);
    // Stopping ends emission but leaves live particles alone: the oldest is about 0.8 seconds old
    // and lives for 1.
    EXPECT_EQ(child.ParticleCount(), count);
    parent.Owner().SetActive(false);
    EXPECT_FALSE(child.IsPlaying());
}

TEST(ParticleSystem, OnlyWorldSpaceParticlesStayBehind) {
    for (const bool worldSpace : {false, true}) {
        ParticleSystem& system = Make(R"("bursts": [{"count": 1}], "speed": 10, "direction": [1, 0], "spread": 0)",
                                      R"(, "position": [100, 100], "scale": 2)");
        system.worldSpace = worldSpace;
        // The short step emits the particle and the next moves it 5 units, which the scale doubles
        // to 10. The object is moved only afterwards, so a world space particle stays at 110 and a
        // local one goes along to 310.
        system.Simulate(0.01f);
        system.Simulate(0.5f);
        system.GetTransform().localPosition.x = 300;

        QuadBatch batch;
        batch.Begin(View::OfScreen());
        system.Submit(batch);
        ASSERT_EQ(batch.Vertices().size(), 4u);
        // Corners 0 and 2 are opposite, so their mean is the centre. It is mapped from -1 to 1
        // onto 0 to 1080.
        const float x = ((batch.Vertices()[0].position.x + batch.Vertices()[2].position.x) / 2 + 1) * 540;
        EXPECT_NEAR(x, worldSpace ? 110 : 310, 0.1);
    }
}

}  // namespace
}  // namespace Engine
