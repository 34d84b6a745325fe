// Typed reading of authored JSON. Every mistake, a misspelt key included, is an AssetError naming file and field.
//
//     void Lamp::Read(Field fields) {
//         fields.Require("power", power);
//         fields("color", color);  // Keeps the member's default when absent.
//     }
//
// Readable: bool, numbers, texts, vectors ([x, y]; one number fills every axis, and a missing z is 0), Color
// ("#RRGGBB[AA]"), Rect ([x, y, width, height]), enums with ENUM_NAMES, Json, optional, vector, array and map of these,
// shared assets (Assets.h), scene references (Component.h), any type with `void Read(Field)`, and any type for which
// argument-dependent lookup finds a `void ReadField(const Field&, T&)`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Document.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Object;

// A view of one value of a document. It is good only inside the ReadDocument call that it came from.
class Field {
public:
    // Hands the root to `read`, then fails on the first key that nobody asked for in an object that was looked into.
    static void ReadDocument(const Document& document, const std::function<void(Field)>& read);

    template <class T>
    T As() const {
        T value{};
        Into(value);
        return value;
    }

    template <class T>
    void Into(T& value) const {
        if constexpr (requires { value.Read(*this); }) {
            value.Read(*this);
        } else {
            ReadField(*this, value);
        }
    }

    // Reads the key if it is there, and says whether it was.
    template <class T>
    bool operator()(std::string_view key, T& value) const {
        const auto field = Find(key);
        if (field) field->Into(value);
        return field.has_value();
    }

    template <class T>
    void Require(std::string_view key, T& value) const {
        At(key).Into(value);
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        (*this)(key, fallback);
        return fallback;
    }

    std::optional<Field> Find(std::string_view key) const;
    Field At(std::string_view key) const;
    // Of an array.
    std::vector<Field> Items() const;
    // Of an object, in the order written.
    std::vector<std::pair<std::string, Field>> Members() const;

    const Json& Value() const { return *_value; }
    const std::string& File() const;

    [[noreturn]] void Fail(const std::string& problem) const;
    // Runs `action`, and blames this field for what it throws.
    void Blame(const std::function<void()>& action) const;

    // The scene object that paths in this field start from; null outside templates and scenes.
    Object* Scope() const { return _scope; }
    Field WithScope(Object* scope) const;

private:
    struct Reading;
    Field(Reading& reading, const Json& value, Object* scope) : _reading(&reading), _value(&value), _scope(scope) {}

    Reading* _reading;
    const Json* _value;
    Object* _scope;
};

void ReadField(const Field& field, bool& value);
void ReadField(const Field& field, int& value);
void ReadField(const Field& field, std::int64_t& value);
void ReadField(const Field& field, float& value);
void ReadField(const Field& field, double& value);
void ReadField(const Field& field, std::string& value);
void ReadField(const Field& field, Vec2& value);
void ReadField(const Field& field, Vec3& value);
void ReadField(const Field& field, Vec4& value);
void ReadField(const Field& field, Color& value);
void ReadField(const Field& field, Rect& value);
void ReadField(const Field& field, Json& value);

template <NamedEnum E>
void ReadField(const Field& field, E& value) {
    const auto parsed = ParseEnum<E>(field.As<std::string>());
    if (!parsed) {
        std::string names;
        for (const auto& entry : EnumEntries<E>()) names.append(names.empty() ? "" : ", ").append(entry.name);
        field.Fail("expected one of " + names);
    }
    value = *parsed;
}

template <class T>
void ReadField(const Field& field, std::optional<T>& value) {
    field.Into(value.emplace());
}

template <class T>
void ReadField(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& item : field.Items()) values.push_back(item.As<T>());
}

template <class T, std::size_t N>
void ReadField(const Field& field, std::array<T, N>& values) {
    const auto items = field.Items();
    if (items.size() != N) field.Fail("expected " + std::to_string(N) + " items");
    for (std::size_t i = 0; i < N; ++i) items[i].Into(values[i]);
}

template <class T, class Less>
void ReadField(const Field& field, std::map<std::string, T, Less>& values) {
    for (const auto& [key, member] : field.Members()) member.Into(values[key]);
}

}  // namespace Engine
