// One record in one file of the data folder, read when first needed and written whole. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Foundation/Archive/Record.h"

namespace Zelkor::Core::Storage {

// What a JsonStorage does whatever its record's type.
class StorageFile {
public:
    explicit StorageFile(std::string key) : Key(std::move(key)) {}

    Engine::Path StoragePath() const;
    bool Exists() const;

    // The file's name.
    const std::string Key;

protected:
    // Hands the file's content to `read`. False when there is none; a file that yields no record is deleted.
    bool Read(const std::function<void(const Engine::Json&)>& read) const;
    void Write(const Engine::Json& record) const;
    static void LogNewValue(bool fromFactory);
};

// T is a record as Foundation/Archive/Record.h describes it.
template <class T>
class JsonStorage : public StorageFile {
public:
    explicit JsonStorage(std::string key, std::function<T()> create = nullptr)
        : StorageFile(std::move(key)), _create(std::move(create)) {}

    // The record, to be changed in place. A file that could not be read fails every call until Refresh or Clear.
    const std::shared_ptr<T>& Data() {
        if (_failure) std::rethrow_exception(_failure);
        try {
            if (!_data) _data = Load();
        } catch (...) {
            _failure = std::current_exception();
            throw;
        }
        return _data;
    }

    // What the file holds, or else a new record, which is not written.
    std::shared_ptr<T> Load() const {
        auto record = std::make_shared<T>();
        if (Read([&](const Engine::Json& json) { Foundation::Archive::ReadJson(json, *record); })) return record;
        LogNewValue(_create != nullptr);
        return std::make_shared<T>(_create ? _create() : T());
    }

    // A failed write is logged, and leaves the file as it was.
    void Save() { Write(Foundation::Archive::ToJson(*Data())); }

    // A record that was handed out earlier stays as it is.
    void Refresh() {
        _data = nullptr;
        _failure = nullptr;
    }

    void Clear() {
        Engine::Files().Remove(StoragePath());
        Refresh();
    }

private:
    std::function<T()> _create;
    std::shared_ptr<T> _data;
    std::exception_ptr _failure;
};

}  // namespace Zelkor::Core::Storage
