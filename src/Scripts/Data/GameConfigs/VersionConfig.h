// The version that was installed first and the one that ran last. Main thread only.
#pragma once

#include <string>

#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

// Reading a version that was never recorded stores "1.0.3" for it.
class VersionConfig : public BaseGameConfig {
public:
    using BaseGameConfig::BaseGameConfig;

    std::string InstallVersion();
    void SetInstallVersion(const std::string& version);
    std::string CurrentVersion();
    void SetCurrentVersion(const std::string& version);

private:
    std::string ReadVersion(std::string_view key);
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
