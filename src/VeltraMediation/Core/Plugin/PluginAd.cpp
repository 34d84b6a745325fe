/*
 * Turns a plug-in's JSON into a shared record of a fill, and hands out one empty record, made on
 * first use and never freed.
 */
#include "VeltraMediation/Core/Plugin/PluginAd.h"

#include "Foundation/Archive/Record.h"

namespace VeltraMediation::Core {

std::shared_ptr<PluginAd> PluginAd::FromJson(std::string_view json) {
    return Foundation::Archive::FromJson<std::shared_ptr<PluginAd>>(Foundation::Archive::ParseJson(json));
}

std::shared_ptr<PluginAd> EmptyPluginAd::Instance() {
    static const auto& instance = *new std::shared_ptr<PluginAd>(std::make_shared<EmptyPluginAd>());
    return instance;
}

}  // namespace VeltraMediation::Core
