// The record file of a preference archive, and its backup. Any thread; calls take turns. Failures are IoErrors.
//
// Every change happens whole or not at all. It first makes the backup NAME.tmp, and removes that only when the file is
// on the disk again; a backup that a load finds wins over the file.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "Engine/Core/FileSystem.h"
#include "Foundation/Archive/DataClient.h"
#include "Foundation/Archive/UnreadableFiles.h"

namespace Foundation::Archive {

// One write to the file: a whole record of `key`, or the header that deletes one.
struct DataAction {
    std::string key;
    std::int64_t offset;
    std::string data;
};

class PreferenceFile {
public:
    explicit PreferenceFile(Engine::Path path);

    // Never fails: what cannot be read is logged and set aside.
    FileHandle Load();

    // Changes with every Delete. A change that was planned in an earlier generation is dropped.
    int Generation() const { return _generation; }
    void Apply(std::span<const DataAction> actions, int generation);
    // Leaves only the records of `table`, and tells where they are.
    FileHandle Rewrite(const ValueTable& table, int generation);

    void Delete();

private:
    std::optional<FileHandle> TryRead(const Engine::Path& path);
    void Change(int generation, Engine::OpenMode mode, const std::function<void(Engine::File&)>& write);

    const Engine::Path _path;
    const Engine::Path _tempPath;
    std::atomic<int> _generation = 0;

    std::mutex _mutex;
    UnreadableFiles _unreadable;
};

}  // namespace Foundation::Archive
