/*
 * Reads and writes work on a table in memory, and the file follows later. A change updates the
 * table and stages the matching byte writes; committing moves these to the pending list and makes
 * sure a writer runs. The writer makes passes, with the disk work on a worker: one either applies
 * the pending actions or rewrites the file from a snapshot. Each offset in the table belongs to
 * one layout of the file, so a table that comes from elsewhere needs a compaction before any
 * action is written.
 */
#include "Foundation/Archive/PreferenceArchive.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Workers.h"

namespace Foundation::Archive {
namespace {

// Compared with `>`, so the 21st append or deletion brings the compaction.
constexpr int GarbageThreshold = 20;

// Null counts as 0, so a new key needs no case of its own in the size sums.
std::int64_t RecordSize(const Value* value) {
    return value ? DataClient::HeaderSize + value->formatLength : 0;
}

}  // namespace

PreferenceArchive::PreferenceArchive(ArchiveKind kind, std::string name)
    : BasicArchive(kind, std::move(name)), _file(FilePath()) {}

// Only a missing key gives the fallback. Nothing is converted: a key stored as an int throws when
// it is read as an std::int64_t.
template <class T>
T PreferenceArchive::GetValue(std::string_view key, T fallback) const {
    const Value* value = _keyValues.Find(key);
    if (!value) return fallback;
    if (const T* typed = std::get_if<T>(&value->data)) return *typed;
    throw FormatError(fmt::format("The value type of the key [{}] is not matched.", key));
}

int PreferenceArchive::GetInt(std::string_view key, int fallback) const {
    return GetValue(key, fallback);
}

std::int64_t PreferenceArchive::GetLong(std::string_view key, std::int64_t fallback) const {
    return GetValue(key, fallback);
}

bool PreferenceArchive::GetBool(std::string_view key, bool fallback) const {
    return GetValue(key, fallback);
}

std::string PreferenceArchive::GetText(std::string_view key, std::string_view fallback) const {
    return GetValue(key, std::string(fallback));
}

// All checks come before the first change, so a throw leaves table and file as they were. A key
// can take another type only after DeleteKey.
void PreferenceArchive::SetValue(std::string_view key, Data data) {
    CheckWritable();
    Value* old = _keyValues.Find(key);
    if (old && old->data.index() != data.index()) {
        throw std::invalid_argument(fmt::format("The different type of Key {} already exist.", key));
    }
    if (old && DataClient::ValueEquals(old->data, data)) return;

    std::string record = DataClient::ToBytes(key, data);
    // A larger file could not be loaded again, and every key would be lost with it.
    if (_liveBytes - RecordSize(old) + std::ssize(record) > DataClient::MaxFileSize) {
        // With a limit of 100, 90 live bytes and an old record of 30, a new one of 40 still fits,
        // and one of 41 throws.
        throw std::invalid_argument("Value is too long.");
    }
    // A new key has size 0 here and so is appended. With equal sizes the offset, length and live
    // bytes all stay right, and only the data changes.
    if (RecordSize(old) == std::ssize(record)) {
        old->data = std::move(data);
        _stagedActions.push_back({std::string(key), old->offset, std::move(record)});
    } else {
        Append(std::string(key), std::move(data), std::move(record));
        ++_garbageCounter;
    }
    Commit();
}

bool PreferenceArchive::DeleteKey(std::string_view key) {
    CheckWritable();
    if (!HasKey(key)) return false;
    Erase(std::string(key));
    ++_garbageCounter;
    Commit();
    return true;
}

// While the depth is above 0, Commit does nothing, so nested calls leave their actions to the
// outermost one. Writes made before an exception are kept, not rolled back.
void PreferenceArchive::WriteTogether(const std::function<void()>& writes) {
    CheckWritable();
    std::exception_ptr error;
    ++_batchDepth;
    try {
        writes();
    } catch (...) {
        error = std::current_exception();
    }
    --_batchDepth;
    Commit();  // Also after an exception: what the table shows must reach the file.
    if (error) std::rethrow_exception(error);
}

// Ends when the writer does, also after a failed save, which is only logged. Changes made in the
// meantime prolong the wait.
Engine::Task<> PreferenceArchive::WaitForCompletion() {
    RuntimeChecker::CheckMainThread();
    return _writer ? _writer->GetTask() : Engine::CompletedTask();
}

Engine::Task<> PreferenceArchive::WriteAllAsync(std::string bytes) {
    CheckWritable();
    // `bytes` is a by-value parameter and lives in the coroutine's frame, so the worker may refer
    // to it.
    FileHandle handle = co_await Engine::Workers::Run([&bytes] { return DataClient::Bytes2FileHandle(bytes); });
    _garbageCounter = handle.garbageCount;
    Adopt(std::move(handle));
    // The adopted offsets are those of `bytes`, not of the file. The task ends before the rewrite;
    // WaitForCompletion covers that.
    RequireCompaction();
    StartWriter();
}

void PreferenceArchive::PostLoading(std::any result) {
    auto handle = std::any_cast<FileHandle>(std::move(result));
    _garbageCounter = handle.garbageCount;
    const bool untidy = handle.occurError || _garbageCounter > GarbageThreshold;
    Adopt(std::move(handle));
    if (untidy) {
        RequireCompaction();
        StartWriter();
    }
}

void PreferenceArchive::DeleteFiles() {
    // The required compaction keeps pending actions from being applied, the cleared flag ends the
    // writer's loop, and Delete makes a pass under way drop its change. The next write then
    // creates the file anew from the table.
    RequireCompaction();
    _passRequired = false;
    _file.Delete();
}

void PreferenceArchive::CheckWritable() const {
    RuntimeChecker::CheckMainThread();
    CheckNotDisposed();
}

void PreferenceArchive::Adopt(FileHandle handle) {
    _keyValues = std::move(handle.dataFromFile);
    // Dead records count for the position but not for the live bytes: a file of 500 bytes with 60
    // dead ones gives 500 and 440.
    _position = handle.fileLength;
    _liveBytes = 0;
    for (const auto& [key, value] : _keyValues) _liveBytes += RecordSize(&value);
}

void PreferenceArchive::Append(const std::string& key, Data data, std::string record) {
    const Value* old = _keyValues.Find(key);
    // `old` points into the table, so its offset and size must be used before Set replaces them.
    // At position 200, replacing 30 bytes by 50 adds 20 live bytes and moves the position to 250.
    if (old) _stagedActions.push_back({key, old->offset, DataClient::ToDeleteBytes(old->formatLength)});
    const std::int64_t size = std::ssize(record);
    _liveBytes += size - RecordSize(old);
    _keyValues.Set(key, {std::move(data), _position, size - DataClient::HeaderSize});
    _stagedActions.push_back({key, _position, std::move(record)});
    _position += size;
}

void PreferenceArchive::Erase(const std::string& key) {
    const Value* old = _keyValues.Find(key);
    if (!old) return;
    _stagedActions.push_back({key, old->offset, DataClient::ToDeleteBytes(old->formatLength)});
    _liveBytes -= RecordSize(old);
    _keyValues.Erase(key);
}

void PreferenceArchive::Commit() {
    if (_batchDepth > 0 || _stagedActions.empty()) return;
    if (!_gcRunning && !_gcRequired && _garbageCounter > GarbageThreshold) {
        _garbageCounter = 0;
        RequireCompaction();
    }
    Publish();
    StartWriter();
}

void PreferenceArchive::Publish() {
    const std::lock_guard lock(_mutex);
    // Load refuses a larger file. During a compaction the position is still that of the old
    // layout, so the check waits for the Publish that follows it.
    if (!_gcRunning && _position > DataClient::MaxFileSize) _gcRequired = true;
    for (DataAction& action : _stagedActions) {
        // Three overwrites of one record leave one action. A deletion of another size at the same
        // offset stays beside the record, and their order lets the later one win.
        std::erase_if(_pendingActions, [&](const DataAction& older) {
            return older.offset == action.offset && older.data.size() == action.data.size();
        });
        _pendingActions.push_back(std::move(action));
    }
    _stagedActions.clear();
}

void PreferenceArchive::RequireCompaction() {
    const std::lock_guard lock(_mutex);
    _gcRequired = true;
}

void PreferenceArchive::StartWriter() {
    // Set even when a writer exists, which makes it go round once more.
    _passRequired = true;
    if (_writer) return;
    _writer.emplace();
    // With the next frame: waking a worker costs far more than a write, and this way a frame's writes share one pass.
    Engine::SyncContext::Main().Post([self = shared_from_this()] { self->RunWriter(); });
}

Engine::Task<> PreferenceArchive::RunWriter() {
    // Cleared before the pass, so a request that arrives during it is still seen. A failure does
    // not set it, so the retry waits for the next change.
    while (std::exchange(_passRequired, false)) {
        try {
            co_await (_gcRequired ? GC() : Sync());
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("Failed to save {}: {}", FilePath().string(), error.what()));
            // Nothing is known about the file now, so the next write replaces all of it.
            _gcRunning = false;
            RequireCompaction();
        }
    }
    // Emptied before the result is set: a continuation that writes must not find a writer that has
    // already left its loop.
    std::exchange(_writer, std::nullopt)->SetResult();
}

