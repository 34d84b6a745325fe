/*
 * Passes file operations on to the real file system, after giving a test's rule the chance to make
 * each one throw. Folder calls and open files share one rule and one mutex through Check; only
 * Exists and Size skip it. Open files keep a reference to the FaultyFiles that made them, so they
 * must not outlive it.
 */
#include "Support/FaultyFiles.h"

#include "Engine/Core/Workers.h"

namespace Testing {

using namespace Engine;

class FaultyFiles::FaultyFile : public File {
public:
    FaultyFile(FaultyFiles& files, Path path, OpenMode mode)
        : _files(files), _path(std::move(path)), _real(RealFiles().Open(_path, mode)) {}

    std::uint64_t Size() override { return _real->Size(); }

    std::string Read(std::uint64_t offset, std::size_t count) override {
        _files.Check(Operation::Read, _path);
        return _real->Read(offset, count);
    }

    void Write(std::uint64_t offset, std::string_view bytes) override {
        // Rounded down: of 5 bytes, 2 are stored before the check and 3 after it, and a single
        // byte is not stored at all when the fault comes.
        const std::size_t half = bytes.size() / 2;
        _real->Write(offset, bytes.substr(0, half));
        _files.Check(Operation::Write, _path);
        _real->Write(offset + half, bytes.substr(half));
    }

    void Truncate(std::uint64_t size) override {
        _files.Check(Operation::Truncate, _path);
        _real->Truncate(size);
    }

    void Sync() override {
        _files.Check(Operation::Sync, _path);
        _real->Sync();
    }

private:
    FaultyFiles& _files;
    // Must stay declared before _real, which is opened with it after the parameter has been moved
    // from.
    Path _path;
    std::unique_ptr<File> _real;
};

FaultyFiles::FaultyFiles() {
    SetFiles(this);
}

FaultyFiles::~FaultyFiles() {
    // Uninstalled before the wait, which lets running jobs finish while the rule and the mutex
    // still exist.
    SetFiles(nullptr);
    Workers::WaitIdle();
}

void FaultyFiles::FailWhen(Rule rule) {
    const std::lock_guard lock(_mutex);
    _rule = std::move(rule);
}

std::unique_ptr<File> FaultyFiles::Open(const Path& path, OpenMode mode) {
    Check(Operation::Open, path);
    return std::make_unique<FaultyFile>(*this, path, mode);
}

bool FaultyFiles::Exists(const Path& path) {
    return RealFiles().Exists(path);
}

void FaultyFiles::Rename(const Path& from, const Path& to) {
    Check(Operation::Rename, to);
    RealFiles().Rename(from, to);
}

void FaultyFiles::Remove(const Path& path) {
    Check(Operation::Remove, path);
    RealFiles().Remove(path);
}

void FaultyFiles::CreateFolders(const Path& path) {
    Check(Operation::CreateFolders, path);
    RealFiles().CreateFolders(path);
}

std::vector<Path> FaultyFiles::List(const Path& folder) {
    Check(Operation::List, folder);
    return RealFiles().List(folder);
}

void FaultyFiles::Check(Operation operation, const Path& path) {
    const std::lock_guard lock(_mutex);
    // The rule runs with the mutex held, so it must not call FailWhen or a checked operation of
    // this object.
    if (_rule && _rule(operation, path)) throw IoError("Injected fault on " + path.string());
}

}  // namespace Testing
