// Opens archives by kind and name, and keeps one instance of each for the life of the process. Main thread only.
//
//     const auto settings = Archives::GetArchive<IPreferenceArchive>("settings");
//     const auto campaign = Archives::GetJsonArchive<Campaign>("campaign");
//
// A name loses its folder and its last extension; what is left must not be blank (invalid_argument). The value type is
// no part of an archive's identity: opening one with another value type throws logic_error. A file that cannot be read
// is no error, and gives an empty archive.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Archive/ArchiveCreator.h"

namespace Foundation::Archive {

namespace Detail {

struct Creator {
    ArchiveKind kind;
    std::shared_ptr<IArchive> (*create)(const std::string& name);
};

template <class Kind>
Creator CreatorOf() {
    return {ArchiveCreator<Kind>::kind,
            [](const std::string& name) -> std::shared_ptr<IArchive> { return ArchiveCreator<Kind>::Create(name); }};
}

template <class Kind>
std::shared_ptr<Kind> Cast(const std::shared_ptr<IArchive>& archive) {
    if (auto cast = std::dynamic_pointer_cast<Kind>(archive)) return cast;
    throw std::logic_error("The archive " + archive->FilePath().filename().string() +
                           " is open with another value type.");
}

std::shared_ptr<IArchive> Open(Creator creator, std::string_view archive);
Engine::Task<std::shared_ptr<IArchive>> OpenAsync(Creator creator, std::string archive);
void Delete(Creator creator, std::string_view archive);
void Release(ArchiveKind kind, std::string_view archive);

}  // namespace Detail

namespace Archives {

// The first call reads the file on this thread. One that meets a background load waits for it.
template <class Kind>
std::shared_ptr<Kind> GetArchive(std::string_view archive) {
    return Detail::Cast<Kind>(Detail::Open(Detail::CreatorOf<Kind>(), archive));
}

template <class T>
std::shared_ptr<IJsonArchive<T>> GetJsonArchive(std::string_view archive) {
    return GetArchive<IJsonArchive<T>>(archive);
}

// Reads the file on a worker. Every failure arrives through the task.
template <class Kind>
Engine::Task<std::shared_ptr<Kind>> GetArchiveAsync(std::string archive) {
    co_return Detail::Cast<Kind>(co_await Detail::OpenAsync(Detail::CreatorOf<Kind>(), std::move(archive)));
}

// Forgets the instance and removes its files. Whoever still holds it keeps its values, and brings the file back by
// writing.
template <class Kind>
void DeleteArchive(std::string_view archive) {
    Detail::Delete(Detail::CreatorOf<Kind>(), archive);
}

// Only forgets the instance, so that the next open reads the file again.
template <class Kind>
void ReleaseArchive(std::string_view archive) {
    Detail::Release(ArchiveCreator<Kind>::kind, archive);
}

// A new archive that is neither loaded nor cached. Any thread.
template <class Kind>
std::shared_ptr<Kind> CreateArchive(const std::string& fileName) {
    return ArchiveCreator<Kind>::Create(fileName);
}

}  // namespace Archives
}  // namespace Foundation::Archive
