#include "Engine/Host/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

FolderLock::FolderLock(const Path& folder) {
    RealFiles().CreateFolders(folder);
    // A folder that takes no new files would lose every change, though its lock file may still open.
    if (access(folder.c_str(), W_OK) == 0) {
        _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    }

    const int error = errno;
    if (_descriptor >= 0) close(_descriptor);
    throw IoError(
        fmt::format("The data folder {} cannot be used: {}.", folder.string(),
                    error == EWOULDBLOCK ? "another copy of the game is running on it" : std::strerror(error)));
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace Engine