// Takes all pending actions or none. Stopping halfway could leave a key's old record deleted and its new one unwritten.
Engine::Task<> PreferenceArchive::Sync() {
    return Engine::Workers::Run([this, generation = _file.Generation()] {
        std::vector<DataAction> actions;
        {
            const std::lock_guard lock(_mutex);
            // Asked again under the lock, as a compaction may have been required since this pass
            // was chosen. The lock is not held during the disk write.
            if (!_gcRequired) actions.swap(_pendingActions);
        }
        _file.Apply(actions, generation);
    });
}

Engine::Task<> PreferenceArchive::GC() {
    {
        const std::lock_guard lock(_mutex);
        _gcRequired = false;
        // The snapshot below already contains these changes. Nothing suspends in between, so no
        // write can fall between the two.
        _pendingActions.clear();
    }
    _gcRunning = true;
    FileHandle compacted = co_await Engine::Workers::Run(
        [this, snapshot = _keyValues, generation = _file.Generation()] { return _file.Rewrite(snapshot, generation); });
    _gcRunning = false;
    // If another compaction was required meanwhile, this layout is out of date; the table stays,
    // and the next pass writes it.
    if (!_gcRequired) HandleAdditiveActions(std::move(compacted));
}

// The offsets of what was written during a compaction are those of the old file. Each such key is written again,
// behind the compacted records.
void PreferenceArchive::HandleAdditiveActions(FileHandle compacted) {
    Engine::OrderedMap<std::string, std::optional<Data>> latest;
    {
        const std::lock_guard lock(_mutex);
        for (const DataAction& action : std::exchange(_pendingActions, {})) {
            const Value* value = _keyValues.Find(action.key);
            latest.Erase(action.key);
            // Copied out before Adopt puts the older snapshot in the table's place. No value means
            // that the key was deleted.
            latest.Set(action.key, value ? std::optional(value->data) : std::nullopt);
        }
    }
    Adopt(std::move(compacted));
    for (const auto& [key, data] : latest) {
        if (data) {
            Append(key, *data, DataClient::ToBytes(key, *data));
        } else {
            // Does nothing for a key that was both created and deleted during the compaction.
            Erase(key);
        }
    }
    // Needs no StartWriter: the writes that left these actions have already asked for another
    // pass.
    Publish();
}

}  // namespace Foundation::Archive
