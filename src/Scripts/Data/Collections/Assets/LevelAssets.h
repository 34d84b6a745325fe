// A level set as an asset (docs/levels.md). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Field.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Data/Models/Level/NormalLevel.h"

namespace Quillmere::Scripts::Data::Collections::Assets {

// The look of the bolts of one capacity.
struct BoltAsset {
    void Read(Engine::Field fields);
    // Measures the raw size from `boltSprite`. False when there is none.
    bool ValidateNormalSprite();

    int sizeIndex = 0;
    // Optional, in place of an authored raw size.
    std::shared_ptr<const Engine::Sprite> boltSprite;
    // What is drawn.
    std::shared_ptr<const Engine::Sprite> gunSprite;
    // The room that the bolt takes on the playfield, in design pixels.
    float rawWidth = 0;
    float rawHeight = 0;
};

struct LevelAssets {
    // The two level lists are authored as the names of level files.
    void Read(Engine::Field fields);

    // In play order.
    std::vector<Models::Level::NormalLevel> normalLevels;
    // In the order in which they are searched.
    std::vector<Models::Level::SpecialLevel> specialLevels;
    std::vector<BoltAsset> boltAssets;
};

}  // namespace Quillmere::Scripts::Data::Collections::Assets
