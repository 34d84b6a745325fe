// How a record type says what is stored of it, and its form as JSON. Any thread.
//
//     struct Campaign {
//         std::string source;
//         std::vector<int> weights;
//
//         void Fields(auto& field) {
//             field("source", source);
//             field("weights", weights);
//         }
//     };
//
// A field is a bool, a number, an enum (stored as its number), a string, another record, or an optional, shared_ptr,
// vector, deque or list of those. In reading, a field that is missing or null keeps its default, an unknown one is
// passed over, and one of the wrong type is a FormatError.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Core/Json.h"
#include "Foundation/Archive/IArchive.h"

namespace Foundation::Archive {

namespace Detail {

template <class T>
concept Nullable = std::same_as<T, std::optional<typename T::value_type>> ||
                   std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Sequence = requires(T& list) { list.emplace_back(); };

template <class T>
T& Emplace(std::optional<T>& slot) {
    return slot.emplace();
}
template <class T>
T& Emplace(std::shared_ptr<T>& slot) {
    return *(slot = std::make_shared<T>());
}

// One Fields serves reading and writing, so it cannot be const. A `visit` of a const record must change nothing.
template <class T>
void VisitFields(const T& record, auto visit) {
    const_cast<T&>(record).Fields(visit);
}

// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value);
// Throws FormatError unless `matches`.
void Expect(bool matches, std::string_view expected);
// Throws FormatError for a nesting deeper than any record's.
void CheckDepth(int depth);

}  // namespace Detail

template <class T>
Engine::Json ToJson(const T& value) {
    if constexpr (std::same_as<T, float>) {
        return Detail::Widen(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (Detail::Nullable<T>) {
        return value ? ToJson(*value) : Engine::Json();
    } else if constexpr (Detail::Sequence<T>) {
        auto list = Engine::Json::array();
        for (const auto& item : value) list.push_back(ToJson(item));
        return list;
    } else {
        auto object = Engine::Json::object();
        Detail::VisitFields(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    }
}

// Overwrites in `value` what `json` holds.
template <class T>
void ReadJson(const Engine::Json& json, T& value) {
    if constexpr (Detail::Nullable<T>) {
        value.reset();
        if (!json.is_null()) ReadJson(json, Detail::Emplace(value));
    } else if (json.is_null()) {
        return;
    } else if constexpr (std::same_as<T, bool>) {
        Detail::Expect(json.is_boolean(), "a boolean");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
        Detail::Expect(json.is_number_unsigned()
                           ? std::in_range<T>(json.get<std::uint64_t>())
                           : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
                       "a whole number in range");
        value = json.get<T>();
    } else if constexpr (std::floating_point<T>) {
        Detail::Expect(json.is_number(), "a number");
        value = json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        Detail::Expect(json.is_string(), "a text");
        value = json.get<std::string>();
    } else if constexpr (Detail::Sequence<T>) {
        Detail::Expect(json.is_array(), "a list");
        value.clear();
        for (const Engine::Json& item : json) ReadJson(item, value.emplace_back());
    } else {
        Detail::Expect(json.is_object(), "an object");
        Detail::VisitFields(value, [&](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) ReadJson(*found, field);
        });
    }
}

template <class T>
T FromJson(const Engine::Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

// Null for a blank text. Throws FormatError for one that is malformed, or nested deeper than any record is.
Engine::Json ParseJson(std::string_view text);
// The same tree as MessagePack.
std::string PackJson(const Engine::Json& tree);
Engine::Json UnpackJson(std::string_view bytes);

// By the type's own `T Clone() const` if it has one; otherwise a copy of what is stored of it.
template <class T>
T DeepCopy(const T& value) {
    if constexpr (requires { value.Clone(); }) {
        return value.Clone();
    } else {
        return FromJson<T>(ToJson(value));
    }
}

}  // namespace Foundation::Archive
