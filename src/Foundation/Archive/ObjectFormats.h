// The file formats of the object archives. Any thread.
//
// Deserialize gives null for bytes that hold no value, and throws FormatError for damaged ones; ReportFailure then
// writes the format's line about it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Archive/Record.h"
#include "Foundation/Archive/RecordXml.h"

namespace Foundation::Archive {

// Compact JSON, with the fields in the record's order.
struct JsonFormat {
    static constexpr std::string_view extension = ".json";

    static std::string Serialize(const auto& value) { return Engine::ToJsonText(ToJson(value)); }
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view bytes) {
        return FromJson<std::shared_ptr<T>>(ParseJson(bytes));
    }
    static void ReportFailure(const std::string& reason);
};

// The same, with the fields in alphabetical order.
struct DataContractJsonFormat : JsonFormat {
    static constexpr std::string_view extension = ".xjson";

    static std::string Serialize(const auto& value) { return Engine::ToJsonText(nlohmann::json(ToJson(value))); }
    static void ReportFailure(const std::string& reason);
};

// MessagePack.
struct BinaryFormat {
    static constexpr std::string_view extension = ".bin";

    static std::string Serialize(const auto& value) { return PackJson(ToJson(value)); }
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view bytes) {
        return FromJson<std::shared_ptr<T>>(UnpackJson(bytes));
    }
    static void ReportFailure(const std::string& reason) { JsonFormat::ReportFailure(reason); }
};

// XML that warns of every element and attribute it does not know.
struct XmlFormat {
    static constexpr std::string_view extension = ".xml";

    static std::string Serialize(const auto& value) { return PrintXml(ToXml("Record", value)); }
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view bytes) {
        return FromXml<std::shared_ptr<T>>(ParseXml(bytes, "Record"), UnknownXml::Warn);
    }
    static void ReportFailure(const std::string& reason) { DataContractJsonFormat::ReportFailure(reason); }
};

// XML that passes over them in silence.
struct DataContractFormat : XmlFormat {
    static constexpr std::string_view extension = ".xxml";

    static std::string Serialize(const auto& value) { return PrintXml(ToXml("Contract", value)); }
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view bytes) {
        return FromXml<std::shared_ptr<T>>(ParseXml(bytes, "Contract"), UnknownXml::Ignore);
    }
};

// The text is the file, and an empty file an empty text.
struct TextFormat {
    static constexpr std::string_view extension = ".txt";

    static std::string Serialize(const std::string& text) { return text; }
    template <std::same_as<std::string> T>
    static std::shared_ptr<T> Deserialize(std::string_view bytes) {
        return std::make_shared<T>(bytes);
    }
    static void ReportFailure(const std::string&) {}
};

}  // namespace Foundation::Archive
