// Turns the application's frames, pauses and end into the game's own events. Main thread only.
#pragma once

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

// Lives in the start scene and outlasts it. Every pause and resume is also reported to analytics, unless an
// advertisement caused it, and saves the level statistics.
class LifeCircleManager final : public Component {
public:
    // Throws MissingReference before the start scene is awake.
    static LifeCircleManager& Instance();

    // Runs a routine that must outlive its scene.
    RunningRoutine DepositCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }

    Event<> OnUpdate;
    // False on a pause, true on a resume.
    Event<bool> OnFocus;
    // On a resume: whether an advertisement caused the pause.
    Event<bool> OnFocusHasAd;
    Event<> OnQuit;

private:
    void Awake() override;
    void Update() override { OnUpdate(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnQuit(); }

    void ReportPause();
    void ReportResume();
};

}  // namespace Quillmere::Scripts
