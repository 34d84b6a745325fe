/*
 * Reads typed values out of a parsed document and reports mistakes by file and path. A Field is a
 * pointer into the document's tree plus the Reading that all fields of one ReadDocument call
 * share. Find and Members note there which keys were asked for, and ReadDocument compares those
 * notes with the tree once the reader has returned. Values are told apart by their addresses, so
 * the document must not change or move in the meantime. The ReadField overloads check the JSON
 * type first and report through Fail.
 */
#include "Engine/Assets/Field.h"

#include <limits>
#include <unordered_set>

namespace Engine {
namespace {

// Where `target` lies under `value`, as "a/b/0". Worked out only for an error, so that reading need not track it.
std::optional<std::string> PathTo(const Json& value, const Json* target) {
    // Compares addresses, since equal values may occur in many places.
    if (&value == target) return "";
    if (!value.is_structured()) return std::nullopt;
    for (const auto& item : value.items()) {
        // For the 5 in {"a": {"b": [5]}} the calls return "", "0", "b/0" and then "a/b/0". The
        // empty innermost path is why no slash is left at the end.
        if (const auto rest = PathTo(item.value(), target)) return item.key() + (rest->empty() ? "" : "/") + *rest;
    }
    return std::nullopt;
}

template <int Size>
glm::vec<Size, float> ReadVector(const Field& field, std::size_t fewest) {
    // One number fills all axes: 2 becomes (2, 2, 2) in a Vec3.
    if (field.Value().is_number()) return glm::vec<Size, float>(field.As<float>());
    const std::size_t count = field.Value().size();
    if (!field.Value().is_array() || count < fewest || count > Size) {
        field.Fail("expected a list of " + std::to_string(Size) + " numbers");
    }
    // Axes that the list leaves out stay 0, so [1, 2] read with `fewest` 2 as a Vec3 gives (1, 2,
    // 0).
    glm::vec<Size, float> vector(0);
    int axis = 0;
    for (const Field& item : field.Items()) item.Into(vector[axis++]);
    return vector;
}

}  // namespace

// The notes of one ReadDocument call. It lives on that call's stack, and each Field points to it,
// which is why a Field must not be kept.
struct Field::Reading {
    const Document& document;
    std::vector<const Json*> lookedInto;
    std::unordered_set<const Json*> asked;
};

void Field::ReadDocument(const Document& document, const std::function<void(Field)>& read) {
    Reading reading{document};
    read(Field(reading, document.root, nullptr));
    // Runs after the whole read, so the order in which keys are asked for does not matter. An
    // object that was taken whole as Json, without Find, is not in the list, and its keys go
    // unchecked.
    for (const Json* object : reading.lookedInto) {
        for (const Json& member : *object) {
            if (!reading.asked.contains(&member)) Field(reading, member, nullptr).Fail("unknown field");
        }
    }
}

std::optional<Field> Field::Find(std::string_view key) const {
    if (!_value->is_object()) Fail("expected an object");
    // Saves an entry when the same object is asked for several keys in a row. Reading a nested
    // object in between may list it twice, which merely repeats the check.
    if (_reading->lookedInto.empty() || _reading->lookedInto.back() != _value) _reading->lookedInto.push_back(_value);
    for (const auto& [name, member] : _value->get_ref<const Json::object_t&>()) {
        if (name != key) continue;
        // Marked before the null test: a null counts as absent to the caller, yet its key is a
        // known one.
        _reading->asked.insert(&member);
        if (!member.is_null()) return Field(*_reading, member, _scope);
    }
    return std::nullopt;
}

Field Field::At(std::string_view key) const {
    const auto field = Find(key);
    if (!field) Fail("\"" + std::string(key) + "\" is missing");
    return *field;
}

std::vector<Field> Field::Items() const {
    if (!_value->is_array()) Fail("expected a list");
    std::vector<Field> items;
    items.reserve(_value->size());
    for (const Json& item : *_value) items.push_back(Field(*_reading, item, _scope));
    return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
    if (!_value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, Field>> members;
    for (const auto& [name, member] : _value->get_ref<const Json::object_t&>()) {
        // Handing out all members counts as asking for them, so none is reported as unknown.
        // Unlike Find, this passes nulls on.
        _reading->asked.insert(&member);
        members.emplace_back(name, Field(*_reading, member, _scope));
    }
    return members;
}

const std::string& Field::File() const {
    return _reading->document.file;
}

void Field::Fail(const std::string& problem) const {
    // The search starts from the root and costs a walk of the tree, paid on failure alone. For the
    // root itself the path is empty, and the message names just the file.
    throw AssetError(File(), PathTo(_reading->document.root, _value).value_or(""), problem);
}

void Field::Blame(const std::function<void()>& action) const {
    try {
        action();
    } catch (const std::exception& error) {
        // An error that already names this file has its place, often a deeper one, and passes
        // unchanged. One from another file is wrapped, so the message shows which field led there.
        if (std::string_view(error.what()).starts_with(File() + ": ")) throw;
        Fail(error.what());
    }
}

Field Field::WithScope(Object* scope) const {
    // Fields found below the new one inherit the scope through Find, Items and Members.
    return Field(*_reading, *_value, scope);
}

void ReadField(const Field& field, bool& value) {
    if (!field.Value().is_boolean()) field.Fail("expected true or false");
    value = field.Value().get<bool>();
}

void ReadField(const Field& field, int& value) {
    // Read at 64 bits first, so that 3000000000 is refused instead of wrapping to a negative int.
    const auto wide = field.As<std::int64_t>();
    if (!std::in_range<int>(wide)) field.Fail("the number is too large");
    value = static_cast<int>(wide);
}

void ReadField(const Field& field, std::int64_t& value) {
    // Goes by how the number is written: 2.0 is a floating-point value in JSON and is refused.
    if (!field.Value().is_number_integer()) field.Fail("expected a whole number");
    value = field.Value().get<std::int64_t>();
}

void ReadField(const Field& field, float& value) {
    const auto wide = field.As<double>();
    // The text 1e39 fits a double but not a float, whose limit is about 3.4e38.
    if (std::abs(wide) > std::numeric_limits<float>::max()) field.Fail("the number is too large");
    value = static_cast<float>(wide);
}

void ReadField(const Field& field, double& value) {
    if (!field.Value().is_number()) field.Fail("expected a number");
    value = field.Value().get<double>();
}

void ReadField(const Field& field, std::string& value) {
    if (!field.Value().is_string()) field.Fail("expected a text");
    value = field.Value().get<std::string>();
}

void ReadField(const Field& field, Vec2& value) {
    value = ReadVector<2>(field, 2);
}
void ReadField(const Field& field, Vec3& value) {
    value = ReadVector<3>(field, 2);
}
void ReadField(const Field& field, Vec4& value) {
    value = ReadVector<4>(field, 4);
}

void ReadField(const Field& field, Color& value) {
    const auto color = Color::Parse(field.As<std::string>());
    if (!color) field.Fail("expected a colour such as \"#RRGGBB\"");
    value = *color;
}

void ReadField(const Field& field, Rect& value) {
    const auto box = field.As<Vec4>();
    // Turns a size into a far corner: [10, 20, 30, 40] becomes the corners (10, 20) and (40, 60).
    value = {{box.x, box.y}, {box.x + box.z, box.y + box.w}};
}

void ReadField(const Field& field, Json& value) {
    value = field.Value();
}

}  // namespace Engine
