/*
 * Drives the UI with a simulated finger, wheel and keyboard and checks which objects answer. Most
 * tests show a small tree, feed input through Press, Move, Release or Tap, and then read a click
 * count or a list of reported values. Input is fed first and handled when frames run, so the
 * fixture's helpers run frames after feeding it. Other tests ask EventSystem directly what lies
 * under a point or what could be tapped, which needs no input at all.
 */
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/TextInput.h"
#include "Engine/UI/Toggle.h"
#include "UIFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class UIPointer : public UIFixture {
protected:
    // Adds a handler that counts into the fixture, so clicks from several buttons, and from later
    // canvases in the same test, share one total.
    Button& CountClicks(std::string_view path) {
        auto& button = At<Button>(path);
        button.OnClick += [this] { ++clicks; };
        return button;
    }

    // Keeps the order of the hits, so the front of the list is what a tap would meet first.
    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const auto& hit : EventSystem::RaycastAll(point)) names.push_back(hit.object->name);
        return names;
    }

    // A piece of JSON without outer braces, to be spliced into a list of children. The button
    // spans 400 to 600 on both axes and its icon 450 to 550, so Middle hits the icon and the press
    // has to find its way up to the button.
    const std::string button = R"("button": {"RectTransform": {"size": 200}, "Image": {}, "Button": {},
                                             "children": {"icon": {"RectTransform": {}, "Image": {}}}})";
    int clicks = 0;
};

TEST_F(UIPointer, AClickIsAPressAndAReleaseOnOneButton) {
    Show(button);
    const Button& control = CountClicks("button");
    // The rim is on the button but beside the icon, while the other point misses both.
    const Vec2 rim{580, 500}, outside{700, 500};

    Press(Middle);
    EXPECT_TRUE(control.IsPressed());
    // Sliding off takes the pressed state away, and letting go there is no click. The next
    // attempts start outside or are cancelled, and must not click either.
    Move(outside);
    EXPECT_FALSE(control.IsPressed());
    Release(outside);
    Press(outside);
    Release(Middle);
    Press(Middle);
    Input::FeedCancel();
    Testing::RunFrames();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(control.IsPressed());

    Press(Middle);
    // The press landed on the icon and the release on the bare button. It still counts, because
    // what matters is the button that both belong to.
    Release(rim);
    EXPECT_EQ(clicks, 1);

    // Quicker than a frame.
    Input::FeedPress(0, Middle);
    // Press and release are both waiting when the first frame starts, and neither may swallow the
    // other.
    Input::FeedRelease(0, Middle);
    Testing::RunFrames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIPointer, AButtonMayDestroyItsCanvasOrThrow) {
    Show(button);
    Testing::LogCapture log;
    Button& control = CountClicks("button");
    control.OnClick += [&] {
        // The counting handler was added first, so this one sees 1 on the first tap and throws,
        // then sees 2 on the second and destroys the canvas from inside its own click. The third
        // tap finds nothing, which leaves the count at 2.
        if (clicks == 1) throw std::runtime_error("Broken handler");
        canvas->DestroyImmediate();
    };
    Tap(Middle);
    EXPECT_TRUE(log.Contains("Broken handler"));
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(clicks, 2);

    // And it may be gone between the press and the release.
    Show(button);
    CountClicks("button");
    Press(Middle);
    canvas->DestroyImmediate();
    Release(Middle);
    EXPECT_EQ(clicks, 2);
}

