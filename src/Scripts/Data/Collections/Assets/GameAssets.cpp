/*
 * Fills the authored data structures from their fields. GameAssets reads the level sets as shared
 * assets and builds its other three parts from nested fields, whose own Read functions do the
 * work. Fields read through Require or At are expected to be present, while those read by a plain
 * call may be left out.
 */
#include "Scripts/Data/Collections/Assets/GameAssets.h"

namespace Quillmere::Scripts::Data::Collections::Assets {
namespace {

using Engine::Field;
using Models::Scene::SceneModelData;

// Reads the part by value and moves it into shared ownership, so that holders can keep it
// independently of GameAssets.
template <class T>
std::shared_ptr<T> ReadShared(const Field& field) {
    return std::make_shared<T>(field.As<T>());
}

}  // namespace

void GameAssets::Read(Field fields) {
    fields.Require("levelAssetsA", levelAssetsA);
    fields("levelAssetsB", levelAssetsB);
    renderAssets = ReadShared<RenderAssets>(fields.At("renderAssets"));
    localeAssets = ReadShared<LocaleAssets>(fields.At("localeAssets"));
    sceneModelAssets = ReadShared<SceneModelAssets>(fields.At("sceneModelAssets"));
}

void NutAsset::Read(Field fields) {
    fields.Require("index", index);
    fields.Require("atlasRef", atlasRef);
}

void RenderAssets::Read(Field fields) {
    fields.Require("nutAssets", nutAssets);
    fields.Require("frames", frames);
}

void LocaleAssets::Read(Field fields) {
    fields("fontsCommon", fontsCommon);
    fields("fontsJp", fontsJp);
    fields("fontsKr", fontsKr);
    fields("fontsTc", fontsTc);
    fields("fontsThai", fontsThai);
}

void SceneModelAssets::Read(Field fields) {
    // Each record is an asset of its own, baked with its diorama.
    const auto load = [](const Field& name) {
        // Copies the loaded record, so the list holds objects of its own and not the shared const
        // asset.
        return std::make_shared<SceneModelData>(*name.As<std::shared_ptr<const SceneModelData>>());
    };
    // Keeps the authored order. Items are appended, so reading twice into one object would double
    // the list.
    for (const Field& name : fields.At("modelDataList").Items()) modelDataList.push_back(load(name));
    comingSoonData = load(fields.At("comingSoonData"));
}

}  // namespace Quillmere::Scripts::Data::Collections::Assets
