/*
 * Keeps bolts, nuts and effects for reuse, with one pool for each kind. Taking an object switches
 * it on and puts it in place, and returning it switches it off. Bolts and nuts come back through
 * the Recycle calls, while effects come back through the handler that ReturnWhenDone attaches. The
 * getters dereference pools that are empty until Initialize has opened them.
 */
#include "Scripts/Logic/GameMain/GamePoolCollection.h"

#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/ScreenController.h"

namespace Quillmere::Scripts::Logic {
namespace {

template <class T>
void Open(std::optional<ObjectPool<T>>& pool, LoadAddress group, std::string_view name, Ref<GameObject> parent) {
    // The factory runs later, so it copies what it captures. `name` is only a view and must point
    // to text that outlives the pool, as the literals used here do.
    pool.emplace(typename ObjectPool<T>::Options{
        .create = [=]() -> T& { return *Ref(LoadManager::InstantiateComponent<T>(group, name, parent.Get())); },
        .onTake = [](T& item) { item.Owner().SetActive(true); },
        .onReturn = [](T& item) { item.Owner().SetActive(false); },
        .onDestroy = [](T& item) { LoadManager::ReleaseGO(item.Owner()); },
    });
}

}  // namespace

void GamePoolCollection::Read(Field fields) {
    fields.Require("worldParent", worldParent);
    fields.Require("uiParent", uiParent);
}

void GamePoolCollection::Initialize() {
    Open(_boltPool, LoadAddress::Entity, "Bolt", worldParent);
    Open(_nutPool, LoadAddress::Entity, "Nut", worldParent);
    Open(_hitParticleSmall, LoadAddress::Effect, "SmallHit", worldParent);
    Open(_hitParticleBig, LoadAddress::Effect, "BigHit", worldParent);
    for (std::size_t i = 0; i < _combos.size(); ++i) Open(_combos[i], LoadAddress::Effect, ComboNames[i], uiParent);
}

GameEntity::BoltEntity& GamePoolCollection::GetBolt() {
    GameEntity::BoltEntity& bolt = _boltPool->Take();
    // A reused bolt would otherwise still stand where it was last left.
    bolt.GetTransform().SetPosition(worldParent->transform.Position());
    return bolt;
}

GameEntity::NutEntity& GamePoolCollection::GetNut() {
    GameEntity::NutEntity& nut = _nutPool->Take();
    nut.GetTransform().SetPosition(worldParent->transform.Position());
    nut.OnGet();
    return nut;
}

void GamePoolCollection::RecycleBolt(GameEntity::BoltEntity& bolt) {
    // Comes before the return, which switches the bolt off.
    bolt.OnRecycle();
    _boltPool->Return(bolt);
}

void GamePoolCollection::RecycleNut(GameEntity::NutEntity& nut) {
    nut.OnRecycle();
    _nutPool->Return(nut);
}

void GamePoolCollection::GetCombo(int comboCount) {
    // A count of 1 takes index 0 and 5 takes index 4, while 0 or 6 falls to the last pool.
    auto& pool = comboCount >= 1 && comboCount <= std::ssize(_combos) ? *_combos[comboCount - 1] : *_combos.back();
    ReturnWhenDone(pool, pool.Take());
}

void GamePoolCollection::PlayHit(ObjectPool<AutomaticParticleOwner>& pool, Vec3 worldPos) {
    AutomaticParticleOwner& hit = pool.Take();
    hit.GetTransform().SetPosition(worldPos);
    // Set on every play, because the layout may have changed the scale since this effect was last
    // used.
    hit.GetTransform().localScale = Vec3(ScreenController::PlaygroundScale);
    hit.Play();
    ReturnWhenDone(pool, hit);
}

template <class Effect>
void GamePoolCollection::ReturnWhenDone(ObjectPool<Effect>& pool, Effect& effect) {
    // A reused effect may still carry its handler. A second one would return the same effect
    // twice.
    if (effect.OnRecycle.Empty()) effect.OnRecycle += {this, [&pool](Effect& done) { pool.Return(done); }};
    effect.AutoRecycle();
}

}  // namespace Quillmere::Scripts::Logic
