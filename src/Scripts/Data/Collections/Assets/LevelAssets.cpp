/*
 * Fills a level set from its authored fields. The two level lists arrive as file names, whose text
 * is read and parsed on the spot, while the bolt records come straight from the fields. A level
 * list whose field is absent keeps what it held.
 */
#include "Scripts/Data/Collections/Assets/LevelAssets.h"

#include <string>

#include "Engine/Assets/Assets.h"
#include "Scripts/Data/Models/Level/LevelText.h"

namespace Quillmere::Scripts::Data::Collections::Assets {

namespace LevelText = Models::Level::LevelText;

void BoltAsset::Read(Engine::Field fields) {
    fields.Require("sizeIndex", sizeIndex);
    fields.Require("gunSprite", gunSprite);
    fields("boltSprite", boltSprite);
    // A sprite's measured size wins, so the authored rawWidth and rawHeight are required only
    // without one.
    if (ValidateNormalSprite()) return;
    fields.Require("rawWidth", rawWidth);
    fields.Require("rawHeight", rawHeight);
}

bool BoltAsset::ValidateNormalSprite() {
    if (!boltSprite) return false;
    rawWidth = boltSprite->size.x;
    rawHeight = boltSprite->size.y;
    return true;
}

void LevelAssets::Read(Engine::Field fields) {
    if (std::string file; fields("NormalLevelResources", file)) {
        normalLevels = LevelText::ParseClassicLevels(Engine::Assets::ReadFile(file), file);
    }
    if (std::string file; fields("SpecialLevelResources", file)) {
        specialLevels = LevelText::ParseSpecialLevels(Engine::Assets::ReadFile(file), file);
    }
    fields("BoltAssetResources", boltAssets);
}

}  // namespace Quillmere::Scripts::Data::Collections::Assets