// The panel is invisible and has a z scale of 0, yet it must still take taps: neither transparency
// nor a flattened transform switches hits off.
TEST_F(UIPointer, GroupsDecideWhetherAPanelAnswersCoversOrLetsThrough) {
    Show(R"("behind": {"Image": {}}, "panel": {"scale": [1.05, 1.05, 0], "CanvasGroup": {"alpha": 0}, "children": {)" +
         button + "}}");
    Button& control = CountClicks("panel/button");
    auto& group = At<CanvasGroup>("panel");
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    // A group that is not interactable refuses taps and submits but still appears among the hits,
    // so it goes on covering what is behind it.
    group.interactable = false;
    Tap(Middle);
    EventSystem::SendSubmit(control.Owner());
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(NamesAt(Middle), ElementsAre("icon", "button", "behind"));
    EXPECT_THAT(EventSystem::TapTargets(), testing::IsEmpty());

    group.interactable = true;
    // With raycasts off, the hits pass through to the object behind, while a submit sent straight
    // to the button still works.
    group.blocksRaycasts = false;
    EXPECT_THAT(NamesAt(Middle), ElementsAre("behind"));
    EventSystem::SendSubmit(control.Owner());
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIPointer, HitsComeInTheReverseOfDrawingOrder) {
    Testing::WriteAsset("scenes/Layers.json", R"({"children": {"$ref": "common/Stage",
        "overlay": {"Canvas": {"sortingOrder": -5}, "Image": {}},
        "MainCanvas": {"children": {"raised": {"Canvas": {"overrideSorting": true, "sortingOrder": 1}, "Image": {}},
                                    "first": {"Image": {}}, "second": {"Canvas": {"sortingOrder": -9}, "Image": {}}}},
        "Main Camera": {"position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": {"orthographic": false}},
        "world": {"scale": 0.01, "RectTransform": {}, "Canvas": {"mode": "World", "sortingOrder": 9}, "Image": {}}}})");
    SceneManager::Load("Layers");
    // Two numbers do not count as they look: the -9 on "second" is ignored because it lacks
    // overrideSorting, and the 9 on "world" cannot lift a world canvas above the others.
    EXPECT_THAT(NamesAt(Middle), ElementsAre("overlay", "raised", "second", "first", "world"));

    const Camera& camera = *Camera::Main();
    // The world rectangle is 100 * 0.01 = 1 unit wide, reaching 0.5 from its centre. So 0.45 is
    // inside and 0.55 outside, even through a tilted perspective camera.
    EXPECT_EQ(NamesAt(camera.WorldToScreen({0.45f, 0.45f, 0})).back(), "world");
    EXPECT_EQ(NamesAt(camera.WorldToScreen({0.45f, 0.55f, 0})).back(), "first");

    struct Shield : IRaycaster {
        void Raycast(Vec2, std::vector<RaycastHit>& hits) override { hits.push_back({GameObject::Find("VFX"), {}}); }
    } shield;
    // An added raycaster can put its hit ahead of the overlay canvas. Disconnecting takes it out
    // again while the local shield still exists.
    Connection shielding = EventSystem::AddRaycaster(shield);
    EXPECT_EQ(NamesAt(Middle).front(), "VFX");
    shielding.Disconnect();
    EXPECT_EQ(NamesAt(Middle).front(), "overlay");
}

TEST_F(UIPointer, AGuideMaskLetsTapsThroughOnlyItsHole) {
    Show(button + R"(, "wanted": {"scale": 2, "RectTransform": {"position": [300, 0]}, "Image": {}, "Button": {}},
        "guide": {"Mask": {}, "UnmaskRaycastFilter": {"unmask": "hole"}, "children": {
            "hole": {"RectTransform": {}, "Image": {}, "Unmask": {}}, "dim": {"Image": {}}}})");
    // The target is centred at (800, 500) and 200 wide after scaling, so the hole covers 700 to
    // 900 by 400 to 600. A tap at x 890 passes through and one at 910 meets the dimmer.
    At<Unmask>("guide/hole").FitTo(At<RectTransform>("wanted"));

    EXPECT_EQ(EventSystem::TapTargetAt({890, 590}), &canvas->Child("wanted"));
    EXPECT_EQ(NamesAt({910, 590}).front(), "dim");
    const auto targets = EventSystem::TapTargets();
    // The plain button in the middle is covered by the guide, so the target in the hole is the one
    // left.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_THAT(targets[0].screenPoint, IsAt(800, 500));
}

TEST_F(UIPointer, AFingerEntersWhatItSlidesOver) {
    Show(R"("a": {"RectTransform": {}, "Image": {}, "PointerTrigger": {}},
            "b": {"RectTransform": {"position": [100, 0]}, "Image": {}, "PointerTrigger": {}})");
    std::string entered;
    // The name is captured by value because the loop variable is gone by the time the handler
    // runs.
    for (const char* name : {"a", "b"}) At<PointerTrigger>(name).OnEnter += [&, name] { entered += name; };
    Press(Middle);
    Move({520, 500});
    Move({600, 500});
    Release({600, 500});
    Tap({600, 500});
    // Moving within "a" does not enter it again, sliding onto "b" does enter that, and the later
    // tap is a new entry.
    EXPECT_EQ(entered, "abb");
}

