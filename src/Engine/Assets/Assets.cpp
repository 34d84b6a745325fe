/*
 * Finds asset files in mounted folders, caches loaded assets, and hands out turns for deferred
 * loading. Lookups go through Mounts, where the folder added last is searched first and so
 * overrides the others. Cached keeps one object per type and name until UnloadUnused finds that
 * nobody else holds it. Requests wait in a queue that the Loading phase of a later frame serves,
 * and only then run their load function.
 */
#include "Engine/Assets/Assets.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// The folders that hold assets, the latest first.
class Mounts {
public:
    static Mounts& Instance() {
        static auto& mounts = *new Mounts;
        return mounts;
    }

    void Add(const Path& folder) {
        const std::lock_guard lock(_mutex);
        _folders.insert(_folders.begin(), folder);
    }

    std::vector<Path> Folders() {
        // Hands out a copy, so the lock isn't held while the caller goes through the file system.
        const std::lock_guard lock(_mutex);
        return _folders;
    }

    std::optional<Path> Find(const std::string& file) {
        for (const Path& folder : Folders()) {
            if (RealFiles().Exists(folder / file)) return folder / file;
        }
        return std::nullopt;
    }

private:
    std::mutex _mutex;
    // Two levels up from the executable: a program at /usr/bin/game starts with a folder under
    // /usr/share.
    std::vector<Path> _folders = {std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                                  "share/quillmere"};
};

auto& Cache() {
    // The type is part of the key, so one name can be cached as several types, and a cast back
    // from void can rely on it.
    static auto& cache = *new std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>;
    return cache;
}

// Those who wait for the Loading phase of a later frame, first come first served.
class Turns {
public:
    Turns() { FrameLoop::On(Phase::Loading) += {this, &Turns::Serve}; }

    Task<> Join() { return _queue.emplace_back(Time::FrameCount(), CompletionSource<>()).second.GetTask(); }

private:
    void Serve() {
        // Entries are in frame order. One that joins while this loop runs carries the current
        // frame's number and stops it, so a waiter that keeps joining gets one turn a frame.
        while (!_queue.empty() && _queue.front().first < Time::FrameCount()) {
            const CompletionSource<> turn = _queue.front().second;
            // Taken off before it is settled, because a waiter that runs on may join again and
            // change the queue.
            _queue.pop_front();
            turn.SetResult();
        }
    }

    std::deque<std::pair<std::int64_t, CompletionSource<>>> _queue;
};

}  // namespace

std::shared_ptr<const TextAsset> TextAsset::Load(const std::string& name) {
    // The .txt file wins when both exist, and is also the name that the error gives when neither
    // does.
    const std::string file =
        Assets::Exists(name + ".json") && !Assets::Exists(name + ".txt") ? name + ".json" : name + ".txt";
    return std::make_shared<TextAsset>(TextAsset{Assets::ReadFile(file)});
}

namespace Assets {

void Mount(const Path& folder) {
    Mounts::Instance().Add(folder);
}

bool Exists(const std::string& file) {
    return Mounts::Instance().Find(file).has_value();
}

Path Locate(const std::string& file) {
    const auto path = Mounts::Instance().Find(file);
    if (!path) throw AssetError(file, "", "no such asset");
    return *path;
}

std::string ReadFile(const std::string& file) {
    try {
        return RealFiles().ReadAll(Locate(file));
    } catch (const IoError& error) {
        throw AssetError(file, "", error.what());
    }
}

std::shared_ptr<const Document> LoadDocument(const std::string& name) {
    return std::static_pointer_cast<const Document>(Detail::Cached(
        typeid(Document), name, [&] { return std::make_shared<Document>(Document::Parse(name + ".json", ReadFile)); }));
}

void UnloadUnused() {
    // An asset that goes may have been the last to hold another.
    while (std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) {}
}

std::shared_ptr<const void> Detail::Cached(std::type_index type, const std::string& name,
                                           const std::function<std::shared_ptr<const void>()>& load) {
    static auto& loading = *new std::vector<std::pair<std::type_index, std::string>>;
    const std::pair key(type, name);
    if (const auto found = Cache().find(key); found != Cache().end()) return found->second;
    // Loads nest, and `loading` is the stack of those in progress. If A needs B and B needs A, the
    // second request for A ends here instead of recursing without end.
    if (std::ranges::count(loading, key) > 0) throw AssetError(name, "", "the asset needs itself");

    loading.push_back(key);
    // Takes the key off at the end of the scope, also when `load` throws; a key left behind would
    // make the next try look like a cycle. Inner loads end first, so the last key is the right
    // one.
    const Connection done([] { loading.pop_back(); });
    const auto asset = load();
    // Stored only after a successful load, so a failed one can be tried again.
    return Cache()[key] = asset;
}

}  // namespace Assets

namespace Catalog {

std::string NameOf(const std::string& address) {
    return "catalog/" + address;
}

Task<> WaitForTurn() {
    static auto& turns = *new Turns;
    return turns.Join();
}

}  // namespace Catalog

namespace Resources {

std::string NameOf(const std::string& path) {
    return "resources/" + path;
}

bool Exists(const std::string& path) {
    const Path name = NameOf(path);
    return std::ranges::any_of(Mounts::Instance().Folders(), [&](const Path& folder) {
        // The path comes without an extension, so the folder is listed and stems are compared:
        // "ui/Button" matches Button.png in resources/ui.
        return std::ranges::any_of(RealFiles().List(folder / name.parent_path()),
                                   [&](const Path& file) { return file.stem() == name.filename(); });
    });
}

std::shared_ptr<Request> Request::Start(std::function<std::any()> load) {
    auto request = std::make_shared<Request>();
    Catalog::WaitForTurn().Then([request, load = std::move(load)] {
        // A failing load is logged and leaves `asset` empty, yet `done` is still set, so whoever
        // waits for it isn't left hanging and has to check the asset.
        LogExceptions([&] { request->asset = load(); });
        request->done = true;
    });
    return request;
}

}  // namespace Resources
}  // namespace Engine
