#include "Foundation/Archive/Archives.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Workers.h"

namespace Foundation::Archive {
namespace {

// A cache entry: an archive, and its one load.
class ArchiveLoader {
public:
    explicit ArchiveLoader(std::shared_ptr<IArchive> archive) : _archive(std::move(archive)) {}

    // Set when the load was handed to a worker.
    Engine::Task<> loadingTask;

    bool Holds(const IArchive& archive) const { return _archive.get() == &archive; }
    ILoadable& Loadable() const { return dynamic_cast<ILoadable&>(*_archive); }

    // Any thread. The first caller reads the file, and the others wait for it.
    void Load() {
        const std::lock_guard lock(_mutex);
        if (std::exchange(_loaded, true)) return;
        try {
            _result = Loadable().LoadingOnBackground();
        } catch (...) {
            _error = std::current_exception();
        }
    }

    // The loaded archive, or the load's exception.
    const std::shared_ptr<IArchive>& Value() {
        Load();
        if (_error) std::rethrow_exception(_error);
        if (!std::exchange(_postResult, true)) Loadable().PostLoading(std::move(_result));
        return _archive;
    }

private:
    const std::shared_ptr<IArchive> _archive;
    std::mutex _mutex;
    bool _loaded = false;
    std::any _result;
    std::exception_ptr _error;
    bool _postResult = false;
};

// The kind's extension, and the archive's name.
using Key = std::pair<std::string_view, std::string>;

std::map<Key, std::shared_ptr<ArchiveLoader>>& CachedArchives() {
    static auto& cache = *new std::map<Key, std::shared_ptr<ArchiveLoader>>;
    return cache;
}

std::shared_ptr<ArchiveLoader> FindCached(const Key& key) {
    const auto found = CachedArchives().find(key);
    return found == CachedArchives().end() ? nullptr : found->second;
}

Key MakeKey(ArchiveKind kind, std::string_view archive) {
    RuntimeChecker::CheckMainThread();
    // Not path::stem, which would keep ".json" whole.
    std::string_view name = archive.substr(archive.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    if (Engine::Strings::Trim(name).empty()) {
        throw std::invalid_argument("Invalidated archive name :" + std::string(archive));
    }
    return {kind.extension, std::string(name)};
}

}  // namespace

bool RuntimeChecker::IsMainThread() {
    return Engine::SyncContext::Current() != nullptr;
}

void RuntimeChecker::CheckMainThread() {
    if (!IsMainThread()) throw std::logic_error("Method Called required on main thread.");
}

Engine::Path Detail::PrepareFilePath(ArchiveKind kind, const std::string& name) {
    const Engine::Path folder = Engine::Application::Info().dataFolder / kind.folder;
    if (!Engine::Files().Exists(folder)) Engine::Files().CreateFolders(folder);
    return folder / (name + std::string(kind.extension));
}

void Detail::Evict(ArchiveKind kind, const std::string& name, const IArchive& archive) {
    const Key key{kind.extension, name};
    if (const auto loader = FindCached(key); loader && loader->Holds(archive)) CachedArchives().erase(key);
}

std::shared_ptr<IArchive> Detail::Open(Creator creator, std::string_view archive) {
    const Key key = MakeKey(creator.kind, archive);
    if (const auto cached = FindCached(key)) return cached->Value();
    const auto loader = std::make_shared<ArchiveLoader>(creator.create(key.second));
    const auto opened = loader->Value();
    CachedArchives().emplace(key, loader);
    return opened;
}

// The cache is not touched after the wait: by then the name may have been released, or belong to another instance.
Engine::Task<std::shared_ptr<IArchive>> Detail::OpenAsync(Creator creator, std::string archive) {
    const Key key = MakeKey(creator.kind, archive);
    auto loader = FindCached(key);
    if (!loader) {
        loader = std::make_shared<ArchiveLoader>(creator.create(key.second));
        CachedArchives().emplace(key, loader);
        loader->loadingTask = Engine::Workers::Run([&entry = *loader] { entry.Load(); });
    }
    if (loader->loadingTask) co_await loader->loadingTask;
    co_return loader->Value();
}

void Detail::Delete(Creator creator, std::string_view archive) {
    const Key key = MakeKey(creator.kind, archive);
    auto loader = FindCached(key);
    if (loader) {
        CachedArchives().erase(key);
        // A load that is still to come could read, and then rewrite, the file of the name's next instance.
        Engine::LogExceptions([&] { loader->Value(); });
    } else {
        loader = std::make_shared<ArchiveLoader>(creator.create(key.second));
    }
    loader->Loadable().DeleteFiles();
}

void Detail::Release(ArchiveKind kind, std::string_view archive) {
    CachedArchives().erase(MakeKey(kind, archive));
}

}  // namespace Foundation::Archive
