/*
 * Synthesises sounds from short descriptions and measures the samples, then checks the sound files
 * that are shipped. Render turns a JSON text into samples without touching the disk, and Strength
 * tells how loud one pitch is within a tenth of a second. The tests compare such strengths at
 * chosen moments, look at the ends of a loop, and expect each mistake to be reported with the name
 * of its field.
 */
#include <cstring>
#include <numbers>

#include "Engine/Assets/Assets.h"
#include "Support/Support.h"
#include "bake/SoundBaker.h"

namespace Bake {
namespace {

using Samples = std::vector<double>;

Samples Render(const std::string& json) {
    Sound sound;
    const auto document = Engine::Document::Parse("a.sound.json", [&](const std::string&) { return json; });
    Engine::Field::ReadDocument(document, [&](Engine::Field root) { sound.Read(root); });
    return Synthesise(sound);
}

// The amplitude of one pitch in the tenth of a second from `start`.
double Strength(const Samples& samples, double hertz, double start) {
    // A tenth of a second holds a whole number of cycles of any pitch divisible by 10. Such
    // pitches cancel out in each other's sums, so 440 does not disturb 880.
    constexpr int Count = SampleRate / 10;
    glm::dvec2 sum(0);
    for (int i = 0; i < Count; ++i) {
        const double angle = 2 * std::numbers::pi * hertz * i / SampleRate;
        // at() throws if the window reaches past the end of the sound.
        sum += samples.at(start * SampleRate + i) * glm::dvec2(std::cos(angle), std::sin(angle));
    }
    // A steady tone of amplitude A adds up to A * Count / 2, which this undoes.
    return 2 * glm::length(sum) / Count;
}

TEST(SoundBaker, NotesSoundAtTheirPitchTimeAndLevel) {
    const Samples samples = Render(R"({"peak": -6, "voices": [
        {"length": 0.2, "notes": [[0, "A4"], [0.2, "Eb5", 0.2, 0.5]], "repeat": {"count": 2, "every": 0.4, "semitones": 12}}]})");
    // A peak of -6 dB is an amplitude of about 0.5. Each window opens 0.05 after its note starts
    // and so misses the onset.
    EXPECT_NEAR(Strength(samples, 440, 0.05), 0.5, 0.01);
    // The second note has a level of 0.5, half of the first.
    EXPECT_NEAR(Strength(samples, 622.25, 0.25), 0.25, 0.01);
    // The repeat begins at 0.4 and lies 12 semitones higher, which doubles 440 to 880. The old
    // pitch must be gone by then.
    EXPECT_NEAR(Strength(samples, 880, 0.45), 0.5, 0.01);
    EXPECT_LT(Strength(samples, 440, 0.45), 0.01);
}

TEST(SoundBaker, FormantsPickOutHarmonics) {
    const Samples samples = Render(R"({"voices": [{"wave": "Saw", "pitch": 100, "length": 0.3,
        "formants": [{"pitch": 700, "q": 12}, {"pitch": 1200, "q": 12}]}]})");
    // These are all harmonics of the 100 Hz saw. In a plain saw the first is 12 times as strong as
    // the twelfth at 1200, so only the formants can reverse that.
    for (const double between : {100, 400, 900, 2000}) {
        EXPECT_GT(Strength(samples, 1200, 0.1), 2 * Strength(samples, between, 0.1)) << between;
    }
}

TEST(SoundBaker, ALoopHasItsLengthAndNoSeam) {
    // At 101 Hz the loop holds 25.25 cycles, so a plain cut would leave a jump. The voice outlasts
    // the loop by 0.15, as long as its attack and its release.
    const Samples samples =
        Render(R"({"loop": 0.25, "voices": [{"pitch": 101, "length": 0.4, "attack": 0.15, "release": 0.15}]})");
    EXPECT_EQ(samples.size(), SampleRate / 4);
    EXPECT_NEAR(samples.back(), samples.front(), 0.01);
}

TEST(SoundBaker, AMistakeNamesItsField) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"peak": 0, "voices": []})", "peak"},
        {R"({"voices": [{"length": 1, "pitch": "H2"}]})", "pitch"},
        {R"({"voices": [{"length": 1, "pitch": ""}]})", "pitch"},
        {R"({"voices": [{"length": 1, "level": []}]})", "level"},
        {R"({"voices": [{"length": 1, "attack": 0}]})", "attack"},
        {R"({"voices": [{"length": 1, "notes": [[0]]}]})", "notes"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Render(test.first); },
                    testing::ThrowsMessage<Engine::AssetError>(testing::HasSubstr(test.second)));
    }
}

TEST(ShippedSounds, StartAndEndInSilenceAndLeaveHeadroom) {
    // The size of the plain WAV header, after which the 16-bit samples follow.
    constexpr std::size_t HeaderBytes = 44;
    for (const std::string name : {"Click_1", "Click_2", "Down", "Rotate", "Victory", "VictoryBanner", "SceneComplete",
                                   "Star Use", "Star Get", "Up", "Complete"}) {
        const std::string wave = Engine::Assets::ReadFile("catalog/Sound/" + name + ".wav");
        std::vector<std::int16_t> samples((wave.size() - HeaderBytes) / 2);
        // Copied because the bytes in the string need not be aligned for 16-bit access.
        std::memcpy(samples.data(), wave.data() + HeaderBytes, 2 * samples.size());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The loudest sample in dB of full scale, so it must lie between about 1036 and 23198.
        // Negating as int matters for -32768, whose opposite does not fit in 16 bits.
        EXPECT_THAT(20 * std::log10(std::max<int>(-lowest, highest) / 32768.0),
                    testing::AllOf(testing::Gt(-30), testing::Lt(-3)))
            << name;
        // A sound that began or ended away from 0 would click.
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_EQ(samples.back(), 0) << name;
    }
}

}  // namespace
}  // namespace Bake
