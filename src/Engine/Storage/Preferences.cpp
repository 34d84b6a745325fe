// The file is one JSON object, {"KEY": {"TYPE": VALUE}}. A float is kept as text, since JSON has no NaN or infinity.
#include "Engine/Storage/Preferences.h"

#include <map>
#include <mutex>

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Workers.h"

namespace Engine {
namespace {

using Values = std::map<std::string, Preferences::Value>;

// The type is written beside the value because JSON has only one kind of number: an int 5 becomes
// {"int": 5} and a 64-bit one {"long": 5}, and Find tells the two apart after a reload.
struct Encoder {
    Json operator()(bool value) const { return {{"bool", value}}; }
    Json operator()(int value) const { return {{"int", value}}; }
    Json operator()(std::int64_t value) const { return {{"long", value}}; }
    Json operator()(float value) const { return {{"float", Strings::ToText(value)}}; }
    Json operator()(const std::string& value) const { return {{"string", value}}; }
};

std::string Encode(const Values& values) {
    Json root = Json::object();
    for (const auto& [key, value] : values) root[key] = std::visit(Encoder(), value);
    return ToJsonText(root);
}

// Throws for an entry of no known type or with an unusable value, which Decode turns into nothing.
Preferences::Value DecodeValue(const Json& entry) {
    if (entry.contains("bool")) return entry["bool"].get<bool>();
    if (entry.contains("string")) return entry["string"].get<std::string>();
    if (entry.contains("float")) return Strings::Parse<float>(entry["float"].get<std::string>()).value();
    // Parsed again from its text, so that an unsuitable number can be refused; get<int> would
    // quietly turn 1.5 into 1.
    if (entry.contains("int")) return Strings::Parse<int>(entry["int"].dump()).value();
    return Strings::Parse<std::int64_t>(entry.at("long").dump()).value();
}

// All or nothing: a single bad entry rejects the whole text.
std::optional<Values> Decode(const std::string& text) {
    try {
        const Json root = Json::parse(text);
        if (!root.is_object()) return std::nullopt;
        Values values;
        for (const auto& [key, entry] : root.items()) values[key] = DecodeValue(entry);
        return values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Shared with the write that is queued, which may outlive the Preferences.
class Preferences::Store : public std::enable_shared_from_this<Store> {
public:
    explicit Store(Path file) : _file(std::move(file)) {
        const auto text = Files().ReadIfExists(_file);
        if (!text) return;
        if (auto values = Decode(*text)) {
            _values = std::move(*values);
        } else {
            // Beside any that an earlier damage left, which may hold what this one lost.
            Path aside = _file.string() + ".damaged";
            // Tries "preferences.json.damaged", then "preferences.json.2.damaged", then 3, until a
            // name is free.
            for (int number = 2; Files().Exists(aside); ++number) {
                aside = fmt::format("{}.{}.damaged", _file.string(), number);
            }
            Log::Warning(fmt::format("{} is damaged, and has been set aside as {}.", _file.string(), aside.string()));
            // Moves the file out of the way before a later Write could replace it.
            Files().Rename(_file, aside);
        }
    }

    std::optional<Value> Find(const std::string& key) {
        const std::lock_guard lock(_mutex);
        const auto found = _values.find(key);
        return found == _values.end() ? std::nullopt : std::optional(found->second);
    }

    // Applies the change under the lock and queues a write unless one is waiting already. Three
    // quick calls to Set can thus share one write, which takes the values as they are when it
    // starts.
    void Change(const std::function<void(Values&)>& change) {
        {
            const std::lock_guard lock(_mutex);
            change(_values);
            ++_version;
            if (std::exchange(_writeQueued, true)) return;
        }
        Workers::Post([self = shared_from_this()] { self->Write(); });
    }

    void Write() {
        const std::lock_guard writing(_writeMutex);
        std::unique_lock lock(_mutex);
        // Cleared under the same lock that covers the copy, so a change made during the disk work
        // queues a write of its own.
        _writeQueued = false;
        const std::uint64_t version = _version;
        // Nothing new since the last write, for example because Save got there before the queued
        // one.
        if (version == _writtenVersion) return;
        // Copied so that other threads can read and change values while the disk is busy.
        const Values values = _values;
        lock.unlock();

        Files().CreateFolders(_file.parent_path());
        Files().Replace(_file, Encode(values));
        // Reached only when the file was replaced. After an exception the versions still differ,
        // and the next Write tries again.
        _writtenVersion = version;
    }

private:
    const Path _file;

    // Guards the three members below it.
    std::mutex _mutex;
    Values _values;
    std::uint64_t _version = 0;
    bool _writeQueued = false;

    // Taken before _mutex, and held across the disk so that an older state never lands on a newer one.
    std::mutex _writeMutex;
    // Guarded by `_writeMutex`. It starts equal to `_version`, so a store that was only read
    // writes nothing.
    std::uint64_t _writtenVersion = 0;
};

Preferences& Preferences::Default() {
    static auto& preferences = *new Preferences(Application::Info().dataFolder / "preferences.json");
    return preferences;
}

Preferences::Preferences(Path file) : _store(std::make_shared<Store>(std::move(file))) {}

std::optional<Preferences::Value> Preferences::FindValue(const std::string& key) const {
    return _store->Find(key);
}

void Preferences::Set(const std::string& key, Value value) {
    _store->Change([&](Values& values) { values[key] = std::move(value); });
}

void Preferences::Remove(const std::string& key) {
    // Removing an absent key still counts as a change and causes a write.
    _store->Change([&](Values& values) { values.erase(key); });
}

void Preferences::Clear() {
    _store->Change([](Values& values) { values.clear(); });
}

void Preferences::Save() {
    // Writes on the calling thread, after waiting for any write in progress, so a failure reaches
    // the caller.
    _store->Write();
}

}  // namespace Engine
