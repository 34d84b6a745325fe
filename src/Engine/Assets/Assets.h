// The baked assets that ship with the program. Main thread only, except where noted.
//
// An asset's name is its path under assets/, without an extension. A type becomes an asset in one of two ways:
//   - it has `void Read(Field)`, and is read from NAME.json; or
//   - it has `static std::shared_ptr<const T> Load(const std::string& name)`, and finds its own files.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "Engine/Assets/Field.h"
#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Wait.h"

namespace Engine {

// A whole text file as an asset: NAME.txt, or else NAME.json unparsed.
struct TextAsset {
    static std::shared_ptr<const TextAsset> Load(const std::string& name);
    std::string text;
};

namespace Assets {

// Looks in `folder` before the shipped assets and the folders mounted earlier.
void Mount(const Path& folder);

// These three take a file name with its extension, and may be called from any thread.
bool Exists(const std::string& file);
// Throws AssetError when the file is missing, as does every load.
Path Locate(const std::string& file);
std::string ReadFile(const std::string& file);

// NAME.json, parsed once.
std::shared_ptr<const Document> LoadDocument(const std::string& name);

// Forgets the assets that nobody else holds, so that their memory is freed.
void UnloadUnused();

namespace Detail {
std::shared_ptr<const void> Cached(std::type_index type, const std::string& name,
                                   const std::function<std::shared_ptr<const void>()>& load);
}

// Blocks on the first call, and gives the same object from then on.
template <class T>
std::shared_ptr<const T> Load(const std::string& name) {
    return std::static_pointer_cast<const T>(Detail::Cached(typeid(T), name, [&]() -> std::shared_ptr<const T> {
        if constexpr (requires { T::Load(name); }) {
            return T::Load(name);
        } else {
            auto asset = std::make_shared<T>();
            Field::ReadDocument(*LoadDocument(name), [&](Field root) { asset->Read(root); });
            return asset;
        }
    }));
}

}  // namespace Assets

// What the game loads by address: "Panel/Victory" is assets/catalog/Panel/Victory.
namespace Catalog {

std::string NameOf(const std::string& address);

template <class T>
std::shared_ptr<const T> Load(const std::string& address) {
    return Assets::Load<T>(NameOf(address));
}

// Asynchronous loads finish in a later frame, in the order they were asked for.
Task<> WaitForTurn();

template <class T>
Task<std::shared_ptr<const T>> LoadAsync(std::string address) {
    co_await WaitForTurn();
    co_return Load<T>(address);
}

}  // namespace Catalog

// What libraries load by path: "Settings/CoreSetting" is assets/resources/Settings/CoreSetting.
namespace Resources {

std::string NameOf(const std::string& path);
bool Exists(const std::string& path);

// Null when there is no such resource. A malformed one throws.
template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
    return Exists(path) ? Assets::Load<T>(NameOf(path)) : nullptr;
}

// A load that a routine can yield. Once done, `asset` holds what Load<T> gave; a failure is logged and leaves it empty.
struct Request : AsyncOperation {
    static std::shared_ptr<Request> Start(std::function<std::any()> load);

    float Progress() const override { return done ? 1 : 0; }
    bool IsDone() const override { return done; }

    std::any asset;
    bool done = false;
};

template <class T>
std::shared_ptr<Request> LoadAsync(std::string path) {
    return Request::Start([path = std::move(path)] { return std::any(Load<T>(path)); });
}

}  // namespace Resources

// A field that holds a shared asset is written as the asset's name.
template <class T>
void ReadField(const Field& field, std::shared_ptr<const T>& asset) {
    field.Blame([&] { asset = Assets::Load<T>(field.As<std::string>()); });
}

}  // namespace Engine
