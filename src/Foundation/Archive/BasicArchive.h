// What the archive classes share, and what Archives needs of them. Main thread only, except where noted.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "Foundation/Archive/IArchive.h"

namespace Foundation::Archive {

// Where the archives of one kind are kept. Its extension tells it from every other kind.
struct ArchiveKind {
    std::string_view folder;
    std::string_view extension;
};

class ILoadable {
public:
    virtual ~ILoadable() = default;

    // Reads the file and changes nothing that the archive's users see. Any thread.
    virtual std::any LoadingOnBackground() = 0;
    // Takes over what that gave.
    virtual void PostLoading(std::any result) = 0;
    // Removes the file and its backup, and drops the writes that have not reached them. The values in memory stay.
    virtual void DeleteFiles() = 0;
};

namespace RuntimeChecker {

bool IsMainThread();
// Throws logic_error on any other.
void CheckMainThread();

}  // namespace RuntimeChecker

namespace Detail {

// Creates the kind's folder when it is missing.
Engine::Path PrepareFilePath(ArchiveKind kind, const std::string& name);
// Empties the cache's place for that name, if `archive` is what it holds.
void Evict(ArchiveKind kind, const std::string& name, const IArchive& archive);

}  // namespace Detail

// Always owned by a shared_ptr, which its writer shares while it runs.
template <class Interface>
class BasicArchive : public Interface, public ILoadable {
public:
    const Engine::Path& FilePath() const final { return _filePath; }
    bool IsDisposed() const final { return _disposed; }
    void Dispose() final {
        RuntimeChecker::CheckMainThread();
        _disposed = true;
        Detail::Evict(_kind, _name, *this);
    }

protected:
    BasicArchive(ArchiveKind kind, std::string name)
        : _kind(kind), _name(std::move(name)), _filePath(Detail::PrepareFilePath(kind, _name)) {}

    void CheckNotDisposed() const {
        if (_disposed) throw std::invalid_argument("Archive is Disposed!");
    }

private:
    ArchiveKind _kind;
    std::string _name;
    Engine::Path _filePath;
    bool _disposed = false;
};

}  // namespace Foundation::Archive
