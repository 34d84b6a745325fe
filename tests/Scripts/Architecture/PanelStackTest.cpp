/*
 * Runs the panel stack, the overlays and the screen measurements against small scenes and prefabs
 * written as JSON. The fixture writes those assets, loads GameHome and lets frames run; a test
 * then asks UIManager for something, advances time so that loads and tweens can finish, and checks
 * the objects or the notes its callbacks left. Much of what is checked is order and timing, so the
 * run times are chosen to fall just before or just after a change. The three fixture names are
 * aliases of one type and only group the tests.
 */
#include "Engine/Core/Screen.h"
#include "Engine/UI/Image.h"
#include "Scripts/Architecture/FrameworkTest.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/SceneController.h"
#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/UI/Popup/AdLoadingPopup.h"
#include "Scripts/UI/Popup/PropLoading.h"
#include "Scripts/UI/Popup/ToastPopup.h"
#include "Scripts/UI/TransferMask.h"
#include "Scripts/Util/RaycastUtilities.h"
#include "Scripts/Util/TransformUtil.h"

namespace Quillmere::Scripts {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunFrames;
using Testing::RunSeconds;
using Testing::WriteAsset;

struct SceneTest : FrameworkTest {
    // The assets must be written before the scene is loaded. Both scenes share one layout, so
    // panels can be opened after a change in either direction. The UI camera sits at x 50 with its
    // canvas 20 in front of it, which puts the canvas centre at (50, 0, 20).
    SceneTest() {
        for (const std::string name : {"GameHome", "GameMain"}) {
            WriteAsset("scenes/" + name + ".json", R"({"children": {
              "Main": {"position": [0, 0, -10], "Camera": {"main": true, "overlays": ["/UI"]}},
              "UI": {"position": [50, 0, 0], "Camera": {"layers": ["UI"], "orthographicSize": 4.8}},
              "MainCanvas": {"layer": "UI", "Canvas": {"mode": "Camera", "camera": "/UI", "planeDistance": 20}, "children": {
                "SafeArea": {"RectTransform": {"anchor": "Stretch"}, "children": {
                  "Panel": {"RectTransform": {"anchor": "Stretch"}, "Canvas": {}, "Image": {"enabled": false}},
                  "Popup": {"RectTransform": {"anchor": "Stretch"}, "Canvas": {}}}}}}}})");
        }
        // Setting starts transparent and without input, so a test can tell that opening changed
        // both. Locale uses the tweened panel type, and Privacy loads but holds no panel at all.
        WriteAsset("catalog/Panel/Setting.json",
                   R"({"CanvasGroup": {"alpha": 0, "interactable": false}, "BasePanel": {}})");
        WriteAsset("catalog/Panel/Locale.json", R"({"CanvasGroup": {"interactable": false}, "TweenBasePanel": {}})");
        WriteAsset("catalog/Panel/Privacy.json", "{}");
        SceneManager::Load("GameHome");
        RunFrames();
    }

    // Half a second covers the load and the bounce of a tweened panel. The result is the top of
    // the stack, which is not the requested panel if a single one was already open further down.
    BasePanel& Open(PanelType type, bool single = false) {
        ui.PushPanel(type, single);
        RunSeconds(0.5);
        return *ui.AllPanelStack().back();
    }
    bool Backdrop() const { return ui.PanelCanvas->GetComponent<Image>()->IsEnabled(); }
    // Counts the objects under the canvas, so it also finds one that was loaded but did not reach
    // the stack.
    std::size_t PanelObjects() const { return ui.PanelCanvas->Owner().Children().size(); }

    UIManager& ui = UIManager::Instance();
};

using PanelStack = SceneTest;
using Overlays = SceneTest;
using Screens = SceneTest;

TEST_F(PanelStack, OnlyTheTopPanelTakesInput) {
    BasePanel& below = Open(PanelType::Setting);
    EXPECT_EQ(below.canvasGroup->alpha, 1);
    // Held as a Ref because the test goes on to ask whether the object still exists.
    const Ref<BasePanel> top = Open(PanelType::Setting);
    EXPECT_FALSE(below.canvasGroup->interactable);
    EXPECT_TRUE(top->canvasGroup->interactable);

    // The first callback runs before the panel below gets its input back, the second after it.
    // Both have run by the time Pop returns.
    EXPECT_TRUE(ui.Pop([&](BasePanel&) { notes.push_back(below.canvasGroup->interactable ? "early" : "begin"); },
                       [&](BasePanel&) { notes.push_back(below.canvasGroup->interactable ? "end" : "late"); }));
    EXPECT_THAT(notes, ElementsAre("begin", "end"));
    // The panel has left the stack but is destroyed only as frames run, so it can still be passed
    // in here and must be refused.
    EXPECT_THROW(ui.Pop(*top), std::logic_error);
    RunFrames();
    EXPECT_FALSE(top);
    EXPECT_TRUE(Backdrop());

    Open(PanelType::Locale);
    // The second callback receives the panel that was closed last, which is the bottom one,
    // Setting.
    EXPECT_TRUE(ui.PopAll({}, [&](BasePanel& last) { notes = {EnumName(last.Type())}; }));
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("Setting"));
    EXPECT_EQ(PanelObjects(), 0u);
    EXPECT_FALSE(Backdrop());
    EXPECT_FALSE(ui.Pop());
}

