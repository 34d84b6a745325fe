/*
 * Covers which handler an event removes and what happens when handlers change the event, or
 * destroy it or their own object, while it is being raised. Handlers leave letters in a string, so
 * its content shows both who was called and in which order.
 */
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Support/Support.h"

namespace Engine {
namespace {

struct Listener : Component {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string heard;
};

TEST(Event, RemovesTheLatestEqualHandler) {
    auto& one = GameObject::Create("one").AddComponent<Listener>();
    auto& other = GameObject::Create("other").AddComponent<Listener>();
    Event<> event;
    event += {&one, &Listener::A};
    event += {&one, &Listener::B};
    event += {&one, &Listener::A};
    event += {&other, &Listener::A};
    // A null handler adds nothing, which the count of 3 at the end confirms.
    event += nullptr;

    // Taking away the later of the two equal handlers leaves "ab". Taking the first would leave
    // "ba".
    event -= {&one, &Listener::A};
    // This pair was never added, so nothing is removed.
    event -= {&other, &Listener::B};
    event();

    EXPECT_EQ(one.heard, "ab");
    EXPECT_EQ(other.heard, "a");
    EXPECT_EQ(event.Count(), 3u);
}

TEST(Event, RaisesOverASnapshotButNotToTheDisconnected) {
    std::string heard;
    auto event = std::make_unique<Event<>>();
    const Action removed = [&] { heard += 'r'; };
    Connection disconnected;
    *event += [&] {
        *event += [&] { heard += 'n'; };
        *event -= removed;
        disconnected.Disconnect();
        event.reset();
    };
    *event += removed;
    disconnected = event->Connect([&] { heard += 'd'; });
    const Connection outlivesTheEvent = event->Connect([&] { heard += 'o'; });

    (*event)();

    // The removed handler is still in the snapshot and is called, the new one is not in it, and
    // the disconnected one is skipped. The last runs although the event itself is gone by then.
    EXPECT_EQ(heard, "ro");
}

TEST(Event, AHandlerMayDestroyItsObjectAndIsNotCalledAgain) {
    GameObject& object = GameObject::Create("object");
    auto& listener = object.AddComponent<Listener>();
    int calls = 0;
    Event<> event;
    event += {&listener, [&] {
                  object.DestroyImmediate();
                  // Touches the listener right after its destruction, so its memory must last
                  // until the handler returns.
                  listener.A();
                  ++calls;
              }};

    event();
    event();
    Testing::RunFrames();
    event();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace Engine
