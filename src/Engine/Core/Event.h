// The one kind of callback list. Any thread may change or raise an event; handlers run on the raising thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Core/Connection.h"
#include "Engine/Core/Delegate.h"

namespace Engine {

// Raising runs the handlers that were there when it began, in the order they were added, and allocates nothing.
// A handler may add, remove, raise again or destroy the event. Its exception skips the rest and reaches the raiser.
//
//     mask.OnCovered += {this, &GameStart::ActivateScene};   // Until removed, or until `this` is destroyed.
//     mask.OnCovered -= {this, &GameStart::ActivateScene};
//     _covered = mask.OnCovered.Connect([this] { ... });     // For as long as the Connection lives.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // An empty handler is ignored. A handler added twice runs twice.
    void operator+=(Handler handler) { Add(std::move(handler), nullptr); }

    // Removes the latest equal handler, if there is one. A raise that is under way still calls it.
    void operator-=(const Handler& handler) {
        _state->Change([&](Slots& slots) {
            const auto found =
                std::find_if(slots.rbegin(), slots.rend(), [&](const Slot& slot) { return slot.handler == handler; });
            if (found != slots.rend()) slots.erase(std::next(found).base());
        });
    }

    // Once disconnected the handler is not called again, not even by a raise that is under way.
    Connection Connect(Handler handler) {
        auto connected = std::make_shared<std::atomic<bool>>(true);
        Add(std::move(handler), connected);
        return Connection([weak = std::weak_ptr(_state), connected] {
            *connected = false;
            if (const auto state = weak.lock()) {
                state->Change([&](Slots& slots) {
                    std::erase_if(slots, [&](const Slot& slot) { return slot.connected == connected; });
                });
            }
        });
    }

    void Clear() {
        _state->Change([](Slots& slots) { slots.clear(); });
    }

    std::size_t Count() const {
        const auto slots = _state->Snapshot();
        return slots ? std::ranges::count_if(*slots, [](const Slot& slot) { return !slot.handler.IsOrphaned(); }) : 0;
    }
    bool Empty() const { return Count() == 0; }

    void operator()(Args... args) const {
        const auto slots = _state->Snapshot();
        if (!slots) return;
        for (const Slot& slot : *slots) {
            if (!slot.connected || *slot.connected) slot.handler(args...);
        }
    }

private:
    struct Slot {
        Handler handler;
        std::shared_ptr<std::atomic<bool>> connected;
    };
    using Slots = std::vector<Slot>;

    // The list is replaced whole on every change, so a snapshot is only a pointer.
    struct State {
        std::shared_ptr<const Slots> Snapshot() {
            const std::lock_guard lock(mutex);
            return slots;
        }

        template <class F>
        void Change(F change) {
            std::shared_ptr<const Slots> previous;  // Dropped after the lock: a handler's captures may disconnect.
            const std::lock_guard lock(mutex);
            auto next = slots ? std::make_shared<Slots>(*slots) : std::make_shared<Slots>();
            change(*next);
            previous = std::exchange(slots, std::move(next));
        }

        std::mutex mutex;
        std::shared_ptr<const Slots> slots;
    };

    void Add(Handler handler, std::shared_ptr<std::atomic<bool>> connected) {
        if (!handler) return;
        _state->Change([&](Slots& slots) {
            std::erase_if(slots, [](const Slot& slot) { return slot.handler.IsOrphaned(); });
            slots.push_back({std::move(handler), std::move(connected)});
        });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
