#include "Foundation/Archive/PreferenceFile.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Foundation::Archive {

using Engine::Files;

PreferenceFile::PreferenceFile(Engine::Path path)
    : _path(std::move(path)), _tempPath(Engine::Path(_path).replace_extension(".tmp")) {}

FileHandle PreferenceFile::Load() {
    const std::lock_guard lock(_mutex);
    const std::optional<FileHandle> backup = TryRead(_tempPath);
    FileHandle handle = backup ? *backup : TryRead(_path).value_or(FileHandle());
    try {
        _unreadable.SetAside();
        if (backup && Files().Exists(_tempPath)) Files().Rename(_tempPath, _path);
    } catch (const Engine::IoError& error) {
        Engine::Log::Error(fmt::format("Failed to restore {}: {}", _path.string(), error.what()));
        handle.occurError = true;  // The file is not what was loaded, so it must be rewritten.
    }
    return handle;
}

std::optional<FileHandle> PreferenceFile::TryRead(const Engine::Path& path) {
    try {
        if (!Files().Exists(path)) return std::nullopt;
        const auto file = Files().Open(path, Engine::OpenMode::Read);
        const std::uint64_t size = file->Size();
        if (size > DataClient::MaxFileSize) throw std::length_error(fmt::format("file is too large!=>{0}", size));
        FileHandle handle = DataClient::Bytes2FileHandle(file->Read(0, size));
        // The rewrite that the load starts drops what follows the damage, so the whole file is kept aside first.
        if (handle.occurError) {
            _unreadable.Add(path, std::runtime_error(fmt::format("it is damaged after {} bytes, and only the keys "
                                                                 "before that are kept",
                                                                 handle.fileLength)));
        }
        return handle;
    } catch (const std::exception& error) {
        _unreadable.Add(path, error);
        return std::nullopt;
    }
}

void PreferenceFile::Apply(std::span<const DataAction> actions, int generation) {
    if (actions.empty()) return;
    Change(generation, Engine::OpenMode::Update, [&](Engine::File& file) {
        for (const DataAction& action : actions) file.Write(action.offset, action.data);
    });
}

FileHandle PreferenceFile::Rewrite(const ValueTable& table, int generation) {
    std::string bytes;
    for (const auto& [key, value] : table) bytes += DataClient::ToBytes(key, value.data);
    FileHandle handle = DataClient::Bytes2FileHandle(bytes);
    Change(generation, Engine::OpenMode::Truncate, [&](Engine::File& file) { file.Write(0, bytes); });
    return handle;
}

void PreferenceFile::Change(int generation, Engine::OpenMode mode, const std::function<void(Engine::File&)>& write) {
    const std::lock_guard lock(_mutex);
    if (generation != _generation) return;
    _unreadable.SetAside();
    // A backup that is already there was left by a failure, and is the only good copy. A new one appears in one step,
    // since half of it would win over a whole file.
    if (!Files().Exists(_tempPath)) Files().Replace(_tempPath, Files().ReadIfExists(_path).value_or(""));
    {
        const auto file = Files().Open(_path, mode);
        write(*file);
        file->Sync();
    }
    Files().Remove(_tempPath);
}

void PreferenceFile::Delete() {
    const std::lock_guard lock(_mutex);
    ++_generation;
    Files().Remove(_path);
    Files().Remove(_tempPath);
    _unreadable.Forget();
}

}  // namespace Foundation::Archive
