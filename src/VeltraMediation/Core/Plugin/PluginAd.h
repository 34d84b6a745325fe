// What a network's plug-in tells of a fill. Main thread only.
#pragma once

#include <memory>
#include <string_view>

namespace VeltraMediation::Core {

class IPluginAd {
public:
    virtual ~IPluginAd() = default;
};

class PluginAd : public IPluginAd {
public:
    // Throws Foundation::Archive::FormatError for a malformed text.
    static std::shared_ptr<PluginAd> FromJson(std::string_view json);

    bool Used = false;

    void Fields(auto& field) { field("_used", Used); }
};

// Stands for a fill without a record.
class EmptyPluginAd final : public PluginAd {
public:
    static std::shared_ptr<PluginAd> Instance();
};

}  // namespace VeltraMediation::Core
