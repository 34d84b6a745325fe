// A table of typed values that a background writer keeps in a record file. Main thread only, except where noted.
//
// A value of unchanged size is overwritten in place; any other is appended, and its old record marked as deleted. Once
// enough of that has piled up, a compaction rewrites the file.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Foundation/Archive/BasicArchive.h"
#include "Foundation/Archive/PreferenceFile.h"

namespace Foundation::Archive {

class PreferenceArchive final : public BasicArchive<IPreferenceArchive>,
                                public std::enable_shared_from_this<PreferenceArchive> {
public:
    PreferenceArchive(ArchiveKind kind, std::string name);

    void SetInt(std::string_view key, int value) override { SetValue(key, value); }
    void SetLong(std::string_view key, std::int64_t value) override { SetValue(key, value); }
    void SetBool(std::string_view key, bool value) override { SetValue(key, value); }
    void SetText(std::string_view key, std::string_view value) override { SetValue(key, std::string(value)); }

    int GetInt(std::string_view key, int fallback) const override;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;
    std::string GetText(std::string_view key, std::string_view fallback) const override;

    bool DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) const override { return _keyValues.Contains(key); }

    void WriteTogether(const std::function<void()>& writes) override;
    Engine::Task<> WaitForCompletion() override;
    // Replaces every key by those of `bytes`, which are in the record format, and has the file rewritten.
    Engine::Task<> WriteAllAsync(std::string bytes);

    std::any LoadingOnBackground() override { return _file.Load(); }
    void PostLoading(std::any result) override;
    void DeleteFiles() override;

private:
    template <class T>
    T GetValue(std::string_view key, T fallback) const;
    void SetValue(std::string_view key, Data data);
    void CheckWritable() const;
    void Adopt(FileHandle handle);

    // These two change the table, and stage what that means for the file.
    void Append(const std::string& key, Data data, std::string record);
    void Erase(const std::string& key);
    // Hands the staged actions to the writer, all at once.
    void Commit();
    void Publish();

    void RequireCompaction();
    void StartWriter();
    Engine::Task<> RunWriter();
    Engine::Task<> Sync();
    Engine::Task<> GC();
    void HandleAdditiveActions(FileHandle compacted);

    PreferenceFile _file;
    ValueTable _keyValues;
    std::int64_t _position = 0;   // Where the next record is appended.
    std::int64_t _liveBytes = 0;  // The file's size after a compaction.
    int _garbageCounter = 0;      // Appends and deletions; only the one that passes the threshold resets it.

    std::vector<DataAction> _stagedActions;
    int _batchDepth = 0;

    std::optional<Engine::CompletionSource<>> _writer;  // Set from the writer's scheduling to its end.
    bool _passRequired = false;
    bool _gcRunning = false;

    // The sync worker reads these two, so they change only under the lock.
    std::mutex _mutex;
    std::vector<DataAction> _pendingActions;
    bool _gcRequired = false;  // Until a compaction has begun, offsets mean nothing and no action is written.
};

}  // namespace Foundation::Archive
