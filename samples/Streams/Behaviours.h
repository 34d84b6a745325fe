// Behaviours that show the stream kit at work.
#pragma once

#include "Engine/Scene/Component.h"
#include "samples/Streams/Observable.h"

namespace Samples::Streams {

// Its subscriptions end with it.
class StreamBehaviour : public Engine::Component {
protected:
    void Keep(Engine::Connection subscription) { _subscriptions.push_back(std::move(subscription)); }
    void OnDestroy() override { _subscriptions.clear(); }

private:
    std::vector<Engine::Connection> _subscriptions;
};

// An object's life as streams, which cost nothing while nobody subscribes.
class LifecycleTest final : public StreamBehaviour {
    void Start() override;
};

struct Message {
    std::string Name;
    std::string Info;
};

class MessageBrokerTest final : public StreamBehaviour {
public:
    void RegisterMessage();
    void SendMessage() { MessageBroker::Publish(Message{"name", "info"}); }
};

class ObservableTest final : public StreamBehaviour {
    void Start() override;
};

class ReactiveTest final : public StreamBehaviour {
public:
    void Test() { Index.SetValue(Index.Value() + 1); }

    ReactiveProperty<int> Index{0};
    std::optional<ReactiveProperty<bool>> Flag;
};

class SubjectTest final : public StreamBehaviour {
    void Start() override;

    Subject<int> _subject;
};

}  // namespace Samples::Streams
