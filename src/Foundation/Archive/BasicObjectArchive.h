// The class behind every kind of object archive. Main thread only, but for LoadingOnBackground.
#pragma once

#include <any>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Foundation/Archive/BasicArchive.h"
#include "Foundation/Archive/ObjectFile.h"
#include "Foundation/Archive/Record.h"

namespace Foundation::Archive {

// `Format` is one of ObjectFormats.h.
template <class Kind, class T, class Format>
class BasicObjectArchive final : public BasicArchive<Kind> {
public:
    BasicObjectArchive(ArchiveKind kind, std::string name)
        : BasicArchive<Kind>(kind, std::move(name)), _file(std::make_shared<ObjectFile>(this->FilePath())) {}

    const std::shared_ptr<T>& MemoryValue() const override { return _memoryValue; }
    std::shared_ptr<T> Value() const override {
        return _originValue ? std::make_shared<T>(DeepCopy(*_originValue)) : nullptr;
    }
    void SetValue(std::shared_ptr<T> value) override { _memoryValue = std::move(value); }

    Engine::Task<> Save() override {
        this->CheckNotDisposed();
        // Set before the value is serialized, so Value() gives the new state even when the write
        // then fails. Both pointers share one object until SetValue parts them.
        _originValue = _memoryValue;
        // The writer gets the bytes, as the caller may go on changing the value.
        ObjectFile::Content content;
        try {
            if (_originValue) content = Format::Serialize(*_originValue);
        } catch (const std::exception& error) {
            // Nothing was handed to the file, so its old bytes stay, and the task still ends
            // normally.
            Engine::Log::Error(fmt::format("Failed to save {}: {}", this->FilePath().string(), error.what()));
            co_return;
        }
        // Empty content, which comes from a null value, makes the writer remove the file.
        co_await _file->Save(std::move(content));
    }

    void Clear() override {
        _memoryValue = _originValue = nullptr;
        _file->Clear();
    }

    std::any LoadingOnBackground() override {
        std::shared_ptr<T> value;
        // Runs for the file and, when it returns false, again for the backup if there is one; from
        // tells which.
        _file->Load([&](std::string_view bytes, const Engine::Path& from) {
            try {
                value = Format::template Deserialize<T>(bytes);
            } catch (const FormatError& error) {
                Format::ReportFailure(fmt::format("{} (in {})", error.what(), from.string()));
            }
            // Bytes that hold no value are declined just like damaged ones, so the backup gets its
            // turn. If both are declined, the value stays null.
            return value != nullptr;
        });
        // The any holds a shared_ptr to T even when that is null. PostLoading casts to exactly
        // this type and would throw bad_any_cast on another.
        return value;
    }

    void PostLoading(std::any result) override {
        _memoryValue = _originValue = std::any_cast<std::shared_ptr<T>>(std::move(result));
    }

    void DeleteFiles() override { _file->Delete(); }

private:
    std::shared_ptr<ObjectFile> _file;
    std::shared_ptr<T> _memoryValue;
    std::shared_ptr<T> _originValue;
};

}  // namespace Foundation::Archive
