// The level scene's reusable objects. Each is made when first needed, and switched off while it is free.
// Main thread only.
#pragma once

#include <array>
#include <optional>

#include "Engine/Scene/ObjectPool.h"
#include "Scripts/Architecture/Effect/AutomaticOwners.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"

namespace Quillmere::Scripts::Logic {

class GamePoolCollection final : public Component {
public:
    // Before anything else.
    void Initialize();

    GameEntity::BoltEntity& GetBolt();
    GameEntity::NutEntity& GetNut();
    // They throw for one that is free already.
    void RecycleBolt(GameEntity::BoltEntity& bolt);
    void RecycleNut(GameEntity::NutEntity& nut);

    // Effects play, and return by themselves.
    void GetSmallHit(Vec3 worldPos) { PlayHit(*_hitParticleSmall, worldPos); }
    void GetBigHit(Vec3 worldPos) { PlayHit(*_hitParticleBig, worldPos); }
    void GetCombo(int comboCount);

    void Read(Field fields) override;

    // Combos are made under `uiParent`, and all else under `worldParent`.
    Ref<GameObject> worldParent;
    Ref<GameObject> uiParent;

private:
    template <class T>
    using Pool = std::optional<ObjectPool<T>>;

    // By combo count, from 1. The last also stands for every other count.
    static constexpr std::array ComboNames{"GoodCombo", "GreatCombo", "ExcellentCombo", "AmazingCombo",
                                           "UnbelievableCombo"};

    void PlayHit(ObjectPool<AutomaticParticleOwner>& pool, Vec3 worldPos);
    template <class Effect>
    void ReturnWhenDone(ObjectPool<Effect>& pool, Effect& effect);

    Pool<GameEntity::BoltEntity> _boltPool;
    Pool<GameEntity::NutEntity> _nutPool;
    Pool<AutomaticParticleOwner> _hitParticleSmall;
    Pool<AutomaticParticleOwner> _hitParticleBig;
    std::array<Pool<AutomaticAnimOwner>, ComboNames.size()> _combos;
};

}  // namespace Quillmere::Scripts::Logic
