/*
 * Ties each sample component type to the string under which it is registered, so renaming a class
 * leaves that name as it was. The types are registered before the assets that may use them are
 * mounted.
 */
#include "samples/Samples.h"

#include "samples/FrameTasks/CoinCollection.h"
#include "samples/Streams/Behaviours.h"
#include "samples/Tweens/BezierTest.h"

namespace Samples {

void Install() {
    using Engine::RegisterComponent;
    RegisterComponent<FrameTasks::CoinCollection>("CoinCollection");
    RegisterComponent<Streams::LifecycleTest>("LifecycleTest");
    RegisterComponent<Streams::MessageBrokerTest>("MessageBrokerTest");
    RegisterComponent<Streams::ObservableTest>("ObservableTest");
    RegisterComponent<Streams::ReactiveTest>("ReactiveTest");
    RegisterComponent<Streams::SubjectTest>("SubjectTest");
    RegisterComponent<Tweens::BezierTest>("BezierTest");
    Engine::Assets::Mount(SAMPLE_ASSETS);
}

}  // namespace Samples
