// The table of archive kinds: where each is kept, and which class implements it.
#pragma once

#include <memory>
#include <string>

#include "Foundation/Archive/BasicObjectArchive.h"
#include "Foundation/Archive/ObjectFormats.h"

namespace Foundation::Archive {

// What is not listed below, the plain IObjectArchive included, cannot be opened.
template <class Kind>
struct ArchiveCreator {
    static_assert(sizeof(Kind) == 0, "This kind's creator not found.");
};

template <>
struct ArchiveCreator<IPreferenceArchive> {
    static constexpr ArchiveKind kind{"Preferences", ".prefs"};
    static std::shared_ptr<IPreferenceArchive> Create(const std::string& name);
};

template <>
struct ArchiveCreator<ISqliteArchive> {
    static constexpr ArchiveKind kind{"SQLite3", ".db"};
    static std::shared_ptr<ISqliteArchive> Create(const std::string& name);
};

template <class Kind, class T, class Format>
struct ObjectArchiveCreator {
    static constexpr ArchiveKind kind{"ObjectFiles", Format::extension};
    static std::shared_ptr<Kind> Create(const std::string& name) {
        return std::make_shared<BasicObjectArchive<Kind, T, Format>>(kind, name);
    }
};

template <class T>
struct ArchiveCreator<IJsonArchive<T>> : ObjectArchiveCreator<IJsonArchive<T>, T, JsonFormat> {};
template <class T>
struct ArchiveCreator<IXmlArchive<T>> : ObjectArchiveCreator<IXmlArchive<T>, T, XmlFormat> {};
template <class T>
struct ArchiveCreator<IBinaryArchive<T>> : ObjectArchiveCreator<IBinaryArchive<T>, T, BinaryFormat> {};
template <class T>
struct ArchiveCreator<IDataContractArchive<T>> : ObjectArchiveCreator<IDataContractArchive<T>, T, DataContractFormat> {
};
template <class T>
struct ArchiveCreator<IDataContractJsonArchive<T>>
    : ObjectArchiveCreator<IDataContractJsonArchive<T>, T, DataContractJsonFormat> {};
template <>
struct ArchiveCreator<IFileArchive> : ObjectArchiveCreator<IFileArchive, std::string, TextFormat> {};

}  // namespace Foundation::Archive
