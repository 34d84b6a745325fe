/*
 * Checks that sounds are loaded, played and pooled as asked, that loading reports failure, and
 * that effects hand themselves back in time. The sound fixture listens to AudioSource::OnPlay and
 * notes each clip name, so the notes show what was really played and not merely requested. The
 * effect tests note OnRecycle instead and look just before and just after the moment it is due.
 */
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Effect/AutomaticOwners.h"
#include "Scripts/Architecture/FrameworkTest.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"

namespace Quillmere::Scripts {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunFrames;
using Testing::RunSeconds;

struct Sounds : FrameworkTest {
    Sounds() {
        AudioSource::OnPlay() += [this](const AudioSource& source) { notes.push_back(source.clip->Name()); };
    }

    AudioManager& audio = AudioManager::Instance();
};

using Effects = FrameworkTest;
using Loading = FrameworkTest;

TEST_F(Sounds, AreLoadedButSilentWhileSoundIsOff) {
    auto& settings = Data::GameArchives::GetConfig<Data::GameConfigs::SettingConfig>();
    // With sound off the clip is still loaded during the next frames. That is why the later click
    // can play within its own call.
    settings.SetSoundEnable(false);
    audio.PlayButtonClick();
    RunFrames(3);
    EXPECT_THAT(notes, IsEmpty());
    settings.SetSoundEnable(true);
    audio.PlayButtonClick();
    EXPECT_THAT(notes, ElementsAre("Click_1")) << "at once, from the cache";
}

TEST_F(Sounds, OverlapUnlessAskedNotToAndKeepTenSources) {
    // Of the 13 requests 12 play: the eleven plain ones overlap freely, but only one of the two
    // that refuse overlap gets through. Once all have ended, the pool is cut from 12 sources to
    // 10.
    for (int i = 0; i < 11; ++i) audio.PlayVictory();
    for (int i = 0; i < 2; ++i) audio.LoadAndPlayEffect("Victory", 128, true);
    RunFrames(3);
    EXPECT_EQ(notes.size(), 12u);
    EXPECT_EQ(audio.poolParent->Children().size(), 12u);
    RunSeconds(8);
    EXPECT_EQ(audio.poolParent->Children().size(), 10u);
    // Allowed again, since the earlier Victory sounds are over.
    audio.LoadAndPlayEffect("Victory", 128, true);
    EXPECT_EQ(notes.size(), 13u);
}

TEST_F(Sounds, EveryNamedEffectShips) {
    for (const auto play : {&AudioManager::PlayButtonClick, &AudioManager::PlayTriggerClick, &AudioManager::PlayCancel,
                            &AudioManager::PlayRotateAnim, &AudioManager::PlayVictory, &AudioManager::PlayVictoryBanner,
                            &AudioManager::PlaySceneComplete, &AudioManager::PlayStarUse, &AudioManager::PlayStarGet,
                            &AudioManager::PlayActive, &AudioManager::PlayComplete}) {
        (audio.*play)();
    }
    RunFrames(15);
    // A set drops repeated names, so 11 means that each effect was found and has a clip of its
    // own.
    EXPECT_EQ(std::set(notes.begin(), notes.end()).size(), 11u);
}

TEST_F(Loading, AMissingAddressFailsWithoutCallingBack) {
    EXPECT_THROW(LoadManager::Instantiate(LoadAddress::Effect, "Nothing"), AssetError);
    // The asynchronous form throws only when awaited. Its callback must not run, or its note would
    // spoil the check of the notes below.
    EXPECT_THROW(Testing::Await(LoadManager::InstantiateAsync(LoadAddress::Effect, "Nothing", nullptr, Note("never"))),
                 AssetError);

    Testing::WriteAsset("catalog/Effect/Plain.json", "{}");
    Testing::Await(LoadManager::InstantiateAsync(
        LoadAddress::Effect, "Plain", nullptr,
        [&](GameObject& object) { notes.push_back(object.IsActive() ? "active" : "inactive"); }, false));
    EXPECT_THAT(notes, ElementsAre("inactive"));
    // A prefab that lacks the component gives an empty result and no exception.
    EXPECT_FALSE(Testing::Await(LoadManager::InstantiateComponentAsync<AudioSource>(LoadAddress::Effect, "Plain")));
}

TEST_F(Effects, ParticlesAreHandedBackWhenTheLongestSystemEnds) {
    // The root alone takes 1.2 seconds, its delay of 0.2 plus its duration of 1. The second child
    // raises this to 1.5, the upper end of its lifetime range, and its duration of 9 does not
    // count. A looping child with emission off is ignored, while one that emits gives -1 and the
    // effect is not handed back.
    const std::pair<std::string, float> children[] = {
        {R"({"lifetime": 0.1})", 1.2f},
        {R"({"lifetime": [0.5, 1.5], "duration": 9})", 1.5f},
        {R"({"loop": true, "emission": false})", 1.2f},
        {R"({"loop": true})", -1},
    };
    for (const auto& [child, length] : children) {
        SCOPED_TRACE(child);
        notes.clear();
        auto& effect = Testing::Instantiate(R"({"AutomaticParticleOwner": {},
            "ParticleSystem": {"startDelay": 0.2, "duration": 1, "lifetime": 0.5, "rate": 10},
            "children": {"more": {"ParticleSystem": )" +
                                            child + "}}}")
                           .Require<AutomaticParticleOwner>();
        EXPECT_FLOAT_EQ(effect.ParticleSystemLength(), length);
        effect.OnRecycle += Note("back");
        effect.AutoRecycle();
        // 1.15 lies before the shortest length of 1.2, and the 1.55 reached below lies past the
        // longest of 1.5.
        RunSeconds(1.15);
        EXPECT_THAT(notes, IsEmpty());
        RunSeconds(0.4);
        EXPECT_EQ(notes.size(), length < 0 ? 0u : 1u);
    }
}

TEST_F(Effects, AnAnimationIsHandedBackHalfASecondAfterItsClip) {
    auto& effect = Testing::Instantiate(R"({"AutomaticAnimOwner": {"animationClip": "Burst"},
        "Animator": {"states": {"Burst": {"length": 1.2}}}})")
                       .Require<AutomaticAnimOwner>();
    effect.OnRecycle += [&](AutomaticAnimOwner& owner) {
        notes.push_back("back");
        LoadManager::ReleaseGO(owner.Owner());
    };
    effect.AutoRecycle();
    // The effect is due at 1.2 + 0.5 = 1.7 seconds. Asking again at 1.65 must not put that off, so
    // it comes back before 1.75.
    RunSeconds(1.65);
    EXPECT_THAT(notes, IsEmpty());
    effect.AutoRecycle();
    RunSeconds(0.1);
    EXPECT_THAT(notes, ElementsAre("back"));
    // Long enough for the second request, which would be due at 3.35, to show itself if it had
    // outlived the object.
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("back")) << "not again once destroyed";
}

}  // namespace

}  // namespace Quillmere::Scripts
