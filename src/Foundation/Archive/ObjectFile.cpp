#include "Foundation/Archive/ObjectFile.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Workers.h"

namespace Foundation::Archive {

using Engine::Files;

ObjectFile::ObjectFile(Engine::Path path) : _path(std::move(path)), _tempPath(_path.string() + ".tmp") {}

void ObjectFile::Load(const std::function<bool(std::string_view, const Engine::Path&)>& accept) {
    const std::lock_guard lock(_diskMutex);
    const auto bytes = TryRead(_path);
    if (bytes && accept(*bytes, _path)) {
        if (Files().Exists(_tempPath)) Files().Remove(_tempPath);
        return;
    }
    const auto backup = TryRead(_tempPath);
    const bool restored = backup && accept(*backup, _tempPath);
    // Without a good copy beside it, the damaged file may be the only trace of what was stored.
    if (bytes && !bytes->empty() && !restored) _unreadable.Keep(_path);
}

std::optional<std::string> ObjectFile::TryRead(const Engine::Path& path) {
    try {
        return Files().ReadIfExists(path);
    } catch (const Engine::IoError& error) {
        _unreadable.Add(path, error);
        return std::nullopt;
    }
}

Engine::Task<> ObjectFile::Save(Content content) {
    ExchangePending(std::move(content));
    if (_syncTask) return _syncTask->GetTask();
    Engine::Task<> done = _syncTask.emplace().GetTask();
    SaveAsync();
    return done;
}

void ObjectFile::Clear() {
    if (_syncTask) {
        ExchangePending(Content(std::nullopt));
    } else {
        Delete();
    }
}

void ObjectFile::Delete() {
    const std::lock_guard lock(_diskMutex);
    ExchangePending(std::nullopt);
    RemoveFiles();
}

Engine::Task<> ObjectFile::SaveAsync() {
    while (HasPending()) {
        try {
            co_await Engine::Workers::Run([this] {
                while (HasPending()) Write2Disk();
            });
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("Failed to save {}: {}", _path.string(), error.what()));
        }
    }
    // Emptied before anybody resumes, so that a Save from there starts a writer of its own.
    std::exchange(_syncTask, std::nullopt)->SetResult();
}

void ObjectFile::Write2Disk() {
    const std::lock_guard lock(_diskMutex);
    const std::optional<Content> content = ExchangePending(std::nullopt);
    if (!content) return;
    if (!*content) return RemoveFiles();

    const std::string& bytes = **content;
    _unreadable.SetAside();
    // A backup that is already there may be the only good copy.
    if (!Files().Exists(_tempPath) && Files().Exists(_path)) Files().Replace(_tempPath, Files().ReadAll(_path));
    // In one step: a text that was cut short would still read as a value, and so win over its backup.
    Files().Replace(_path, bytes);
    Files().Remove(_tempPath);
}

// The backup first, or a kill in between would bring an older value back.
void ObjectFile::RemoveFiles() {
    Files().Remove(_tempPath);
    Files().Remove(_path);
    _unreadable.Forget();
}

std::optional<ObjectFile::Content> ObjectFile::ExchangePending(std::optional<Content> next) {
    const std::lock_guard lock(_pendingMutex);
    return std::exchange(_pending, std::move(next));
}

bool ObjectFile::HasPending() {
    const std::lock_guard lock(_pendingMutex);
    return _pending.has_value();
}

}  // namespace Foundation::Archive
