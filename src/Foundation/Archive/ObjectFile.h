// The file of an object archive, its backup and its background writer. Main thread only, but for Load.
//
// The backup is FILE.tmp. It is there during a write and after a failed one, and is only a fallback: a file that reads
// well wins.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Task.h"
#include "Foundation/Archive/UnreadableFiles.h"

namespace Foundation::Archive {

class ObjectFile : public std::enable_shared_from_this<ObjectFile> {
public:
    // The file's bytes. None stands for no file.
    using Content = std::optional<std::string>;

    explicit ObjectFile(Engine::Path path);

    // Offers the file's bytes to `accept` and, if it declines, the backup's. A declined file is moved aside before the
    // next write, unless the backup was accepted.
    void Load(const std::function<bool(std::string_view bytes, const Engine::Path& from)>& accept);

    // Saves that arrive during a write become one further write. Ends when the writer does; failures are only logged.
    Engine::Task<> Save(Content content);
    // Removes the files now, or has a running writer do it.
    void Clear();
    // Removes them now, after a write that is under way, and drops the one that waits.
    void Delete();

private:
    Engine::Task<> SaveAsync();
    void Write2Disk();
    void RemoveFiles();
    std::optional<std::string> TryRead(const Engine::Path& path);
    std::optional<Content> ExchangePending(std::optional<Content> next);
    bool HasPending();

    const Engine::Path _path;
    const Engine::Path _tempPath;
    // Set for exactly as long as the writer runs.
    std::optional<Engine::CompletionSource<>> _syncTask;

    std::mutex _diskMutex;  // Taken before _pendingMutex.
    UnreadableFiles _unreadable;

    std::mutex _pendingMutex;
    std::optional<Content> _pending;
};

}  // namespace Foundation::Archive