TEST_F(UIPointer, AToggleReportsOnlyWhatItIsAskedTo) {
    Show(R"("switch": {"$ref": "common/Widgets#Switch"})");
    auto& toggle = At<Toggle>("switch");
    std::vector<bool> reported;
    toggle.OnValueChanged += [&](bool on) { reported.push_back(on); };

    // The silent setter still updates the picture. Setting the value it already has is no change,
    // so the first report comes from the tap that turns it off.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(canvas->Child("switch/on").IsActive());
    toggle.SetIsOn(true);
    Tap(Middle);
    EXPECT_FALSE(canvas->Child("switch/on").IsActive());
    Tap(Middle);
    EXPECT_THAT(reported, ElementsAre(false, true));
}

TEST_F(UIPointer, DraggingAListScrollsItWithoutClickingARow) {
    Show(R"("list": {"$ref": "common/Widgets#ScrollList", "RectTransform": {"size": [400, 416]}})");
    GameObject& content = canvas->Child("list/Viewport/Content");
    for (int i = 0; i < 20; ++i) {
        auto& row =
            Testing::Instantiate(R"({"RectTransform": {"size": [300, 86]}, "Image": {}, "Button": {}})", &content);
        row.Require<Button>().OnClick += [this] { ++clicks; };
    }
    Testing::RunFrames();
    auto& view = At<ScrollView>("list");
    const Vec2 onRow{500, 440};
    // The list is 416 high about the centre and ends at y 292, so a row at 240 lies outside it and
    // must not be tappable.
    EXPECT_EQ(EventSystem::TapTargetAt({500, 240}), nullptr) << "a clipped row";

    Press(onRow);
    Release(onRow + Vec2(0, 5));
    EXPECT_EQ(clicks, 1) << "a shaky tap";

    Press(onRow);
    for (int y = 470; y <= 590; y += 30) Move({500, y});
    // The finger went from 440 to 590, but the first 30 only started the drag: 590 - 470 = 120.
    EXPECT_THAT(view.Offset(), IsAt(0, 120));
    Release({500, 620});
    Testing::RunSeconds(0.3);
    EXPECT_GT(view.Offset().y, 300) << "flung";
    EXPECT_EQ(clicks, 1);

    view.SetOffset({0, 0});
    Press(onRow);
    Move({500, 400});
    Move({300, 100});
    // Pulling 300 past the start moves the content by less than half of that, and the sideways
    // part is ignored. After the release it springs back to 0.
    EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(0), testing::Gt(-150)));
    Release({300, 100});
    Testing::RunSeconds(1);
    EXPECT_THAT(view.Offset(), IsAt(0, 0));

    // The wheel acts on whatever is under the pointer, so the pointer is moved there first.
    Input::FeedMove(0, onRow);
    Input::FeedWheel(-100);
    Testing::RunFrames();
    // A huge turn stops at the end: the content height less the 400 of it that are visible.
    EXPECT_THAT(view.Offset(), IsAt(0, 2022 - 400));
}

TEST_F(UIPointer, TextIsEditedByWholeCharactersAndReportedAtTheEnd) {
    Show(R"("input": {"$ref": "common/Widgets#TextInput"})");
    auto& input = At<TextInput>("input");
    std::vector<std::string> ended;
    input.OnEndEdit += [&](const std::string& text) { ended.push_back(text); };
    // Text goes in before the keys, and both are handled in the frames run after them.
    const auto type = [](std::string_view text, std::initializer_list<Input::Key> keys = {}) {
        Input::FeedText(text);
        for (const auto key : keys) Input::FeedKey(key);
        Testing::RunFrames();
    };
    using enum Input::Key;

    type("ignored");
    Tap(Middle);
    // Left and Backspace remove the whole 螺, although it takes several bytes. Backspace at the
    // start and Delete at the end do nothing, and the last Left puts the caret before 帽, where the
    // "!" goes.
    type("<b>é螺帽", {Left, Backspace, Home, Backspace, End, Delete, Left});
    type("!", {Enter});
    // The typed <b> must stay as plain text and not turn into markup.
    EXPECT_EQ(input.label->GetLayout().PlainText(), "<b>é!帽");

    Tap(Middle);
    type("dropped", {Escape});
    Tap(Middle);
    type("?");
    Tap({10, 10});
    // Enter, Escape and a tap elsewhere each end an edit and report once. Escape reports the text
    // from before that edit.
    EXPECT_THAT(ended, ElementsAre("<b>é!帽", "<b>é!帽", "<b>é!帽?"));
}

TEST_F(UIPointer, ALinkIsFoundUnderAScreenPoint) {
    Show(R"("text": {"scale": 0.5, "RectTransform": {"size": [900, 100], "position": [0, 200]},
        "Label": {"text": "<link=\"01\">terms</link> and also <link=\"02\">rules</link>"}})");
    auto& label = At<Label>("text");
    // The result is the link's position in the text, not its id, and -1 between links. The label
    // is drawn at half size, so the screen point has to be converted first.
    EXPECT_EQ(label.LinkAt({400, 700}), 0);
    EXPECT_EQ(label.LinkAt({500, 700}), -1);
    EXPECT_EQ(label.LinkAt({600, 700}), 1);
}

}  // namespace
}  // namespace Engine
