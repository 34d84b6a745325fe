/*
 * Drives objects through their lives and checks the order in which their hooks run, how templates
 * and scenes are loaded, and how parents, pools and input behave. Most tests put a Probe on the
 * objects; it appends its owner's name and the hook to one shared string, which a test compares as
 * a whole. Instantiating or destroying brings some hooks at once, while others wait until frames
 * are run, so the place of each RunFrames call is part of what is tested.
 */
#include "Engine/Core/Application.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Support/Support.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;

std::string trace;

// Empties the trace as it is read, so the next comparison covers only the hooks that ran since.
std::string TakeTrace() {
    return std::exchange(trace, "");
}

struct Probe : Component {
    void Read(Field fields) override {
        // The key is a reserved word in C++, so the member has another name.
        fields("friend", companion);
        fields("onPoke", onPoke);
    }
    void Expose(Bindings& bindings) override {
        // The number in the template's parentheses arrives as the argument, so Poke(3) notes
        // "poke3".
        bindings.IntHandler("Poke", [this](int times) { Note("poke" + std::to_string(times)); });
    }

    // The trace is written before the callback runs, because the callback may throw or destroy
    // this very probe. For the same reason nothing here touches the probe afterwards.
    void Note(const std::string& hook) {
        trace += Owner().name + '.' + hook + ' ';
        onHook(hook);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationQuit() override { Note("quit"); }

    Ref<Probe> companion;
    Action onPoke;
    Delegate<const std::string&> onHook;
};

struct Scene : testing::Test {
    // Templates can only name components that are registered, so this comes before a test's first
    // Instantiate.
    Scene() { RegisterComponent<Probe>("Probe"); }
};

TEST_F(Scene, HooksRunInOrderThroughAnObjectsLife) {
    GameObject& root =
        Instantiate(R"({"children": {"a": {"Probe": {}, "children": {"b": {"Probe": {}, "active": false}}}}})");
    const Ref<GameObject> a = root.Child("a");
    // An inactive object gets no hook, not even awake, until it is first activated. Start waits
    // for a frame.
    EXPECT_EQ(TakeTrace(), "a.awake a.enable ");

    a->Child("b").SetActive(true);
    RunFrames();
    // Each phase passes through both objects before the next begins, so b has started before a is
    // first updated.
    EXPECT_EQ(TakeTrace(), "b.awake b.enable a.start b.start a.update b.update a.late b.late ");

    a->SetActive(false);
    // A frame with the objects inactive adds nothing, and activating them again runs enable but
    // not awake or start.
    RunFrames();
    a->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable ");

    a->Child("b").Require<Probe>().SetEnabled(false);
    Application::NotifyQuit();
    // A disabled component still hears of pause and quit, and quitting brings a pause first.
    EXPECT_EQ(TakeTrace(), "b.disable a.pause b.pause a.quit b.quit ");

    // Destroy takes effect only at the end of the frame, so the reference still holds and a gets
    // one more update. The probe on b is disabled already, so it has no disable hook left to run.
    root.Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.update a.late a.disable a.destroy b.destroy ");
    // The reference knows that its object is gone and throws instead of reaching it.
    EXPECT_THROW(a->SetActive(true), MissingReference);
}

TEST_F(Scene, AnyHookMayDestroyItsOwnTreeOrThrow) {
    // Awake and enable are not in the list, because they run inside Instantiate, before the
    // callback can be set.
    for (const std::string when : {"start", "update", "late", "disable", "destroy"}) {
        const Ref<GameObject> root = Instantiate(R"({"children": {"a": {"Probe": {}}, "b": {"Probe": {}}}})");
        const Ref<Probe> probe = root->Child("a").Require<Probe>();
        probe->onHook = [&](const std::string& hook) {
            if (hook != when) return;
            // This destroys the parent of the object whose hook is still running, and the sibling
            // with it.
            root->DestroyImmediate();
            throw std::runtime_error("from a hook");
        };
        RunFrames();
        // For start, update and late the frame has already destroyed the tree and the reference is
        // empty. Disable and destroy need this call to bring them about.
        if (probe) probe->Owner().DestroyImmediate();
        RunFrames();

        EXPECT_FALSE(root) << when;
        EXPECT_THAT(TakeTrace(), testing::AllOf(HasSubstr("a.destroy"), HasSubstr("b.destroy"))) << when;
    }
    // One error for each of the five rounds: the exception is logged instead of leaving the frame
    // or the destroying call, and the hook does not run twice.
    EXPECT_EQ(Log::ErrorCount(), 5);
    EXPECT_TRUE(GameObject::Roots().empty());
}

TEST_F(Scene, TemplatesBindReferencesAndHandlers) {
    // The raw string needs a delimiter of its own, since the text after Poke(3 contains the two
    // characters that would end a plain one. Paths start at the object that holds the component,
    // and "/" is the root of the template. JSON keys should differ within an object, so "#2" tells
    // the second arm apart and is dropped from its name.
    GameObject& root = Instantiate(R"json({"layer": "UI", "Probe": {"friend": "arm/hand", "onPoke": "arm/hand:Poke(3)"},
        "children": {"arm": {"children": {"hand": {"Probe": {"friend": "/"}}}}, "arm#2": {}}})json");
    Probe& probe = root.Require<Probe>();
    // Drops the awake and enable hooks, so that only the poke is compared.
    TakeTrace();

