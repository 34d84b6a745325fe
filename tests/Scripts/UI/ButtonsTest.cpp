/*
 * Presses buttons and a toggle, then lets game time pass to check when callbacks fire, which scale
 * remains and when the idle pulse runs. Objects are built from JSON snippets and reached through
 * Require. The fixture's driver has to run first, since it brings the timers, and the effects of a
 * press show only after a test has waited.
 */
#include "Engine/Animation/Animator.h"
#include "Scripts/Architecture/Timer/Timer.h"
#include "Scripts/UI/Buttons/CloseButton.h"
#include "Scripts/UI/Buttons/CubeButton.h"
#include "Scripts/UI/Buttons/CubeToggle.h"
#include "Scripts/UI/Buttons/DuangButton.h"
#include "Support/Support.h"
#include "drive/Driver.h"

namespace Quillmere::Scripts::UI {
namespace {

class ButtonKit : public testing::Test {
protected:
    bool Pulsing(const GameObject& button) { return button.Require<Animator>().CurrentState().name == "Duang"; }

    // The start scene has the sound and the timers.
    Drive::Driver game;
};

TEST_F(ButtonKit, EachPressCallsBackAfterItsDipAndTheButtonKeepsItsSize) {
    GameObject& object = Testing::Instantiate(R"({"scale": 2, "Button": {}, "CubeButton": {}})");
    int clicks = 0;
    object.Require<CubeButton>().OnClick += [&] { ++clicks; };

    // The dip goes to nine tenths of the object's own scale, here 2 * 0.9 = 1.8. The second press
    // lands during that dip, so the button must not take 1.8 as its resting size; both callbacks
    // still come.
    object.Require<Button>().OnSubmit();
    game.WaitFrames(4);
    EXPECT_NEAR(object.transform.localScale.x, 1.8f, 0.03f);
    EXPECT_EQ(clicks, 0);
    object.Require<Button>().OnSubmit();
    game.Wait(0.3);

    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(object.transform.localScale.x, 2);
}

TEST_F(ButtonKit, ACloseButtonRestsAtScaleOne) {
    GameObject& object = Testing::Instantiate(R"({"scale": 2, "Button": {}, "CloseButton": {}})");
    int closes = 0;
    object.Require<CloseButton>().OnClose += [&] { ++closes; };
    object.Require<Button>().OnSubmit();
    game.Wait(0.3);
    EXPECT_EQ(closes, 1);
    // The scale of 2 from the JSON is not restored here, unlike with CubeButton.
    EXPECT_EQ(object.transform.localScale, Vec3(1));
}

TEST_F(ButtonKit, AToggleReportsPressesButNotSilentChanges) {
    GameObject& object = Testing::Instantiate(R"({"active": false, "Toggle": {}, "CubeToggle": {}})");
    std::vector<bool> reported;
    object.Require<CubeToggle>().OnToggle += [&](bool on) { reported.push_back(on); };
    // Set while the object is still inactive, so the value must survive activation. The toggle is
    // then on, which is why the first press reports false and the second true.
    object.Require<CubeToggle>().SetIsOnWithoutNotify(true);
    object.SetActive(true);

    object.Require<Toggle>().OnSubmit();
    object.Require<Toggle>().OnSubmit();
    game.Wait(0.3);
    EXPECT_THAT(reported, testing::ElementsAre(false, true));
}

TEST_F(ButtonKit, AMainButtonPulsesEveryFifteenSecondsUnlessToldOnce) {
    constexpr auto Json = R"({"$ref": "common/PanelParts#MainButton"})";
    GameObject& repeating = Testing::Instantiate(Json);
    GameObject& once = Testing::Instantiate(Json);
    once.Require<DuangButton>().Once = true;

    double now = 0;
    for (const auto& [time, pulsing] :
         {std::pair{0.5, true}, {1.3, false}, {14.9, false}, {15.5, true}, {16.3, false}}) {
        // The table holds absolute times, so each wait is the difference from the previous row,
        // such as 1.3 - 0.5 = 0.8.
        game.Wait(time - std::exchange(now, time));
        EXPECT_EQ(Pulsing(repeating), pulsing) << time;
        EXPECT_FALSE(Pulsing(once)) << time;
    }

    once.Require<DuangButton>().Duang();
    game.Wait(0.5);
    EXPECT_TRUE(Pulsing(once));

    const std::string timer = fmt::format("key_loop_timer_{}", once.Require<DuangButton>().Id());
    // Asserted before the object is destroyed, since a wrong timer name would otherwise let the
    // final check pass for nothing.
    ASSERT_TRUE(TimerController::FindTimer(timer));
    once.Destroy();
    game.Wait(1);
    EXPECT_FALSE(TimerController::FindTimer(timer));
    EXPECT_EQ(game.Look().errors, 0);
}

}  // namespace
}  // namespace Quillmere::Scripts::UI
