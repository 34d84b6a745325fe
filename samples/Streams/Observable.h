// A small kit of reactive streams over the engine's events. Main thread only, but for publishing a message.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Wait.h"

namespace Samples::Streams {

using Unit = std::monostate;

// Values over time. Nothing happens until somebody subscribes, and all stops when the connection goes.
template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;

    explicit Observable(std::function<Engine::Connection(Observer)> subscribe) : _subscribe(std::move(subscribe)) {}

    Engine::Connection Subscribe(Observer observer) const { return _subscribe(std::move(observer)); }

    Observable Where(std::function<bool(const T&)> accepts) const {
        return Observable([source = *this, accepts](Observer next) {
            return source.Subscribe([=](const T& value) {
                if (accepts(value)) next(value);
            });
        });
    }

    Observable Delay(double seconds) const {
        return Defer([seconds](std::function<void()> deliver) { Engine::Delay(seconds).Then(deliver); });
    }

    Observable ObserveOnMainThread() const {
        return Defer([](std::function<void()> deliver) { Engine::SyncContext::Main().Post(deliver); });
    }

    // What came during each period of game time, at its end.
    Observable<std::vector<T>> Buffer(double seconds) const {
        return Observable<std::vector<T>>([source = *this, seconds](std::function<void(const std::vector<T>&)> next) {
            const auto values = std::make_shared<std::vector<T>>();
            auto both = std::make_shared<std::pair<Engine::Connection, Engine::Connection>>(
                source.Subscribe([values](const T& value) { values->push_back(value); }),
                Engine::FrameLoop::On(Engine::Phase::Waits).Connect([=, end = Engine::Time::Now() + seconds]() mutable {
                    if (Engine::Time::Now() < end) return;
                    end += seconds;
                    next(std::exchange(*values, {}));
                }));
            return Engine::Connection([both] { *both = {}; });
        });
    }

    // The last value of each period that had one.
    Observable Sample(double seconds) const {
        return Observable([periods = Buffer(seconds)](Observer next) {
            return periods.Subscribe([next](const std::vector<T>& values) {
                if (!values.empty()) next(values.back());
            });
        });
    }

private:
    // Hands each delivery to `schedule`. One that is still waiting when the subscription ends is dropped.
    Observable Defer(std::function<void(std::function<void()>)> schedule) const {
        return Observable([source = *this, schedule](Observer next) {
            const auto observer = std::make_shared<Observer>(std::move(next));
            const auto link = std::make_shared<Engine::Connection>(
                source.Subscribe([schedule, weak = std::weak_ptr(observer)](const T& value) {
                    schedule([weak, value] {
                        if (const auto subscribed = weak.lock()) (*subscribed)(value);
                    });
                }));
            return Engine::Connection([observer, link] { link->Disconnect(); });
        });
    }

    std::function<Engine::Connection(Observer)> _subscribe;
};

// A stream that is fed by hand. Copies share it.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<Engine::Event<const T&>>()) {}
    void OnNext(const T& value) const { (*_event)(value); }

private:
    explicit Subject(std::shared_ptr<Engine::Event<const T&>> event)
        : Observable<T>([event](auto observer) { return event->Connect(std::move(observer)); }), _event(event) {}

    std::shared_ptr<Engine::Event<const T&>> _event;
};

// A value that tells of its changes. A new subscriber first gets the present one.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (std::exchange(_value, value) != value) _changes.OnNext(value);
    }
    Engine::Connection Subscribe(typename Observable<T>::Observer observer) const {
        observer(_value);
        return _changes.Subscribe(std::move(observer));
    }

private:
    T _value;
    Subject<T> _changes;
};

// One stream for each type of message, for the whole process.
namespace MessageBroker {

template <class T>
const Subject<T>& Receive() {
    static const auto& subject = *new Subject<T>;
    return subject;
}

template <class T>
void Publish(const T& message) {
    Receive<T>().OnNext(message);
}

}  // namespace MessageBroker

inline Observable<Unit> EveryFrame(Engine::Phase phase = Engine::Phase::Update) {
    return Observable<Unit>([phase](auto next) { return Engine::FrameLoop::On(phase).Connect([next] { next({}); }); });
}

// One value, that long after subscribing.
inline Observable<Unit> Timer(double seconds) {
    return Observable<Unit>([](auto next) {
               next({});
               return Engine::Connection();
           })
        .Delay(seconds);
}

// What `read` gives, in each frame in which it differs from the frame before.
template <class Read, class T = std::invoke_result_t<Read>>
Observable<T> EveryChange(Read read) {
    return Observable<T>([read](auto next) {
        return EveryFrame(Engine::Phase::LateUpdate).Subscribe([=, last = read()](Unit) mutable {
            if (const T now = read(); std::exchange(last, now) != now) next(now);
        });
    });
}

}  // namespace Samples::Streams
