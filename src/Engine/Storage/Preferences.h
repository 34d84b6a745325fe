// A small key-value store in one file. Any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Engine/Core/FileSystem.h"

namespace Engine {

// A change shows at once, and a worker then replaces the file in one step: a kill loses the last moments at most, and
// never damages it. A file that cannot be understood is set aside as "PATH.damaged" (or "PATH.2.damaged" and so on,
// when that is taken), and the store starts empty.
class Preferences {
public:
    using Value = std::variant<bool, int, std::int64_t, float, std::string>;

    // The application's own store: preferences.json in the data folder.
    static Preferences& Default();

    // Reads the file, if there is one. Only one store at a time may use it.
    explicit Preferences(Path file);

    // Nothing when the key is absent or holds another type.
    template <class T>
    std::optional<T> Find(const std::string& key) const {
        const auto value = FindValue(key);
        if (const T* typed = value ? std::get_if<T>(&*value) : nullptr) return *typed;
        return std::nullopt;
    }
    template <class T>
    T Get(const std::string& key, T fallback = {}) const {
        return Find<T>(key).value_or(std::move(fallback));
    }
    bool Contains(const std::string& key) const { return FindValue(key).has_value(); }

    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);
    void Clear();

    // Returns once every change is on the disk, or throws IoError. A failed write in the background is only logged, and
    // is tried again with the next change or Save.
    void Save();

private:
    std::optional<Value> FindValue(const std::string& key) const;

    class Store;
    std::shared_ptr<Store> _store;
};

}  // namespace Engine