    probe.onPoke();

    EXPECT_EQ(TakeTrace(), "hand.poke3 ");
    // The root refers to the hand and the hand back to the root, so two steps lead home.
    EXPECT_EQ(probe.companion->companion.Get(), &probe);
    EXPECT_EQ(GameObject::Find("arm/hand")->FullPath(), "Test(Clone)/arm/hand");
    EXPECT_EQ(root.Children()[1]->name, "arm");
    // Only the root names a layer; the hand takes it over from there.
    EXPECT_EQ(root.Child("arm/hand").layer, Layer::UI);
}

TEST_F(Scene, ABadTemplateSaysWhereAndLeavesNothing) {
    // In the third case the path leads nowhere; in the fourth the object exists but lacks the
    // component that the reference needs.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Probe": {}, "children": {"a": {"Prob": {}}}})", "children/a/Prob: unknown component"},
        {R"({"Probe": {"foe": 1}})", "Probe/foe: unknown field"},
        {R"({"Probe": {"friend": "b"}})", "Probe/friend: there is no object at \"b\""},
        {R"({"Probe": {"friend": "b"}, "children": {"b": {}}})", "Probe/friend: Test(Clone)/b has no"},
        {R"({"Probe": {"onPoke": ".:Prod"}})", "Probe/onPoke: nothing there exposes the handler Prod"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Instantiate(json); }, testing::ThrowsMessage<AssetError>(HasSubstr("Test.json: " + message)));
    }
    EXPECT_TRUE(GameObject::Roots().empty());
    // Even the first case, whose root has a good Probe, runs no awake: errors are found before any
    // hook runs.
    EXPECT_EQ(trace, "");
}

TEST_F(Scene, AsynchronousInstancesComeLaterInOrderAndNotUnderADeadParent) {
    WriteAsset("catalog/A.json", R"({"Probe": {}})");
    WriteAsset("catalog/B.json", R"({"Probe": {"enabled": false}})");
    GameObject& doomed = GameObject::Create("doomed");
    Catalog::InstantiateAsync("B");
    // The parent dies before a frame can build this one. Its request is cancelled, and the two
    // around it keep their order.
    const auto orphan = Catalog::InstantiateAsync("A", &doomed);
    Catalog::InstantiateAsync("A");
    doomed.DestroyImmediate();
    EXPECT_EQ(trace, "");

    RunFrames();

    // The probe in B is disabled, so it wakes but is neither enabled nor started. A second A would
    // show up before the first start.
    EXPECT_THAT(trace, testing::StartsWith("B(Clone).awake A(Clone).awake A(Clone).enable A(Clone).start "));
    EXPECT_THROW(orphan.Result(), OperationCancelled);
}