TEST_F(PanelStack, ASinglePanelIsLoadedOnceAndKeepsItsPlace) {
    // The second request arrives while the first is still loading, and the two must end in one
    // panel.
    ui.PushPanel(PanelType::Setting, true);
    BasePanel& single = Open(PanelType::Setting, true);
    BasePanel& top = Open(PanelType::Locale);
    // Pushing an open single panel again runs its callback at once. Its place in the stack stays
    // the same, but its object moves to sibling index 1, in front of the other, and it takes the
    // input.
    ui.PushPanel(PanelType::Setting, true, Note("again"));
    EXPECT_THAT(notes, ElementsAre("again"));
    EXPECT_THAT(ui.AllPanelStack(), ElementsAre(Ref(single), Ref(top)));
    EXPECT_EQ(single.Owner().SiblingIndex(), 1);
    EXPECT_TRUE(single.canvasGroup->interactable);
    EXPECT_FALSE(top.canvasGroup->interactable);

    // The id is kept because the panel does not outlive the Pop. A different id afterwards shows
    // that a closed single panel is loaded anew and not reused.
    const auto id = single.Id();
    ui.Pop(single);
    EXPECT_NE(Open(PanelType::Setting, true).Id(), id);
}

TEST_F(PanelStack, ABouncingPanelTakesInputAfterItsBounceUnlessItWasClosed) {
    ui.PushPanel(PanelType::Locale, false, {}, Note("entered"));
    // At 0.15 seconds the bounce is still running and input is off; by 0.25 the panel has entered.
    RunSeconds(0.15);
    EXPECT_FALSE(ui.AllPanelStack().at(0)->canvasGroup->interactable);
    RunSeconds(0.1);
    EXPECT_THAT(notes, ElementsAre("entered"));

    ui.PushPanel(PanelType::Locale, false, {}, Note("never"));
    RunSeconds(0.1);
    const Ref<BasePanel> hasty = ui.AllPanelStack().at(1);
    // Closes the panel 0.1 seconds in, before its bounce is over, so its entered callback must not
    // come later. The panel is read again a second after this, so the object has to outlast the
    // Pop.
    ui.Pop({}, Note("closed"), false);
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("entered", "closed"));
    EXPECT_FALSE(hasty->canvasGroup->interactable);
}

TEST_F(PanelStack, AFailedLoadIsReportedAndLeavesNothingBehind) {
    WriteAsset("catalog/Panel/Victory.json", "broken");
    BasePanel& below = Open(PanelType::Setting);
    const Testing::LogCapture log;
    int errors = 0;
    // Three ways to fail: Privacy holds no panel, Victory is not valid JSON, and Locale loads but
    // its callback throws. Privacy comes twice to show that a failed single panel is not
    // remembered as loading or open.
    for (const PanelType type : {PanelType::Privacy, PanelType::Privacy, PanelType::Victory, PanelType::Locale}) {
        ui.PushPanel(type, true, [](BasePanel&) { throw std::runtime_error("cannot begin"); });
        RunFrames(5);
        EXPECT_EQ(Log::ErrorCount(), ++errors);
        EXPECT_TRUE(below.canvasGroup->interactable);
        EXPECT_THAT(ui.PreloadPanelStack(), IsEmpty());
        // The one object left is the Setting panel opened before the loop.
        EXPECT_EQ(PanelObjects(), 1u);
    }
    EXPECT_TRUE(log.Contains("尝试加载的不是弹窗"));
}

