// A record's form as XML: one element for each field, and one "item" for each entry of a list. Any thread.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Strings.h"
#include "Foundation/Archive/Record.h"

namespace Foundation::Archive {

// The tree between the record templates and the XML library, so that this header needs none of the
// library's types.
struct XmlElement {
    std::string name;
    std::string text;
    bool nil = false;  // Stands for null.
    // Those read, except `nil`. PrintXml does not write them.
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};

// Unknown parts are passed over either way; this decides only whether they are logged.
enum class UnknownXml { Ignore, Warn };

std::string PrintXml(const XmlElement& root);
// Throws FormatError for a document that is malformed, has another root, or is nested deeper than any record is.
XmlElement ParseXml(std::string_view text, std::string_view rootName);

namespace Detail {
void WarnOfAttributes(const XmlElement& element);
void WarnOfElement(const XmlElement& element);
}  // namespace Detail

// The order of the cases matters: bool is arithmetic too and would otherwise be written as a
// number. A list {3, 5} named "weights" becomes a "weights" element with two "item" children, 3
// and 5.
template <class T>
XmlElement ToXml(std::string name, const T& value) {
    XmlElement element{.name = std::move(name)};
    if constexpr (Detail::Nullable<T>) {
        // A value that is present adds no level of its own: an optional 5 looks just like a plain
        // 5.
        if (value) return ToXml(element.name, *value);
        element.nil = true;
    } else if constexpr (std::is_enum_v<T>) {
        element.text = std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, bool>) {
        element.text = value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        element.text = Engine::Strings::ToText(value);
    } else if constexpr (std::same_as<T, std::string>) {
        element.text = value;
    } else if constexpr (Detail::Sequence<T>) {
        for (const auto& item : value) element.children.push_back(ToXml("item", item));
    } else {
        Detail::VisitFields(value,
                            [&](const char* key, const auto& field) { element.children.push_back(ToXml(key, field)); });
    }
    return element;
}

// Overwrites in `value` what `element` holds.
template <class T>
void ReadXml(const XmlElement& element, T& value, UnknownXml unknown) {
    if constexpr (Detail::Nullable<T>) {
        value.reset();
        // Nil empties an optional or a pointer. For any other type it leaves the value as it was.
        if (!element.nil) ReadXml(element, Detail::Emplace(value), unknown);
    } else if constexpr (std::is_enum_v<T>) {
        // Starts from the present value, so that a nil element, which leaves `number` alone, also
        // leaves the enum alone.
        auto number = static_cast<std::underlying_type_t<T>>(value);
        ReadXml(element, number, unknown);
        value = static_cast<T>(number);
    } else if (!element.nil) {
        if (unknown == UnknownXml::Warn) Detail::WarnOfAttributes(element);
        if constexpr (std::same_as<T, bool>) {
            const std::string_view text = Engine::Strings::Trim(element.text);
            // Blanks around the word are allowed, but "True" and "1" throw.
            Detail::Expect(text == "true" || text == "false", "a boolean");
            value = text == "true";
        } else if constexpr (std::is_arithmetic_v<T>) {
            const auto number = Engine::Strings::Parse<T>(element.text);
            Detail::Expect(number.has_value(), "a number in range");
            value = *number;
        } else if constexpr (std::same_as<T, std::string>) {
            // Not trimmed, unlike a boolean, since blanks belong to the text.
            value = element.text;
        } else if constexpr (Detail::Sequence<T>) {
            value.clear();
            // Entries are taken whatever their name. A nil one still adds an entry, with its
            // default value.
            for (const XmlElement& item : element.children) ReadXml(item, value.emplace_back(), unknown);
        } else {
            // Goes by the children, not the fields, so a field without a child keeps its value and
            // unknown children are noticed. If a name occurs twice, the later child wins; a list
            // is replaced, not extended.
            for (const XmlElement& child : element.children) {
                bool known = false;
                Detail::VisitFields(value, [&](const char* key, auto& field) {
                    if (child.name != key) return;
                    known = true;
                    ReadXml(child, field, unknown);
                });
                if (!known && unknown == UnknownXml::Warn) Detail::WarnOfElement(child);
            }
        }
    }
}

template <class T>
T FromXml(const XmlElement& element, UnknownXml unknown) {
    T value{};
    ReadXml(element, value, unknown);
    return value;
}

}  // namespace Foundation::Archive
