/*
 * Gives themed parts their own shows, started by the trigger "show" and cleared again by an event
 * at the start of the animation. The penguin asks for its show when an idle ends; its start event
 * is posted to the ice, which then follows. The crane waits for the ship item and afterwards keeps
 * itself going through its end event. Ice and crane listen from Awake to OnDestroy, so the event
 * handler doesn't keep calling a destroyed part.
 */
#include "Scripts/Logic/SceneModel/SubItem/ThemedSubModels.h"

#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"

namespace Quillmere::Scripts::Logic::SceneModel::SubItem {
namespace {

constexpr auto Show = "show";
constexpr int PolarSceneID = 5;
constexpr int ShipItemID = 4;

}  // namespace

// Switches the renderer itself and leaves out the base method, so neither the grey nor the hide
// colour is applied.
void PolarExpeditionShipPlanSubModel::SetHide(bool isHide) {
    Owner().Require<MeshRenderer>().SetEnabled(!isHide);
}

void PolarExpeditionPenguin::Read(Field fields) {
    fields("crow1", crow1);
    fields("crow2", crow2);
    fields("jump", jump);
}

void PolarExpeditionPenguin::Expose(Bindings& bindings) {
    bindings.Handler("OnIdleEnd", {this, [this] { animator->SetTrigger(Show); }});
    bindings.Handler("OnPenguinStart", {this, &PolarExpeditionPenguin::OnPenguinStart});
    bindings.Handler("PlayCrow1", {this, [this] { Cry(crow1); }});
    bindings.Handler("PlayCrow2", {this, [this] { Cry(crow2); }});
    bindings.Handler("PlayJump", {this, [this] { Cry(jump); }});
}

void PolarExpeditionPenguin::PlayAnim() {
    SubItemModel::PlayAnim();
    // Asks for a show right away instead of waiting for the first "OnIdleEnd".
    animator->SetTrigger(Show);
}

void PolarExpeditionPenguin::OnPenguinStart() {
    // PlayAnim and "OnIdleEnd" may both have set the trigger; one left over would start another
    // show straight after this one.
    animator->ResetTrigger(Show);
    GameEventHandler::Instance().PostEvent(EventID::OnPenguinCut);
}

// The three clips share one audio source, so each cry puts its own clip in first and replaces the
// one before.
void PolarExpeditionPenguin::Cry(std::shared_ptr<const AudioClip> clip) {
    if (!audioSource || !AudioManager::Instance().SoundEnable()) return;
    audioSource->clip = std::move(clip);
    audioSource->Play();
}

void PolarExpeditionIce::Expose(Bindings& bindings) {
    bindings.Handler("OnIceStart", {this, [this] { animator->ResetTrigger(Show); }});
}

void PolarExpeditionIce::Awake() {
    // The base finds the animator, which OnPenguinCut uses, so it goes before the registration.
    SubItemModel::Awake();
    GameEventHandler::Instance().Register(EventID::OnPenguinCut, this, &PolarExpeditionIce::OnPenguinCut);
}

void PolarExpeditionIce::OnDestroy() {
    GameEventHandler::Instance().Unregister(EventID::OnPenguinCut, this, &PolarExpeditionIce::OnPenguinCut);
}

void PolarExpeditionIce::OnPenguinCut() {
    animator->SetTrigger(Show);
}

void PolarExpeditionCraneSubModel::Expose(Bindings& bindings) {
    bindings.Handler("OnCraneStart", {this, &PolarExpeditionCraneSubModel::OnCraneStart});
    // This closes the loop: each end asks for the next show 5 seconds later.
    bindings.Handler("OnCraneEnd", {this, [this] { ShowAfter(5); }});
}

void PolarExpeditionCraneSubModel::Awake() {
    SubItemModel::Awake();
    GameEventHandler::Instance().Register(EventID::OnItemModelUnlocked, this,
                                          &PolarExpeditionCraneSubModel::OnItemUnlock);
}

void PolarExpeditionCraneSubModel::OnDestroy() {
    GameEventHandler::Instance().Unregister(EventID::OnItemModelUnlocked, this,
                                            &PolarExpeditionCraneSubModel::OnItemUnlock);
}

void PolarExpeditionCraneSubModel::PlayAnim() {
    SubItemModel::PlayAnim();
    // Covers a ship that was built earlier. One that is built while the crane exists arrives
    // through OnItemUnlock, which asks for the show without a delay.
    if (Data::Collections::SceneModelSettings::IsItemUnlock(PolarSceneID, ShipItemID)) ShowAfter(3);
}

void PolarExpeditionCraneSubModel::OnItemUnlock(ItemModelContext context) {
    // Other unlocks are ignored, for example item 3 of scene 5 or item 4 of another scene.
    if (context.SceneID == PolarSceneID && context.ItemID == ShipItemID) animator->SetTrigger(Show);
}

void PolarExpeditionCraneSubModel::OnCraneStart() {
    animator->ResetTrigger(Show);
    // Reaches the base's PlaySound, since this class's own override is empty.
    Cue();
}

Task<> PolarExpeditionCraneSubModel::ShowAfter(double seconds) {
    co_await Delay(seconds, DestroyToken());
    animator->SetTrigger(Show);
}

}  // namespace Quillmere::Scripts::Logic::SceneModel::SubItem
