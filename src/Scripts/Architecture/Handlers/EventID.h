#pragma once

#include "Engine/Core/EnumNames.h"

namespace Quillmere::Scripts {

// What goes over the event bus, each with its payload if it has one.
enum class EventID {
    Indifferent,
    OnSoundEnable,              // bool
    OnSceneModelUnlock,         // SceneModelContext
    OnSceneModelLoaded,         // SceneModelContext
    OnSceneModelChanged,        // SceneModelContext
    OnSceneModelCompleteStart,  // SceneModelContext
    OnSceneModelCompleteEnd,    // SceneModelContext
    OnItemModelUnlocked,        // ItemModelContext
    OnModelPinchStart,          // int: the diorama's index
    OnModelPinchEnd,            // int: the diorama's index
    OnPenguinCut,
    HomeShow,
    HomePlayClick,
    OnLevelEnter,
    OnLevelStart,
    OnLevelVictory,
    OnMoveStart,  // MoveContext
    OnMoveEnd,    // MoveContext
    OnBoltComplete,
    OnBackSkinChanged,  // int: the new skin
    OnBoltSkinChanged,
    OnNutSkinChanged,   // int: the new skin
    OnGoldUpdate,       // int: the new amount
    OnLevelStarUpdate,  // int: the new amount
    OnPropUndoUpdate,   // int: the new amount
    OnPropBoltUpdate,   // int: the new amount
    OnPropHintUpdate,   // int: the new amount
    ShowMoreBoltGuide,
    HideMoreBoltGuide,
    OnCombo,           // int
    OnSmallHitEffect,  // Vec3: where, in the world
    OnBigHitEffect,    // Vec3: where, in the world
    CheckVictory,      // NutColor: of the moved nuts
};
ENUM_NAMES(EventID, Indifferent, OnSoundEnable, OnSceneModelUnlock, OnSceneModelLoaded, OnSceneModelChanged,
           OnSceneModelCompleteStart, OnSceneModelCompleteEnd, OnItemModelUnlocked, OnModelPinchStart, OnModelPinchEnd,
           OnPenguinCut, HomeShow, HomePlayClick, OnLevelEnter, OnLevelStart, OnLevelVictory, OnMoveStart, OnMoveEnd,
           OnBoltComplete, OnBackSkinChanged, OnBoltSkinChanged, OnNutSkinChanged, OnGoldUpdate, OnLevelStarUpdate,
           OnPropUndoUpdate, OnPropBoltUpdate, OnPropHintUpdate, ShowMoreBoltGuide, HideMoreBoltGuide, OnCombo,
           OnSmallHitEffect, OnBigHitEffect, CheckVictory)

}  // namespace Quillmere::Scripts
