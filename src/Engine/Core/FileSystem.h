// The one seam to the disk; tests inject faults through it. Any thread. Every failure is an IoError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Path = std::filesystem::path;

struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An open file, closed when dropped. Writes are not buffered.
class File {
public:
    virtual ~File() = default;

    virtual std::uint64_t Size() = 0;
    // Fewer than `count` bytes only at the end of the file.
    virtual std::string Read(std::uint64_t offset, std::size_t count) = 0;
    virtual void Write(std::uint64_t offset, std::string_view bytes) = 0;
    virtual void Truncate(std::uint64_t size) = 0;
    // Returns once the content is on the disk.
    virtual void Sync() = 0;
};

enum class OpenMode {
    Read,      // The file must exist.
    Update,    // Created when missing, else kept as it is.
    Truncate,  // Created when missing, else emptied.
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> Open(const Path& path, OpenMode mode) = 0;
    // Of a file or a folder.
    virtual bool Exists(const Path& path) = 0;
    // Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;
    // A missing file is no error.
    virtual void Remove(const Path& path) = 0;
    virtual void CreateFolders(const Path& path) = 0;
    // A folder's entries, sorted; none when it is missing.
    virtual std::vector<Path> List(const Path& folder) = 0;

    std::string ReadAll(const Path& path);
    // Nothing when the file is missing.
    std::optional<std::string> ReadIfExists(const Path& path);
    // Overwrites in place, and syncs.
    void WriteAll(const Path& path, std::string_view bytes);
    // Writes "PATH.new" and renames it, so that a kill or a failure leaves the old content or the new, never a mix.
    void Replace(const Path& path, std::string_view bytes);
};

FileSystem& Files();
FileSystem& RealFiles();
// Null restores the real one. The replacement must outlive its use.
void SetFiles(FileSystem* files);

}  // namespace Engine
