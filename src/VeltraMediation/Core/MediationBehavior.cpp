/*
 * Gives the SDK one hidden scene object and two ways to run code on the main thread.
 * ExecuteInUpdate fills a locked queue that Update empties once a frame, while
 * RunOnVeltraMainThread goes through VeltraSyncContext. Queued actions wait until Instance has
 * created the component, as ExecuteInUpdate does not create it.
 */
#include "VeltraMediation/Core/MediationBehavior.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "Engine/Core/Log.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"

namespace VeltraMediation::Core {
namespace {

struct AdEventsQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    std::atomic<bool> empty = true;  // Spares an idle frame the lock.
};

AdEventsQueue& Queue() {
    // Never destroyed, so a thread that still queues while the process exits finds it intact.
    static auto& queue = *new AdEventsQueue;
    return queue;
}

}  // namespace

MediationBehavior& MediationBehavior::Instance() {
    static auto& instance = *new Engine::Ref<MediationBehavior>;
    if (!instance) {
        auto& host = Engine::GameObject::Create("OrbelleMediation");
        host.hidden = true;
        host.KeepAcrossScenes();
        instance = host.AddComponent<MediationBehavior>();
    }
    return *instance;
}

void MediationBehavior::ExecuteInUpdate(std::function<void()> action) {
    if (!action) return;
    AdEventsQueue& queue = Queue();
    const std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
    queue.empty = false;
}

void MediationBehavior::RunOnVeltraMainThread(std::function<void()> action) {
    if (!action) throw std::invalid_argument("The action can not be null.");
    Async::Dispatcher::VeltraSyncContext::Post(std::move(action));
}

void MediationBehavior::Update() {
    AdEventsQueue& queue = Queue();
    if (queue.empty) return;
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(queue.mutex);
        // The actions run after the lock is released, so one that queues another does not
        // deadlock; the new one waits for the next frame.
        actions.swap(queue.actions);
        queue.empty = true;
    }
    for (const auto& action : actions) Engine::LogExceptions(action);
}

}  // namespace VeltraMediation::Core