TEST_F(Scene, ALoadIsHeldUntilReleasedAndSparesPersistentObjects) {
    WriteAsset("scenes/One.json", R"({"children": {"old": {"Probe": {"enabled": false}}, "kept": {}}})");
    WriteAsset("scenes/Two.json", R"({"children": {"x": {"Probe": {"friend": "/y"}}, "y": {"Probe": {}}}})");
    SceneManager::Boot("One");
    GameObject::Find("kept")->KeepAcrossScenes();
    SceneManager::OnActiveSceneChanged() += [](const std::string& from, const std::string& to) {
        // The question mark would show that the new objects did not exist yet when the event came.
        trace += from + '>' + to + (GameObject::Find("y") ? " " : "? ");
    };

    const auto load = SceneManager::LoadAsync("Two");
    load->allowActivation = false;
    RunFrames(10);
    // A load that is held back stops at 0.9, however many frames pass, and the old scene stays
    // alive.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(TakeTrace(), "old.awake ");

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    // The old objects go first, then the event comes with the new ones already built, and only
    // then do these wake. Both are awake before either starts.
    EXPECT_THAT(trace, testing::StartsWith("old.destroy One>Two x.awake x.enable y.awake y.enable x.start y.start "));
    EXPECT_TRUE(GameObject::Find("kept"));
}

TEST_F(Scene, ANewParentKeepsTheWorldPoseEvenWhenItIsFlat) {
    GameObject& root = Instantiate(R"({"children": {
        "from": {"position": [1, 0], "rotation": [0, 0, 90], "scale": 2, "children": {"child": {"position": [1, 0]}}},
        "to": {"position": [5, 5], "scale": [4, 4, 0]}}})");
    GameObject& child = root.Child("from/child");

    // The new parent's z scale of 0 leaves its matrix without an inverse. The child was at 1 + 2 *
    // 1 turned by 90 degrees, which is (1, 2), and its world scale of 2 under a parent of 4
    // becomes 0.5.
    child.SetParent(&root.Child("to"));
    EXPECT_LT(glm::distance(child.transform.Position(), Vec3(1, 2, 0)), 1e-5f);
    EXPECT_EQ(child.transform.localScale.x, 0.5f);

    root.transform.localPosition.x = 10;
    EXPECT_NEAR(child.transform.WorldMatrix()[3].x, 11, 1e-5f);
    // The root would become its own descendant.
    EXPECT_THROW(root.SetParent(&child), std::logic_error);
}

TEST(ObjectPool, ReusesLiveObjectsAndRefusesADoubleReturn) {
    ObjectPool<GameObject> pool({.create = []() -> GameObject& { return GameObject::Create("pooled"); },
                                 .onDestroy = &GameObject::DestroyImmediate,
                                 .maxFree = 2});
    GameObject &a = pool.Take(), &b = pool.Take(), &c = pool.Take();
    // Two free places take a and b, so c is destroyed on its return.
    for (GameObject* object : {&a, &b, &c}) pool.Return(*object);

    EXPECT_TRUE(c.IsDestroyed());
    EXPECT_THROW(pool.Return(a), std::logic_error);
    b.DestroyImmediate();
    // Of the two free objects b has been destroyed meanwhile, so Take has to pass over it.
    EXPECT_EQ(&pool.Take(), &a);
}

TEST(Input, TapsFedBetweenTwoFramesAreEachSeenPressedThenReleased) {
    Input::SetMultiTouch(false);
    Input::FeedPress(0, {1, 0});
    // With multi-touch off a second finger is ignored, so its 9 must not turn up below.
    Input::FeedPress(1, {9, 0});
    Input::FeedRelease(0, {2, 0});
    Input::FeedPress(0, {3, 0});
    Input::FeedCancel();

    std::string seen;
    // Each event of the finger gets a frame of its own although all were fed before the first.
    // Four frames show one each and the fifth shows none.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        for (const Input::Pointer& p : Input::Pointers()) {
            seen += (p.pressed ? "down" : p.cancelled ? "cancel" : "up") + Strings::ToText(p.position.x) + ' ';
        }
    }
    EXPECT_EQ(seen, "down1 up2 down3 cancel3 ");
}

}  // namespace
}  // namespace Engine
