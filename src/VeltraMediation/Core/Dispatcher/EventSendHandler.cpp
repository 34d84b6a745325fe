/*
 * Runs queued actions one after another on a single long-running job. Callers append under a mutex
 * and signal; the job swaps the whole queue out and runs that batch unlocked, so an action may
 * queue more without deadlock.
 */
#include "VeltraMediation/Core/Dispatcher/EventSendHandler.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include <pthread.h>

#include "Device/Java.h"
#include "Engine/Core/Workers.h"

namespace VeltraMediation::Core::EventSendHandler {
namespace {

class SingleThread {
public:
    SingleThread() {
        Engine::Workers::Post([this] { Run(); }, Engine::Workers::Job::Long);
    }

    void QueueTask(std::function<void()> action) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(action));
        _changed.notify_one();
    }

private:
    void Run() {
        pthread_setname_np(pthread_self(), "EventSendThread");
        const Device::Java::AttachedThread attached;
        const Engine::CancellationToken stop = Engine::Workers::StopToken();
        // The empty action makes the queue non-empty at a stop, since otherwise the wait in
        // TakeAll would not end.
        const Engine::Connection wake = stop.OnCancelled([this] { QueueTask(nullptr); });
        while (!stop.IsCancelled()) {
            for (const auto& action : TakeAll()) {
                if (action) action();
            }
        }
    }

    std::vector<std::function<void()>> TakeAll() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_queue.empty(); });
        return std::exchange(_queue, {});
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::function<void()>> _queue;
};

}  // namespace

void QueueTask(std::function<void()> action) {
    // Never deleted, because the posted job keeps a plain `this`.
    static auto& thread = *new SingleThread;
    thread.QueueTask(std::move(action));
}

std::int64_t IncreaseAndGetId() {
    static std::atomic<std::int64_t> next = 0;
    // Gives the value from before the increment, so the first id is 0 and concurrent callers get
    // different ones.
    return next++;
}

}  // namespace VeltraMediation::Core::EventSendHandler
