/*
 * Logs why stored bytes could not be deserialized: an error for JsonFormat and BinaryFormat, a
 * warning for DataContractJsonFormat and the XML formats.
 */
#include "Foundation/Archive/ObjectFormats.h"

#include "Engine/Core/Log.h"

namespace Foundation::Archive {

void JsonFormat::ReportFailure(const std::string& reason) {
    Engine::Log::Error("Deserialize failed:" + reason);
}

void DataContractJsonFormat::ReportFailure(const std::string& reason) {
    Engine::Log::Warning("Failed to serialize. Reason: " + reason);
}

}  // namespace Foundation::Archive
