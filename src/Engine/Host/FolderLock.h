// Keeps other processes out of a data folder. The system lets go of it when the process ends, however it ends.
#pragma once

#include "Engine/Core/FileSystem.h"

namespace Engine {

class FolderLock {
public:
    // Creates the folder if it is missing. Throws IoError when that fails, or the folder is in use or cannot be
    // written.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace Engine
