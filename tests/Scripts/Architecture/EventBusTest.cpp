/*
 * Checks how the event bus matches payload types and which listeners a post reaches. The tests
 * register member functions and lambdas on the one shared GameEventHandler, post values, and read
 * back a sum kept by a component or a list of calls.
 */
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/Models/NutColor.h"
#include "Support/Support.h"

namespace Quillmere::Scripts {

namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Counter : Component {
    void Add(int amount) { total += amount; }
    // Takes a const reference where Add takes a value. The bus counts both as an int payload, so
    // they can share one id.
    void AddOnce(const int& amount) {
        total += amount;
        GameEventHandler::Instance().Unregister(EventID::OnCombo, this, &Counter::AddOnce);
    }

    int total = 0;
};

struct EventBus : testing::Test {
    GameEventHandler& bus = GameEventHandler::Instance();
    Counter& counter = GameObject::Create("Counter").AddComponent<Counter>();
};

TEST_F(EventBus, AnIdKeepsItsPayloadTypeWhileAnyoneListens) {
    bus.Register(EventID::OnCombo, &counter, &Counter::Add);
    EXPECT_THAT([&] { bus.Register(EventID::OnCombo, [] {}); },
                ThrowsMessage<std::logic_error>(StartsWith("在事件OnCombo中尝试添加的委托类型不同[<")));
    EXPECT_THAT([&] { bus.Unregister(EventID::OnCombo, [] {}); },
                ThrowsMessage<std::logic_error>(StartsWith("在事件OnCombo中尝试移除的委托类型不同[<")));
    EXPECT_THAT([&] { bus.PostEvent(EventID::OnCombo, NutColor::Red); },
                ThrowsMessage<std::logic_error>("在事件OnCombo中尝试触发的委托类型错误"));
    bus.PostEvent(EventID::OnCombo, 3);
    EXPECT_EQ(counter.total, 3);

    // With the last listener gone the id forgets its type, so a bool payload and a listener
    // without any payload are both accepted.
    bus.Unregister(EventID::OnCombo, &counter, &Counter::Add);
    EXPECT_NO_THROW(bus.PostEvent(EventID::OnCombo, true));
    EXPECT_NO_THROW(bus.Register(EventID::OnCombo, [] {}));
}

TEST_F(EventBus, APostCallsWhoWasThereWhenItBegan) {
    bus.Register(EventID::OnCombo, &counter, &Counter::AddOnce);
    bus.Register(EventID::OnCombo, &counter, &Counter::Add);
    bus.Register(EventID::OnCombo, &counter, &Counter::Add);
    // All three are called although the first removes itself midway, which makes 3. One Add is
    // then removed, so the next post adds 10 once and makes 13.
    bus.PostEvent(EventID::OnCombo, 1);
    bus.Unregister(EventID::OnCombo, &counter, &Counter::Add);
    bus.PostEvent(EventID::OnCombo, 10);
    EXPECT_EQ(counter.total, 13);

    // One Add is still registered here; destroying its component is enough to end the calls.
    counter.DestroyImmediate();
    bus.PostEvent(EventID::OnCombo, 100);
    EXPECT_EQ(counter.total, 13);

    std::vector<int> calls;
    bus.Register(EventID::OnLevelStart, [&] {
        // Clearing the list during a post does not stop that post, so 2 is still recorded. The
        // second post finds nobody.
        bus.UnregisterAll(EventID::OnLevelStart);
        calls.push_back(1);
    });
    bus.Register(EventID::OnLevelStart, [&] { calls.push_back(2); });
    bus.PostEvent(EventID::OnLevelStart);
    bus.PostEvent(EventID::OnLevelStart);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

}  // namespace

}  // namespace Quillmere::Scripts