TEST_F(PanelStack, ASceneChangeWaitsForItsReleaseAndForgetsThePanels) {
    Open(PanelType::Setting, true);
    SceneController::OnActiveSceneChanged() += Note("changed");
    SceneController::LoadScene(Scenes::GameMain);
    // Ignored, because a change to GameMain is already waiting. That one stays back until
    // ActiveScene releases it, however much time passes.
    SceneController::LoadScene(Scenes::GameHome);
    RunSeconds(1);
    EXPECT_THAT(notes, IsEmpty());

    SceneController::ActiveScene(Scenes::GameMain);
    ASSERT_TRUE(Testing::RunUntil([&] { return !notes.empty(); }));
    EXPECT_EQ(SceneManager::ActiveScene(), "GameMain");
    EXPECT_FALSE(ui.PanelAny());

    // A load that the old scene asked for must not disturb the new scene's.
    ui.PushPanel(PanelType::Setting, true);
    // Loads the scene while the push above is still under way. If the old request were carried
    // over, the new scene would end up with two panels or an error.
    SceneManager::Load("GameHome");
    Open(PanelType::Setting, true);
    EXPECT_EQ(ui.AllPanelStack().size(), 1u);
    EXPECT_EQ(PanelObjects(), 1u);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Overlays, AFlyingIconUpdatesItsCounterOnArrival) {
    const std::pair<PropType, EventID> counters[] = {{PropType::Gold, EventID::OnGoldUpdate},
                                                     {PropType::Star, EventID::OnLevelStarUpdate},
                                                     {PropType::Bolt, EventID::OnPropBoltUpdate},
                                                     {PropType::Undo, EventID::OnPropUndoUpdate},
                                                     {PropType::Hint, EventID::OnPropHintUpdate}};
    for (const auto& [type, id] : counters) {
        notes.clear();
        const Ref icon = Ref(GameObject::Create("Icon"));
        // The amount posted is 3, the sum of the 2 and 1 passed to GetProp. It is posted while the
        // icon still exists and has reached its goal, and the done callback follows.
        GameEventHandler::Instance().Register<int>(id, [&](int amount) {
            notes.push_back(std::to_string(amount));
            EXPECT_NEAR(glm::distance(icon->transform.Position(), {51, 2, 20}), 0, 1e-3);
        });
        ui.GetProp(type, 2, 1, *icon, {51, 2, 20}, 0.5f, Note("done"));
        RunSeconds(0.6);
        EXPECT_THAT(notes, ElementsAre("3", "done")) << EnumName(type);
        EXPECT_FALSE(icon);
        // The listener captures this pass's icon by reference, so it must be gone before the pass
        // ends.
        GameEventHandler::Instance().UnregisterAll(id);
    }
}

TEST_F(Overlays, ANewToastCutsOffTheOldAndRunsItsFullTime) {
    WriteAsset("catalog/UI/Toast.json", R"({"CanvasGroup": {}, "ToastPopup": {"container": "box", "toast": "box"},
        "children": {"box": {"RectTransform": {}, "Label": {}}}})");
    ui.Toast("one");
    auto& view = *GameObject::FindOfType<UI::ToastPopup>();
    // The old toast is replaced at once, halfway, and at 1.1 seconds, which lies between 0.95,
    // where a toast is still fully visible, and 1.25, where it is gone. Each time the new one must
    // begin at the starting position and last as long as a fresh one.
    for (const double age : {0.0, 0.5, 1.1}) {
        ui.Toast("one");
        RunSeconds(age);
        ui.Toast("two");
        EXPECT_EQ(view.container->AnchoredPosition().y, -200);
        RunSeconds(0.95);
        EXPECT_EQ(view.canvasGroup->alpha, 1) << age;
        EXPECT_EQ(view.toast->text, "two");
        RunSeconds(0.3);
        EXPECT_FALSE(view.container->Owner().IsActive());
    }
    // Every toast reuses the same object.
    EXPECT_EQ(ui.PopupCanvas->Owner().Children().size(), 1u);
}

TEST_F(Overlays, TheSpinnerBlocksTapsAndNeverSpinsTwice) {
    WriteAsset(
        "catalog/UI/PropLoading.json",
        R"({"Image": {}, "PropLoading": {"content": "ring", "mask": ".", "rectTransform": "ring", "duration": 0.5},
        "children": {"ring": {"RectTransform": {}}}})");
    // Hiding and showing again, then showing twice in a row, must leave a single spin. A second
    // one on the same ring would change the angle measured below.
    for (const bool show : {true, false, true, true}) ui.PropLoading(show);
    RunSeconds(0.75);
    const Quat turned = GameObject::FindOfType<UI::PropLoading>()->rectTransform->GetTransform().localRotation;
    EXPECT_NEAR(ToEuler(turned).z, 60, 1e-2);
    EXPECT_TRUE(RaycastUtilities::PointerIsOverUI({100, 100}));
    ui.PropLoading(false);
    EXPECT_FALSE(RaycastUtilities::PointerIsOverUI({100, 100}));
}

