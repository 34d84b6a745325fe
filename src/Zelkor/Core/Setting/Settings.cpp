/*
 * Fills settings from an asset's fields; Read is not virtual, so a derived one has to call its
 * base's, or Enable and LogLevel keep their defaults.
 */
#include "Zelkor/Core/Setting/Settings.h"

namespace Zelkor::Core::Setting {

void SerializeSetting::Read(Engine::Field fields) {
    fields("Enable", Enable);
    fields("LogLevel", LogLevel);
}

void ModuleSetting::Read(Engine::Field fields) {
    SerializeSetting::Read(fields);
    fields("AutoInit", AutoInit);
    fields("Debug", Debug);
}

void ServiceSetting::Read(Engine::Field fields) {
    fields("Enable", Enable);
    fields("LogLevel", LogLevel);
}

}  // namespace Zelkor::Core::Setting
