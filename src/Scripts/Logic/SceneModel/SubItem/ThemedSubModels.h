// The parts that do more than loop: their animations call the handlers named here. Main thread only.
#pragma once

#include <memory>

#include "Scripts/Logic/SceneModel/Contexts.h"
#include "Scripts/Logic/SceneModel/SubItem/SubItemModel.h"

namespace Quillmere::Scripts::Logic::SceneModel::SubItem {

// Sounds only on its animation's cue, never because it came to life.
class CuedSubModel : public SubItemModel {
public:
    void PlaySound() override {}

protected:
    void Cue() { SubItemModel::PlaySound(); }
};

class BreezyFarmAnimal : public CuedSubModel {
public:
    void Expose(Bindings& bindings) override { bindings.Handler("TriggerSound", {this, &BreezyFarmAnimal::Cue}); }
};
class BreezyFarmCowSubModel final : public BreezyFarmAnimal {};
class BreezyFarmDogSubModel final : public BreezyFarmAnimal {};
class BreezyFarmDuckSubModel final : public BreezyFarmAnimal {};

class ComfyCampingFishSubModel final : public CuedSubModel {
public:
    void Expose(Bindings& bindings) override {
        bindings.Handler("PlayTakeTheBait", {this, &ComfyCampingFishSubModel::Cue});
    }
};

class WesternEchoesEagleSubItem final : public CuedSubModel {
public:
    void Expose(Bindings& bindings) override { bindings.Handler("PlayCrow", {this, &WesternEchoesEagleSubItem::Cue}); }
};

// Is not there at all while unbuilt, instead of grey.
class PolarExpeditionShipPlanSubModel final : public SubItemModel {
public:
    void SetHide(bool isHide) override;
};

// The three below each have a show, which the animator's trigger "show" starts.

// Does its show between idles, and tells the ice.
class PolarExpeditionPenguin final : public CuedSubModel {
public:
    void PlayAnim() override;

    void Read(Field fields) override;
    // "OnIdleEnd", "OnPenguinStart", "PlayCrow1", "PlayCrow2" and "PlayJump".
    void Expose(Bindings& bindings) override;

    std::shared_ptr<const AudioClip> crow1;
    std::shared_ptr<const AudioClip> crow2;
    std::shared_ptr<const AudioClip> jump;

private:
    void OnPenguinStart();
    void Cry(std::shared_ptr<const AudioClip> clip);
};

// Does its show whenever a penguin does.
class PolarExpeditionIce final : public SubItemModel {
public:
    // "OnIceStart".
    void Expose(Bindings& bindings) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnPenguinCut();
};

// Does its show over and over, once there is a ship to load.
class PolarExpeditionCraneSubModel final : public CuedSubModel {
public:
    void PlayAnim() override;

    // "OnCraneStart" and "OnCraneEnd".
    void Expose(Bindings& bindings) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnItemUnlock(ItemModelContext context);
    void OnCraneStart();
    Task<> ShowAfter(double seconds);
};

}  // namespace Quillmere::Scripts::Logic::SceneModel::SubItem
