#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zelkor::Analysis::ICE {

// The profile of an installation. Times are Unix milliseconds.
struct IncidentalProperty {
    // From the file that earlier versions kept: one flat record in the format MS-NRBF. Nothing for any other content.
    static std::optional<IncidentalProperty> FromLegacyFile(std::string_view bytes);

    void RestoreDefault() { firstOpenTime = lastActiveDays = activeDays = -1; }
    std::string ToString() const;

    void Fields(auto& field) {
        field("activeDays", activeDays);
        field("lastActiveDays", lastActiveDays);
        field("firstOpenTime", firstOpenTime);
        field("firstInstallVersion", firstInstallVersion);
        field("firstInstallVersionCode", firstInstallVersionCode);
        field("firstInstallTime", firstInstallTime);
        field("lastUpdateTime", lastUpdateTime);
    }

    // UTC days with a launch. It stays 0 for a player who came by an update.
    int activeDays = 0;
    // The last of those days, counted from 1970.
    std::int64_t lastActiveDays = 0;
    std::int64_t firstOpenTime = 0;
    std::string firstInstallVersion;
    int firstInstallVersionCode = 0;
    std::int64_t firstInstallTime = 0;
    std::int64_t lastUpdateTime = 0;
};

}  // namespace Zelkor::Analysis::ICE
