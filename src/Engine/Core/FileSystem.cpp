/*
 * Does file access through POSIX calls and turns their failures into IoError, with the verb, the
 * path and the system's message. Each read and write carries its own offset, so an open file has
 * no position to keep track of. The helpers of FileSystem are built on its virtual methods, so
 * they also work through a replacement set with SetFiles.
 */
#include "Engine/Core/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

// The default argument is evaluated at the call, so errno is read before formatting the message
// can change it.
[[noreturn]] void Fail(std::string_view verb, const Path& path,
                       std::error_code error = {errno, std::system_category()}) {
    throw IoError(fmt::format("Cannot {} {}: {}", verb, path.string(), error.message()));
}

// Repeats a system call that a signal interrupts, and throws when it fails.
template <class Call>
auto Checked(std::string_view verb, const Path& path, Call call) {
    while (true) {
        const auto result = call();
        // Zero is a success too: pread returns it at the end of the file.
        if (result >= 0) return result;
        if (errno != EINTR) Fail(verb, path);
    }
}

class PosixFile final : public File {
public:
    PosixFile(Path path, int flags)
        : _path(std::move(path)),
          _descriptor(Checked("open", _path, [&] { return open(_path.c_str(), flags | O_CLOEXEC, 0644); })) {}
    ~PosixFile() override { close(_descriptor); }

    std::uint64_t Size() override {
        struct stat status{};
        Checked("measure", _path, [&] { return fstat(_descriptor, &status); });
        // Opening a folder for reading succeeds, so it is refused here, before ReadAll uses the
        // size.
        if (S_ISDIR(status.st_mode)) Fail("read", _path, std::make_error_code(std::errc::is_a_directory));
        return status.st_size;
    }

    std::string Read(std::uint64_t offset, std::size_t count) override {
        std::string bytes(count, '\0');
        std::size_t done = 0;
        // pread may return less than asked, so the loop goes on until it returns zero. For 100
        // bytes at offset 50 of a 120-byte file it gets 70, then 0, and the string shrinks to 70.
        while (done < count) {
            const auto read =
                Checked("read", _path, [&] { return pread(_descriptor, &bytes[done], count - done, offset + done); });
            if (read == 0) break;
            done += read;
        }
        bytes.resize(done);
        return bytes;
    }

    void Write(std::uint64_t offset, std::string_view bytes) override {
        // pwrite may take only a part: if it takes 4 of 10 bytes at offset 100, the next call
        // writes the other 6 at 104.
        while (!bytes.empty()) {
            const auto written =
                Checked("write", _path, [&] { return pwrite(_descriptor, bytes.data(), bytes.size(), offset); });
            bytes.remove_prefix(written);
            offset += written;
        }
    }

    void Truncate(std::uint64_t size) override {
        Checked("truncate", _path, [&] { return ftruncate(_descriptor, size); });
    }

    void Sync() override {
        Checked("sync", _path, [&] { return fdatasync(_descriptor); });
    }

private:
    // Must stay ahead of the descriptor: members are initialized in this order, and opening uses
    // the path.
    Path _path;
    int _descriptor;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> Open(const Path& path, OpenMode mode) override {
        if (mode == OpenMode::Read) return std::make_unique<PosixFile>(path, O_RDONLY);
        return std::make_unique<PosixFile>(path, O_RDWR | O_CREAT | (mode == OpenMode::Truncate ? O_TRUNC : 0));
    }

    bool Exists(const Path& path) override { return access(path.c_str(), F_OK) == 0; }

    void Rename(const Path& from, const Path& to) override {
        Checked("rename", from, [&] { return rename(from.c_str(), to.c_str()); });
    }

    void Remove(const Path& path) override {
        if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
    }

    void CreateFolders(const Path& path) override {
        // With an error code the library does not throw its own filesystem error, so callers see
        // only IoError. A folder that already exists is no error.
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error) Fail("create", path, error);
    }

    std::vector<Path> List(const Path& folder) override {
        std::vector<Path> entries;
        std::error_code error;
        // An error turns the iterator into the end iterator, so the loop stops and the check after
        // it decides.
        for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
            entries.push_back(entry->path());
        }
        if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error);
        // The system returns entries in no particular order.
        std::ranges::sort(entries);
        return entries;
    }
};

std::atomic<FileSystem*> replacement = nullptr;

}  // namespace

std::string FileSystem::ReadAll(const Path& path) {
    const auto file = Open(path, OpenMode::Read);
    return file->Read(0, file->Size());
}

std::optional<std::string> FileSystem::ReadIfExists(const Path& path) {
    if (!Exists(path)) return std::nullopt;
    return ReadAll(path);
}

void FileSystem::WriteAll(const Path& path, std::string_view bytes) {
    const auto file = Open(path, OpenMode::Truncate);
    file->Write(0, bytes);
    file->Sync();
}

void FileSystem::Replace(const Path& path, std::string_view bytes) {
    // The += appends without a separator, so "save.dat" gives "save.dat.new" in the same folder.
    // WriteAll syncs before the rename, so the final name does not come to stand for content that
    // is still unwritten.
    const Path fresh = Path(path) += ".new";
    WriteAll(fresh, bytes);
    Rename(fresh, path);
}

FileSystem& Files() {
    // Loaded once, so the test and the use see the same pointer even if SetFiles runs in between.
    FileSystem* files = replacement;
    return files ? *files : RealFiles();
}

FileSystem& RealFiles() {
    static auto& files = *new PosixFileSystem;
    return files;
}

void SetFiles(FileSystem* files) {
    replacement = files;
}

}  // namespace Engine
