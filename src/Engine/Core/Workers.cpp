/*
 * Runs short jobs on up to eight shared threads and gives long ones a thread each. Post hands a
 * job over under the pool's one mutex; workers take short jobs from the queue in order, run them
 * unlocked and signal `idle` afterwards. The waiting functions sleep on that signal and recheck
 * the shared state. Shutdown cancels the stop token, releases held jobs, settles and joins until
 * no long job is left, then ends the workers.
 */
#include "Engine/Core/Workers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "Engine/Core/Log.h"

namespace Engine::Workers {
namespace {

constexpr std::size_t MaxThreads = 8;

struct LongJob {
    std::thread thread;
    std::atomic<bool> finished = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    std::vector<std::thread> threads;
    std::list<LongJob> longJobs;
    std::size_t running = 0;
    bool held = false;
    bool joining = false;
    CancellationSource stop;

    bool HasWork() const { return !held && !queue.empty(); }

    std::function<void()> Pop() {
        auto job = std::move(queue.front());
        queue.pop_front();
        return job;
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return HasWork() || joining; });
            // Work comes before leaving, so workers that are told to go empty the queue first.
            if (!HasWork()) return;
            auto job = Pop();
            ++running;
            lock.unlock();
            LogExceptions(job);
            job = nullptr;  // What it holds may post more, and that must count before the pool looks idle.
            lock.lock();
            --running;
            idle.notify_all();
        }
    }

    // Threads are made only when needed.
    void Dispatch() {
        // Running jobs occupy their threads: 2 running and 3 queued call for 5 threads, 2 and 10
        // for the limit of 8.
        while (!held && threads.size() < std::min(running + queue.size(), MaxThreads)) {
            threads.emplace_back(&Pool::Work, this);
        }
        wake.notify_all();
    }

    void StartLong(std::function<void()> job) {
        longJobs.remove_if([](LongJob& old) {
            if (!old.finished) return false;
            // Cannot deadlock although the mutex is held: `finished` is set under it, so that
            // thread has already released it.
            old.thread.join();
            return true;
        });
        // The thread keeps a reference to its entry, which a list leaves in place through later
        // additions and JoinLong's swap.
        LongJob& entry = longJobs.emplace_back();
        entry.thread = std::thread([this, &entry, job = std::move(job)]() mutable {
            LogExceptions(job);
            job = nullptr;
            const std::lock_guard lock(mutex);
            // Under the lock, or WaitForLongJobs could miss the change between its test and its
            // sleep.
            entry.finished = true;
            idle.notify_all();
        });
    }

    // False when there was none.
    bool JoinLong() {
        std::unique_lock lock(mutex);
        std::list<LongJob> jobs;
        jobs.swap(longJobs);
        lock.unlock();
        // Unlocked, since a job that ends takes the mutex.
        for (LongJob& job : jobs) job.thread.join();
        return !jobs.empty();
    }

    void JoinThreads() {
        std::unique_lock lock(mutex);
        auto leaving = std::exchange(threads, {});
        joining = true;
        wake.notify_all();
        lock.unlock();
        for (std::thread& thread : leaving) thread.join();
        lock.lock();
        joining = false;
    }
};

Pool& ThePool() {
    // Not destroyed at exit: destroying a thread object that is still joinable would terminate the
    // process.
    static auto& pool = *new Pool;
    return pool;
}

}  // namespace

void Post(std::function<void()> job, Job kind) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (kind == Job::Long) return pool.StartLong(std::move(job));
    pool.queue.push_back(std::move(job));
    pool.Dispatch();
}

CancellationToken StopToken() {
    return ThePool().stop.Token();
}

void WaitIdle() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    pool.idle.wait(lock, [&] { return pool.running == 0 && !pool.HasWork(); });
}

void Settle() {
    do {
        WaitIdle();
    } while (SyncContext::Main().Drain());
}

void WaitForLongJobs(double realSeconds) {
    using namespace std::chrono;
    Pool& pool = ThePool();
    const auto grace = duration_cast<steady_clock::duration>(duration<double>(realSeconds));
    std::unique_lock lock(pool.mutex);
    while (true) {
        // A job that is already too old waits for nobody, even while a younger one is awaited.
        const auto now = steady_clock::now();
        std::optional<steady_clock::time_point> until;
        for (const LongJob& job : pool.longJobs) {
            // With 5 s allowed, a job begun 6 s ago is skipped, and one begun 2 s ago sets the
            // limit 3 s from now.
            if (!job.finished && job.start + grace > now) until = std::max(until.value_or(now), job.start + grace);
        }
        if (!until) return;
        pool.idle.wait_until(lock, *until);
    }
}

void Shutdown() {
    Pool& pool = ThePool();
    pool.stop.Cancel();
    Hold(false);
    do {
        // A long job may post more work before it ends, hence another round after a join.
        Settle();
    } while (pool.JoinLong());
    pool.JoinThreads();
}

void Hold(bool held) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    pool.held = held;
    pool.Dispatch();
}

bool RunNext() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    if (pool.queue.empty()) return false;
    auto job = pool.Pop();
    lock.unlock();
    // This job is not counted in `running`; the join is what makes the caller wait for it.
    std::thread([job = std::move(job)] { LogExceptions(job); }).join();
    return true;
}

}  // namespace Engine::Workers
