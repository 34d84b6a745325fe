/*
 * Builds streams when a behaviour starts or is told to, and logs what comes through some of them.
 * Subscriptions handed to Keep live until the behaviour is destroyed; streams that are only held
 * in locals read nothing.
 */
#include "samples/Streams/Behaviours.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace Samples::Streams {

using namespace Engine;

void LifecycleTest::Start() {
    const Ref<GameObject> object = Owner();
    // The reference is tested at each read, so an object that is gone counts as inactive.
    const auto activity = EveryChange([object] { return object && object->IsActive(); });
    const auto enabled = activity.Where([](bool active) { return active; });
    const auto disabled = activity.Where([](bool active) { return !active; });
    const auto animatorMoved =
        EveryFrame(Phase::LateUpdate).Where([object](Unit) { return object && RunningComponent<Animator>(*object); });
    const auto canvasGroupChanged = EveryChange([object] { return object ? CanvasGroup::On(*object).alpha : 0.f; });
}

void MessageBrokerTest::RegisterMessage() {
    // Messages may be published on any thread; this hop brings the log call to the main one.
    Keep(MessageBroker::Receive<Message>().ObserveOnMainThread().Subscribe(
        [](const Message& message) { Log::Info("message is [" + message.Name + ", " + message.Info + "]"); }));
}

void ObservableTest::Start() {
    Keep(Timer(2).Subscribe([](Unit) { Log::Info("2 seconds"); }));
    Keep(EveryFrame().Where([](Unit) { return Input::PointerDown(); }).Delay(0.2).Subscribe([](Unit) {
        Log::Info("clicked");
    }));
    // A value comes each frame, but Sample passes on the last of each second: 60 frames give one
    // line.
    Keep(EveryFrame().Sample(1).Subscribe([](Unit) { Log::Info("sample 1 seconds"); }));
}

void SubjectTest::Start() {
    Keep(_subject.Subscribe([](int) {}));
    const auto batches = _subject.Buffer(0.25);
}

}  // namespace Samples::Streams
