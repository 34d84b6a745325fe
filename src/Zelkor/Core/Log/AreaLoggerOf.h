#pragma once

#include "Zelkor/Core/Setting/Settings.h"
#include "Zelkor/Core/Zel.h"

namespace Zelkor::Core::Log {

// The one logger of the area whose settings asset is of class Asset, with the mask that it has at the first call.
template <class Asset, class Logger = AreaLogger>
Logger& AreaLoggerOf(const char* tag) {
    // Outside the static's initialiser, because the registration makes modules that come back here.
    Zel::ZelContainer().AutoRegister();
    static auto& logger = *new Logger(tag, Setting::MaskOf(Zel::ResolveSetting<Asset>()));
    return logger;
}

}  // namespace Zelkor::Core::Log
