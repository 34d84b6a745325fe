/*
 * Checks how sources play in game time and how the mixer shares out its voices. The first test
 * opens no device, so playing is measured by the clock alone. The mixer tests choose an SDL driver
 * through the environment before they open the device, and hold the returned connection for as
 * long as they need it.
 */
#include <filesystem>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Foreground.h"
#include "Support/Support.h"

namespace Engine {
namespace {

TEST(AudioSource, PlaysForTheClipsLengthEvenWithoutADevice) {
    RegisterAudioComponents();
    int plays = 0;
    const Connection counting = AudioSource::OnPlay().Connect([&](const AudioSource&) { ++plays; });
    GameObject& object =
        Testing::Instantiate(R"({"AudioSource": {"clip": "catalog/Sound/Complete", "playOnAwake": true}})");
    auto& source = object.Require<AudioSource>();

    // Stops just short of the end, then steps just past it, so the clip's length is tested from
    // both sides.
    Testing::RunSeconds(source.clip->Length() - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    Testing::RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Testing::RunSeconds(3 * source.clip->Length());
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    // Play on an inactive object neither starts nor counts. The two plays are the one on awake and
    // the looping one.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(plays, 2);

    EXPECT_THROW(AudioClip("catalog/Sound/Bad", "RIFF, but no more"), AssetError);
}

TEST(Mixer, WhenVoicesRunOutTheOldestOfTheLeastImportantGivesWay) {
    // SDL's dummy driver needs no sound hardware. It must be set before Open, which picks the
    // driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Connection device = Mixer::Open();
    ASSERT_TRUE(device);
    const auto play = [](int priority) -> AudioSource& {
        auto& source = GameObject::Create("Sound").AddComponent<AudioSource>();
        source.clip = Catalog::Load<AudioClip>("Sound/Up");
        source.loop = true;
        source.priority = priority;
        source.Play();
        return source;
    };

    AudioSource& important = play(0);
    AudioSource& oldest = play(128);
    // Starts at 2 because the important and the oldest source already hold a voice each. After the
    // loop every voice is taken.
    for (int voice = 2; voice < Mixer::VoiceCount; ++voice) play(128);
    // A larger number means less important, so 200 finds no voice to displace.
    EXPECT_FALSE(Mixer::IsAudible(play(200)));
    EXPECT_TRUE(Mixer::IsAudible(oldest));

    // Among equals at 128 the oldest gives way. The source with priority 0 started even earlier
    // but is spared.
    AudioSource& newest = play(128);
    EXPECT_FALSE(Mixer::IsAudible(oldest));
    // The voice it once had now belongs to the newest source, which must play on.
    oldest.Stop();
    EXPECT_TRUE(Mixer::IsAudible(newest)) << "a source stops only a voice that is still its own";
    EXPECT_TRUE(Mixer::IsAudible(important));
}

int Threads() {
    // Linux lists one entry per thread of the process in this folder.
    return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task")));
}

TEST(Mixer, ClosesTheDeviceInTheBackgroundAndTakesUpItsLoopsAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Connection device = Mixer::Open();
    ASSERT_TRUE(device);
    const auto play = [](bool loop) -> AudioSource& {
        auto& source = GameObject::Create("Sound").AddComponent<AudioSource>();
        source.clip = Catalog::Load<AudioClip>("Sound/Up");
        source.loop = loop;
        source.Play();
        return source;
    };
    AudioSource& loop = play(true);
    AudioSource& once = play(false);
    AudioSource& stopped = play(true);
    // The device's thread.
    const int threads = Threads();

    Foreground::SetInBackground(true);
    // One thread less shows that the device is really closed and not just silent.
    EXPECT_EQ(Threads(), threads - 1);
    EXPECT_FALSE(Mixer::IsAudible(loop));
    EXPECT_FALSE(Mixer::Play(once));
    // Stopped while no voice exists, so the loop must not come back with the device.
    stopped.Stop();

    Foreground::SetInBackground(false);
    EXPECT_EQ(Threads(), threads);
    EXPECT_TRUE(Mixer::IsAudible(loop));
    // Only loops are taken up again. A sound meant to play once is lost, but may be started anew.
    EXPECT_FALSE(Mixer::IsAudible(once));
    EXPECT_FALSE(Mixer::IsAudible(stopped));
    EXPECT_TRUE(Mixer::Play(once));
}

TEST(Mixer, HavingNoDeviceIsNoError) {
    // An unknown driver makes opening fail, which must give an empty connection and log no error.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Mixer::Open());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace Engine
