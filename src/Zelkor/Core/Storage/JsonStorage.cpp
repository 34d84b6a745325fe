/*
 * Reads and writes a record's file as JSON text. Read hands the parsed content to a callback and
 * answers whether it was usable; on false the caller makes a new record, because the callback may
 * have filled the old one halfway. Write strips nulls and replaces the file whole.
 */
#include "Zelkor/Core/Storage/JsonStorage.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Foundation/Archive/UnreadableFiles.h"
#include "Zelkor/Core/Zel.h"

namespace Zelkor::Core::Storage {

using Engine::Files;
using Log::LogLevel;

namespace {

// These files hold no nulls: a member without a value is left out.
Engine::Json WithoutNulls(const Engine::Json& json) {
    if (!json.is_structured()) return json;
    Engine::Json kept(json.type());
    for (const auto& item : json.items()) {
        if (json.is_array()) {
            // Nulls in an array stay, because leaving them out would shift the rest:
            // {"a":null,"b":[null,1]} becomes {"b":[null,1]}.
            kept.push_back(WithoutNulls(item.value()));
        } else if (!item.value().is_null()) {
            kept[item.key()] = WithoutNulls(item.value());
        }
    }
    return kept;
}

}  // namespace

Engine::Path StorageFile::StoragePath() const {
    return Engine::Application::Info().dataFolder / Key;
}

bool StorageFile::Exists() const {
    return Files().Exists(StoragePath());
}

bool StorageFile::Read(const std::function<void(const Engine::Json&)>& read) const {
    // Outside the try, so that a failure to read the file reaches the caller and is not taken for
    // bad content.
    const auto text = Files().ReadIfExists(StoragePath());
    if (!text) return false;
    Zel::Log("Load: " + *text, LogLevel::Debug);

    try {
        const Engine::Json json = Foundation::Archive::ParseJson(*text);
        read(json);
        // Tested after the callback, which therefore has to cope with a bare null.
        if (!json.is_null()) return true;
        Engine::LogExceptions([&] { Files().Remove(StoragePath()); });
    } catch (const std::exception& error) {
        // Out of the way of the next save, but kept: it may still hold what a player earned.
        Foundation::Archive::UnreadableFiles unreadable;
        unreadable.Add(StoragePath(), error);
        Engine::LogExceptions([&] { unreadable.SetAside(); });
    }
    return false;
}

void StorageFile::Write(const Engine::Json& record) const {
    const std::string text = Engine::ToJsonText(WithoutNulls(record));
    Zel::Log("Save: " + text, LogLevel::Debug);
    Engine::LogExceptions([&] { Files().Replace(StoragePath(), text); });
}

void StorageFile::LogNewValue(bool fromFactory) {
    Zel::Log(fromFactory ? "Load : Create" : "Load : New", LogLevel::Debug);
}

}  // namespace Zelkor::Core::Storage
