#pragma once

#include <exception>
#include <vector>

#include "Engine/Core/FileSystem.h"

namespace Foundation::Archive {

// Files that a load could not read. They may still hold a player's data, so nothing may be written in their place
// until they have been moved away. One thread at a time.
class UnreadableFiles {
public:
    // Also logs the failure.
    void Add(const Engine::Path& path, const std::exception& reason);
    // For a file whose fault the caller has logged already.
    void Keep(const Engine::Path& path) { _paths.push_back(path); }
    // Renames each to PATH.bad, or PATH.2.bad and so on when that is taken. After an IoError it can be tried again.
    void SetAside();
    void Forget() { _paths.clear(); }

private:
    std::vector<Engine::Path> _paths;
};

}  // namespace Foundation::Archive
