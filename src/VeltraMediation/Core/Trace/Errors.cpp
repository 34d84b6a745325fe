/*
 * Builds error objects and their texts. The SDK's own errors go through MakeError, while a
 * network's JSON goes through AdErrorClient::FromJson, which falls back to the raw text.
 */
#include "VeltraMediation/Core/Trace/Errors.h"

#include <fmt/format.h>

#include "Foundation/Archive/Record.h"

namespace VeltraMediation::Core {
namespace {

struct ErrorRecord {
    int code = 0;
    std::string message;

    void Fields(auto& field) {
        field("code", code);
        field("message", message);
    }
};

}  // namespace

std::string IAdErrorClient::ToString() const {
    return fmt::format("{}:<{}>", _code, _message);
}

// Code -1 is also used for a client that could not be created and for unreadable text in FromJson,
// so the message has to tell them apart.
ErrorClient SimpleErrorClient::DestroyedErrorClient() {
    return MakeError(-1, "destroyed");
}

ErrorClient SimpleErrorClient::AdClientCreateFailureErrorClient() {
    return MakeError(-1, "ad client create failure");
}

ErrorClient AdErrorClient::FromJson(std::string_view json) {
    using namespace Foundation::Archive;
    // Starts as the fallback. A FormatError leaves it untouched, and an empty optional puts the
    // same values back.
    ErrorRecord record{-1, std::string(json)};
    try {
        record = Foundation::Archive::FromJson<std::optional<ErrorRecord>>(ParseJson(json)).value_or(record);
    } catch (const FormatError&) {
        // The text itself is all there is to tell.
    }
    return std::make_shared<AdErrorClient>(record.code, std::move(record.message));
}

std::string AdErrorClient::ToString() const {
    return fmt::format("code: {}, message: {}", GetCode(), GetMessage());
}

ErrorClient MakeError(MediationError error) {
    return std::make_shared<SimpleErrorClient>(error);
}

ErrorClient MakeError(int code, std::string message) {
    return std::make_shared<SimpleErrorClient>(code, std::move(message));
}

}  // namespace VeltraMediation::Core
