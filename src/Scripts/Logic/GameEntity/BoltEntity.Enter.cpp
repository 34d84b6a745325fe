// The start of a level: the nuts appear above the bolt and screw down, bottom first.
#include "Scripts/Logic/GameEntity/BoltEntity.h"

#include "Engine/Core/Wait.h"
#include "Scripts/Logic/GameMain/GameController.h"

namespace Quillmere::Scripts::Logic::GameEntity {

void BoltEntity::PreEnter() {
    _entering = !IsEmpty();
    _entry = {};
    for (int slot = 0; slot < Size(); ++slot) {
        NutEntity& nut = *_nutStack[slot];
        nut.LocalMoveTo(Above(Tunings().enterTopOffset));
        nut.ScaleTo(Vec3(0));
        // The still cover cannot turn, so a grey nut stands in for it until it has landed.
        nut.UpdateStaticMask(false, true);
        nut.UpdateFrameMask(StartsCovered(slot));
        nut.UpdateFrame(!StartsCovered(slot));
    }
}

Task<> BoltEntity::Enter() {
    if (!_entering) co_return;
    std::vector<Task<>> entries;
    for (int slot = 0; slot < Size(); ++slot) entries.push_back(DoEnter(slot, _entry.Token()));
    try {
        co_await WhenAll(std::move(entries));
    } catch (const OperationCancelled&) {
        // Finished early, which for the level is finished all the same.
    }
}

Task<> BoltEntity::DoEnter(int slot, CancellationToken entry) {
    const LevelTunings tunings = Tunings();
    NutEntity* nut = _nutStack[slot].Get();
    const auto spin = [&](int turns, float seconds) -> Action {
        return {nut, [nut, speed = tunings.ClipTime() * turns / seconds] { nut->PlayRotateAnim(speed, false); }};
    };

    co_await Delay(tunings.enterDelay * slot, entry);
    nut->ScaleTo(Vec3(1), {.duration = tunings.enterScaleDuration,
                           .ease = tunings.enterScaleEase,
                           .onStart = spin(tunings.enterScaleRotate, tunings.enterScaleDuration),
                           .onComplete = {nut, &NutEntity::PauseRotateAnim}});

    co_await Delay(tunings.enterScaleDuration + tunings.enterWaitDuration, entry);
    const auto land = [this, slot] {
        Settle(slot);
        if (slot == Size() - 1) FinishEntry();
    };
    nut->LocalMoveTo(nutLocations[slot], {.duration = tunings.enterDownDuration,
                                          .onStart = spin(tunings.enterDownRotate, tunings.enterDownDuration),
                                          .onComplete = {this, land}});
}

void BoltEntity::FinishEntry() {
    if (!std::exchange(_entering, false)) return;
    _entry.Cancel();
    for (int slot = 0; slot < Size(); ++slot) Settle(slot);
}

bool BoltEntity::StartsCovered(int slot) const {
    return GameController::IsHideLevel && slot < Size() - 1;
}

// Puts a nut as it is when the level starts.
void BoltEntity::Settle(int slot) {
    NutEntity& nut = *_nutStack[slot];
    nut.KillTween();
    nut.LocalMoveTo(nutLocations[slot]);
    nut.ScaleTo(Vec3(1));
    nut.UpdateStaticMask(StartsCovered(slot), true);
    nut.UpdateFrameMask(false);
    nut.UpdateFrame(true);
}

}  // namespace Quillmere::Scripts::Logic::GameEntity
