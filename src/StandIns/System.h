// Stands in for the phone's operating system: its facts, the opening of addresses and runtime permissions.
#pragma once

#include <string_view>

#include "Device/SystemLanguage.h"
#include "Engine/Assets/Field.h"
#include "Engine/Core/Event.h"

namespace StandIns {

void InstallSystem(Engine::Field device);

// An address is only recorded, unless someone here opens it. Raised on the thread that asked.
Engine::Event<const std::string&>& OnOpenUrl();

// Of a POSIX locale such as "pt_BR.UTF-8". The neutral locale is English.
Device::SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace StandIns
