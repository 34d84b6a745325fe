// Stopwatches on game time, kept by id and advanced once a frame. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

class Timer {
public:
    // Stopped, at 0. When the id is taken the timer is returned all the same, but never advances.
    static std::shared_ptr<Timer> CreateAndRegisterTimer(const std::string& id);
    explicit Timer(std::string id) : timerID(std::move(id)) {}

    bool Running() const { return _running; }
    // The seconds counted while running.
    float TimeF() const { return _realTime; }
    int TimeI() const;
    // All the seconds since the last reset, running or not.
    float UnpausedTime() const { return _unpausedTime; }

    // Stops at that time, without an event.
    void Reset(float startTime = 0);
    void Start();
    void Pause();
    // Stops, and leaves the controller's table.
    void Complete();
    // For the controller.
    void Update(float increment);

    const std::string timerID;
    // OnUpdate carries the increment, the others the time counted.
    Event<float> OnRestart;
    Event<float> OnPause;
    Event<float> OnUpdate;
    Event<float> OnComplete;
    Event<float> OnTime;

private:
    float _realTime = 0;
    float _unpausedTime = 0;
    bool _running = false;
};

// The table exists from its first use, but nothing advances without this component, which outlasts the start scene.
class TimerController final : public Component {
public:
    // A taken id, or for UnregisterTimer an unknown one, is logged as an error and changes nothing.
    static void RegisterTimer(const std::string& id, std::shared_ptr<Timer> timer);
    static void UnregisterTimer(const std::string& id);
    // Null when there is none.
    static std::shared_ptr<Timer> FindTimer(const std::string& id);

private:
    void Awake() override { Owner().KeepAcrossScenes(); }
    void Update() override;

    double _lastTime = -1;
    std::vector<std::shared_ptr<Timer>> _ticking;  // A copy of the table, which callbacks may change.
};

}  // namespace Quillmere::Scripts
