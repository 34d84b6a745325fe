// The kinds of archive: stores that outlast the process. Open them through Archives. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Task.h"

namespace Foundation::Archive {

class IArchive {
public:
    virtual ~IArchive() = default;

    virtual const Engine::Path& FilePath() const = 0;
    // Takes the archive out of the cache. It can still be read, and what was written still reaches the disk, but
    // further writes fail.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

// Typed values by key. Reads come from memory; a write shows at once and reaches the file in the background.
//
// A key keeps the type it was first written with: another type's setter throws invalid_argument, and its getter
// FormatError.
class IPreferenceArchive : public IArchive {
public:
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback = false) const = 0;
    virtual std::string GetText(std::string_view key, std::string_view fallback = {}) const = 0;

    // False when there was no such key.
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // Runs `writes`. After a kill the file holds all that it wrote to this archive, or none of it. Calls may nest.
    virtual void WriteTogether(const std::function<void()>& writes) = 0;
    // Ends when the writer is idle, also after a failure, which is logged.
    virtual Engine::Task<> WaitForCompletion() = 0;
};

// One whole value in one file; Record.h tells what T may be. Null stands for no value.
template <class T>
class IObjectArchive : public IArchive {
public:
    // The live value. A load or a save makes it the saved value too, so changing it in place shows in Value().
    virtual const std::shared_ptr<T>& MemoryValue() const = 0;
    // A deep copy of the saved value.
    virtual std::shared_ptr<T> Value() const = 0;
    // Replaces the live value only: Value() and the file follow at the next Save.
    virtual void SetValue(std::shared_ptr<T> value) = 0;

    // Writes the live value, as it is now, in the background. The task fails only for a disposed archive; a failed
    // write is logged.
    virtual Engine::Task<> Save() = 0;
    // Empties both values and removes the file.
    virtual void Clear() = 0;
};

// These only choose the file format.
template <class T>
class IJsonArchive : public IObjectArchive<T> {};
template <class T>
class IXmlArchive : public IObjectArchive<T> {};
template <class T>
class IBinaryArchive : public IObjectArchive<T> {};
template <class T>
class IDataContractArchive : public IObjectArchive<T> {};
template <class T>
class IDataContractJsonArchive : public IObjectArchive<T> {};
class IFileArchive : public IObjectArchive<std::string> {};

// Only a path for a database file.
class ISqliteArchive : public IArchive {};

// Stored data is not what its reader expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Foundation::Archive
