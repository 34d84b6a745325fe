/*
 * Logs and remembers files that could not be read, and later renames them so that new data does
 * not overwrite them.
 */
#include "Foundation/Archive/UnreadableFiles.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Foundation::Archive {

void UnreadableFiles::Add(const Engine::Path& path, const std::exception& reason) {
    Engine::Log::Error(fmt::format("Failed to read {}: {}", path.string(), reason.what()));
    _paths.push_back(path);
}

void UnreadableFiles::SetAside() {
    auto& files = Engine::Files();
    // A path is dropped only after its rename, so a failed one is tried again.
    for (; !_paths.empty(); _paths.pop_back()) {
        const Engine::Path& path = _paths.back();
        Engine::Path aside = path.string() + ".bad";
        // After "a.bad" comes "a.2.bad".
        for (int number = 2; files.Exists(aside); ++number) aside = fmt::format("{}.{}.bad", path.string(), number);
        if (files.Exists(path)) files.Rename(path, aside);
    }
}

}  // namespace Foundation::Archive
