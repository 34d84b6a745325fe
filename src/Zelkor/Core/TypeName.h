// Classes as log lines and asset paths name them. Any thread.
#pragma once

#include <string>
#include <typeindex>

namespace Zelkor::Core {

// "Zelkor.Core.Setting.CoreSetting"
std::string FullName(std::type_index type);
// "CoreSetting"
std::string ShortName(std::type_index type);

}  // namespace Zelkor::Core