TEST_F(Overlays, TheAdCoverCountsAsShowingOnlyWhenFullyUp) {
    WriteAsset(
        "catalog/UI/AdLoading.json",
        R"({"Animator": {}, "AdLoadingPopup": {"animator": ".", "content": "a", "description": "a"}, "children": {"a": {}}})");
    // Stops scaled time for the whole test, so the cover has to run on unscaled time.
    Time::SetScale(0);
    ui.AdLoading(true, Note("shown"));
    RunSeconds(1);
    // The cover needs a little over a second to come up, so this hide overtakes it. Its callback
    // therefore comes first, and the late shown callback must not make the cover count as up.
    ui.AdLoading(false, Note("hidden"));
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("hidden", "shown"));
    EXPECT_FALSE(ui.HasAdLoading());

    ui.AdLoading(true);
    RunSeconds(1.05);
    EXPECT_FALSE(ui.HasAdLoading());
    RunSeconds(0.1);
    EXPECT_TRUE(ui.HasAdLoading());
}

TEST_F(Overlays, TheAdCoversBackdropStaysUntilWhatFollowsHasBeenOpened) {
    WriteAsset("catalog/UI/AdLoading.json", R"({"Animator": {}, "AdLoadingPopup": {"animator": ".", "content": "a",
        "description": "a", "cover": "b"}, "children": {"a": {}, "b": {"active": false}}})");
    ui.AdLoading(true);
    RunSeconds(1.2);
    auto& view = *GameObject::FindOfType<UI::AdLoadingPopup>();
    bool coveredAtCallback = false;
    ui.AdLoading(false, [&] { coveredAtCallback = view.cover->IsActive(); });
    // Hiding removes the content and raises the backdrop within the call. The backdrop itself goes
    // a moment later.
    EXPECT_FALSE(view.content->IsActive());
    EXPECT_TRUE(view.cover->IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(coveredAtCallback);
    EXPECT_FALSE(view.cover->IsActive());

    // A cover asked for again while the hide waits is left up.
    ui.AdLoading(true);
    RunSeconds(1.2);
    ui.AdLoading(false);
    ui.AdLoading(true);
    RunSeconds(0.1);
    EXPECT_TRUE(view.cover->IsActive());
}

TEST_F(Overlays, TheTransitionMaskDropsWhatWasAskedDuringAnUncover) {
    // In reports its start at 0 and its end at 0.3 seconds. A request for Out waits until In has
    // played through, and Out returns to Clear by itself.
    Testing::Instantiate(R"({"TransferMask": {}, "Animator": {"states": {
        "Clear": {"on": {"In": "In"}},
        "In": {"events": [[0, "TransferInStart"], [0.3, "TransferInEnd"]], "on": {"Out": {"to": "Out", "exitTime": 1}}},
        "Out": {"events": [[0, "TransferOutStart"], [0.3, "TransferOutEnd"]], "next": "Clear"}}}})");
    auto& mask = UI::TransferMask::Instance();
    mask.OnTransferInStart += Note("covering");
    mask.OnTransferInEnd += [&] { mask.TransferOut(); };
    // Asks for a new cover while the uncover is running. If it were kept, a second round would fit
    // into the 2 seconds and note covering again.
    mask.OnTransferOutStart += [&] { mask.TransferIn(); };
    mask.OnTransferOutEnd += Note("clear");
    mask.TransferIn();
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("covering", "clear"));
}

TEST_F(Screens, EveryScreenShowsTheDesignsWidth) {
    // The first two screens differ only in height and have the same banner height, so height does
    // not enter into it.
    const struct {
        int width, height;
        float dpi, cameraSize, banner;
    } screens[] = {{1080, 1920, 420, 9.6f, 158}, {1080, 2400, 420, 12, 158}, {1536, 2048, 320, 7.2f, 187.5f}};
    for (const auto& screen : screens) {
        Screen::Set({screen.width, screen.height, screen.dpi});
        const Dimensions actual = ScreenController::ActualDimensions();
        EXPECT_FLOAT_EQ(actual.CameraSize, screen.cameraSize);
        // Twice the camera size is the visible height, and times the ratio it is the width. For
        // 1080 by 2400 that is 24 * 0.45 = 10.8, and for 1536 by 2048 it is 14.4 * 0.75 = 10.8.
        EXPECT_FLOAT_EQ(2 * actual.CameraSize * actual.ScreenRatio(), 10.8f);
        EXPECT_FLOAT_EQ(ScreenController::GetBannerHeight(), screen.banner);
    }
}

TEST_F(Screens, AWorldPointMapsOntoTheCanvas) {
    // The offset (2, 4) halves to (1, 2) on the canvas. Added to the canvas centre (50, 0, 20) it
    // gives (51, 2, 20).
    EXPECT_NEAR(glm::distance(TransformUtil::WorldPos2UIWorldPos({2, 4, 0}, *ui.PopupCanvas), {51, 2, 20}), 0, 1e-3);
    EXPECT_FALSE(ScreenController::ActiveFxCamera());
}

}  // namespace

}  // namespace Quillmere::Scripts
