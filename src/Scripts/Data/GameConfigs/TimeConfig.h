// Time stamps, as texts under keys that the caller chooses. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

class TimeConfig : public BaseGameConfig {
public:
    using BaseGameConfig::BaseGameConfig;

    bool HasTimeStamp(const std::string& key) const;
    std::optional<std::string> GetTimeStamp(const std::string& key) const;
    void SaveTimeStamp(const std::string& key, const std::string& value);
    void RemoveTimeStamp(const std::string& key);
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
