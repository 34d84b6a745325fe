/*
 * Tests the small parts that sit on diorama items: their sounds, stars, shows and fades. Most
 * parts are made from a few lines of JSON with a made-up animator, so the test decides when a cue
 * comes. The polar ship and the penguin's cries are tested on the real diorama instead. Cues may
 * reach a part through its animator, through a message or through the building of another item.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Logic/Home/HomeTest.h"
#include "Scripts/Logic/SceneModel/Backdrop.h"
#include "Scripts/Logic/SceneModel/SubItem/ThemedSubModels.h"

namespace Quillmere::Scripts::Logic::SceneModel::SubItem {
namespace {

struct Parts : HomeTest {
    // Has a sound, and a show of one second with those events.
    static SubItemModel& Part(std::string_view type, std::string_view events) {
        constexpr auto Part =
            R"({{"{}": {{}}, "AudioSource": {{"clip": "catalog/Sound/Victory"}}, "Animator": {{"states": {{
            "Idle": {{"length": 1, "loop": true, "on": {{"show": "Show"}}}},
            "Show": {{"length": 1, "next": "Idle", "events": {}}}}}}}}})";
        return Testing::Instantiate(fmt::format(Part, type, events)).Require<SubItemModel>();
    }
    static bool Shows(const SubItemModel& part) { return part.animator->CurrentState().name == "Show"; }
};

TEST_F(Parts, StarsAreForTheMomentOfBuildingAndASpriteHidesByItsColour) {
    auto& part = Testing::Instantiate(R"({
        "SubItemModel": {}, "SpriteRenderer": {"color": "#FF0000"}, "SpriteSetHide": {"hideColor": "#808080"},
        "children": {"BigStars": {"ParticleSystem": {"playOnAwake": false, "loop": true}},
                     "starlight": {"ParticleSystem": {"playOnAwake": false, "loop": true}}}})")
                     .Require<SubItemModel>();
    // The name has a generic type, which is why the call to Require needs the word template.
    const auto playing = [&](auto name) {
        return part.Owner().Child(name).template Require<ParticleSystem>().IsPlaying();
    };
    const Color& color = part.GetComponent<SpriteRenderer>()->color;

    part.SetHide(true);
    EXPECT_EQ(color, Color::Hex(0x808080));
    part.Active();
    EXPECT_EQ(color, Color::Hex(0xFF0000));
    // Active brings the steady starlight only. The big stars wait for Unlock.
    EXPECT_TRUE(playing("starlight") && !playing("BigStars"));
    part.Unlock();
    part.InActive();
    // InActive stops the starlight but lets the stars of the build play on.
    EXPECT_TRUE(!playing("starlight") && playing("BigStars"));
}

TEST_F(Parts, AnimalsSoundOnlyOnTheirCueAndWithSoundOn) {
    game.WaitForPanel("Privacy");
    auto& settings = Data::GameArchives::GetConfig<Data::GameConfigs::SettingConfig>();
    const std::pair<const char*, const char*> animals[] = {
        {"BreezyFarmCowSubModel", "TriggerSound"},  {"BreezyFarmDogSubModel", "TriggerSound"},
        {"BreezyFarmDuckSubModel", "TriggerSound"}, {"ComfyCampingFishSubModel", "PlayTakeTheBait"},
        {"WesternEchoesEagleSubItem", "PlayCrow"},  {"PolarExpeditionCraneSubModel", "OnCraneStart"}};
    for (const auto& [type, cue] : animals) {
        // No events, so the animator cannot give the cue and the message below is the only one.
        SubItemModel& part = Part(type, "[]");
        part.PlaySound();
        EXPECT_FALSE(part.audioSource->IsPlaying()) << type;
        // Silence has to be tried first: a clip started with sound on could still be playing when
        // the other case is checked.
        for (const bool sound : {false, true}) {
            settings.SetSoundEnable(sound);
            part.Owner().SendMessage(cue);
            EXPECT_EQ(part.audioSource->IsPlaying(), sound) << type;
        }
    }
}

TEST_F(Parts, TheIceFollowsThePenguin) {
    SubItemModel& penguin = Part("PolarExpeditionPenguin", R"([[0, "OnPenguinStart"]])");
    SubItemModel& ice = Part("PolarExpeditionIce", R"([[0, "OnIceStart"]])");
    // The ice is made active first and still waits, because its show is started by the penguin's.
    ice.Active();
    game.Wait(0.1);
    EXPECT_FALSE(Shows(ice));
    penguin.Active();
    game.Wait(0.1);
    EXPECT_TRUE(Shows(penguin) && Shows(ice));
    // Longer than the show of one second, so both are back in Idle.
    game.Wait(1.1);
    EXPECT_FALSE(Shows(penguin) || Shows(ice));
}

TEST_F(Parts, TheCraneWaitsForTheShipAndThenRepeatsWithPauses) {
    Open({.diorama = 5, .built = 2});
    SubItemModel& crane = Part("PolarExpeditionCraneSubModel", R"([[0, "OnCraneStart"], [1, "OnCraneEnd"]])");
    // Returns about 0 if the crane is already in its show when asked.
    const auto secondsToShow = [&] {
        const double start = Time::Now();
        game.WaitUntil([&] { return Shows(crane); });
        return Time::Now() - start;
    };
    crane.Active();
    Announce(5, 3);
    // Item 3 is not the ship. Four seconds of waiting are more than the three that Active takes at
    // the end of this test, so it is the ship that is missing and not time.
    for (int step = 0; step < 8; ++step, game.Wait(0.5)) EXPECT_FALSE(Shows(crane));

    Announce(5, 4);
    EXPECT_NEAR(secondsToShow(), 0, 0.1);
    game.Wait(1.5);
    // The last show began 1.5 seconds ago and lasted 1, so a pause of 5 leaves 4.5 to wait.
    EXPECT_NEAR(secondsToShow(), 4.5, 0.1);
    crane.Active();
    // Active is called in the middle of a show and has to break it off, or this wait would end at
    // once. The next show comes after 3 seconds.
    EXPECT_NEAR(secondsToShow(), 3, 0.1);
}

TEST_F(Parts, ThePolarShipsWaterlineIsNotThereUntilTheShipIsBuilt) {
    // With three items built, the ship is the fourth and the next one on offer.
    Open({.diorama = 5, .built = 3});
    const MeshRenderer& waterline = Ref(Diorama(5).Owner().GetComponentInChildren<PolarExpeditionShipPlanSubModel>())
                                        ->Owner()
                                        .Require<MeshRenderer>();
    EXPECT_FALSE(waterline.IsEnabled());
    Buy();
    EXPECT_TRUE(waterline.IsEnabled());
}

TEST_F(Parts, ThePolarPenguinJumpsAndCallsOnItsCuesWithSoundOn) {
    Open({.diorama = 5, .built = 8});
    auto& penguin = *Ref(Diorama(5).Owner().GetComponentInChildren<PolarExpeditionPenguin>());
    const auto cries = [&] {
        std::vector<std::shared_ptr<const AudioClip>> heard;
        penguin.Active();  // Its show, then its idle.
        for (int frame = 0; frame < 11 * 60; ++frame) {
            game.WaitFrames(1);
            // A clip is noted when it differs from the last one, so one that lasts for many frames
            // counts once.
            if (penguin.audioSource->IsPlaying() && (heard.empty() || heard.back() != penguin.audioSource->clip)) {
                heard.push_back(penguin.audioSource->clip);
            }
        }
        return heard;
    };
    // The jump comes with both the show and the idle, each time followed by a different cry.
    EXPECT_THAT(cries(), testing::ElementsAre(penguin.jump, penguin.crow2, penguin.jump, penguin.crow1));

    Data::GameArchives::GetConfig<Data::GameConfigs::SettingConfig>().SetSoundEnable(false);
    penguin.PauseSound();
    // Clears what the first run left behind. The clip must stay null, so with sound off a cue does
    // not even choose one.
    penguin.audioSource->clip = nullptr;
    EXPECT_THAT(cries(), testing::IsEmpty());
    EXPECT_EQ(penguin.audioSource->clip, nullptr);
}

TEST_F(Parts, ABackGroupFadesToEachNewPicture) {
    GameObject& object =
        Testing::Instantiate(R"({"BackGroup": {}, "children": {"back1": {"Image": {}}, "back2": {"Image": {}}}})");
    auto& group = object.Require<BackGroup>();
    group.Init(Engine::Assets::Load<Sprite>("Ui/Night"));
    for (const auto name : {"Ui/Star", "Ui/Card"}) {
        const auto sprite = Engine::Assets::Load<Sprite>(name);
        group.Lerp(sprite);
        game.Wait(0.6);
        for (const Image* image : object.GetComponentsInChildren<Image>()) {
            // Exact values, so the fade has to land on 1 and 0 and not just near them. The second
            // picture starts from what the first fade left.
            EXPECT_EQ(image->color.a, image->sprite == sprite ? 1 : 0) << name;
        }
    }
}

}  // namespace
}  // namespace Quillmere::Scripts::Logic::SceneModel::SubItem
