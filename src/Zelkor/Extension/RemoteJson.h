// Reads conditions from the remote configuration. Any thread.
#pragma once

#include <cmath>

#include "Foundation/Archive/Record.h"
#include "Zelkor/Core/Log/Logger.h"

namespace Zelkor::Extension {

namespace Detail {

// Throws where the archives' forgiving reader made `value` of a null, or of a number too large for its type.
template <class T>
void CheckFaithful(const Engine::Json& json, const T& value) {
    namespace Reader = Foundation::Archive::Detail;
    if constexpr (Reader::Nullable<T>) {
        if (value) CheckFaithful(json, *value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        Reader::Expect(!json.is_null() && std::isfinite(static_cast<double>(value)), "a value in range");
    } else if constexpr (Reader::Sequence<T>) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            Reader::Expect(!json[i].is_null(), "a list without null");
            CheckFaithful(json[i], value[i]);
        }
    } else if constexpr (!std::same_as<T, std::string>) {
        Reader::VisitFields(value, [&](const char* name, const auto& field) {
            if (json.contains(name)) CheckFaithful(json[name], field);
        });
    }
}

}  // namespace Detail

// Nothing for an empty text or null. A missing member keeps its default. Throws FormatError for anything malformed: a
// condition that is only half understood would send the wrong events.
template <class T>
std::optional<T> ParseRemote(std::string_view text) {
    const Engine::Json json = Foundation::Archive::ParseJson(text);
    auto value = Foundation::Archive::FromJson<std::optional<T>>(json);
    Detail::CheckFaithful(json, value);
    return value;
}

// As ParseRemote, but a malformed text is logged at Error through `logger` (the error is the line) and gives nothing.
template <class T>
std::optional<T> ParseRemoteOrLog(std::string_view text, const Core::Log::ILogger& logger) {
    try {
        return ParseRemote<T>(text);
    } catch (const std::exception& error) {
        logger.Log(error.what(), Core::Log::LogLevel::Error);
        return std::nullopt;
    }
}

}  // namespace Zelkor::Extension
