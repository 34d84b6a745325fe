#include "StandIns/Outbox.h"

#include <map>
#include <mutex>

#include "Engine/Core/Application.h"
#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Workers.h"

namespace StandIns::Outbox {
namespace {

using Engine::Files;
using Lines = std::vector<std::string>;

struct Queue {
    std::mutex mutex;
    std::map<std::string, Lines> lines;
    // Taken before `mutex` and held across the disk, which keeps the lines in order.
    std::mutex fileMutex;
};

Queue& Queued() {
    static auto& queue = *new Queue;
    return queue;
}

Engine::Path Folder() {
    return Engine::Application::Info().dataFolder / "outbox";
}

void WriteLines(const std::string& name, const Lines& lines) {
    const Engine::Path path = Folder() / (name + ".jsonl");
    Files().CreateFolders(Folder());
    auto file = Files().Open(path, Engine::OpenMode::Update);
    std::uint64_t size = file->Size();
    // A line that a kill or a full disk cut short must not swallow the next one.
    std::string batch = size > 0 && file->Read(size - 1, 1) != "\n" ? "\n" : "";
    for (const std::string& line : lines) {
        if (size + batch.size() > 0 && size + batch.size() + line.size() > RotationBytes) {
            file->Write(size, std::exchange(batch, {}));
            Files().Rename(path, Folder() / (name + ".1.jsonl"));
            file = Files().Open(path, Engine::OpenMode::Truncate);
            size = 0;
        }
        batch += line;
    }
    file->Write(size, batch);
}

// The caller holds the file mutex.
void WriteQueued() {
    std::unique_lock lock(Queued().mutex);
    const auto queued = std::exchange(Queued().lines, {});
    lock.unlock();
    for (const auto& entry : queued) {
        Engine::LogExceptions([&] { WriteLines(entry.first, entry.second); });
    }
}

}  // namespace

void Append(const std::string& name, const Engine::Json& record) {
    std::string line = Engine::ToJsonText(record) + "\n";
    {
        const std::lock_guard lock(Queued().mutex);
        const bool writeQueued = !Queued().lines.empty();
        Queued().lines[name].push_back(std::move(line));
        if (writeQueued) return;
    }
    // With the next frame, so that a burst of lines wakes a worker once, and its sender does not pay for that.
    Engine::SyncContext::Main().Post([] {
        Engine::Workers::Post([] {
            const std::lock_guard lock(Queued().fileMutex);
            WriteQueued();
        });
    });
}

void AppendEvent(const std::string& name, const std::string& event, Engine::Json params) {
    if (params.is_null()) params = Engine::Json::object();
    Append(name, {{"call", "event"}, {"name", event}, {"params", std::move(params)}});
}

std::vector<Engine::Json> Read(const std::string& name) {
    const std::lock_guard lock(Queued().fileMutex);
    WriteQueued();
    const std::string text = Files().ReadIfExists(Folder() / (name + ".jsonl")).value_or("");
    std::vector<Engine::Json> records;
    for (const std::string_view line : Engine::Strings::Split(text, '\n')) {
        auto record = Engine::Json::parse(line, nullptr, false);
        if (!record.is_discarded()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace StandIns::Outbox
