// The texts that the mediation SDK takes from its plug-in and its settings. A parser may refuse one, but only by
// throwing.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "VeltraMediation/Core/Styles/RevenuePluginAd.h"
#include "VeltraMediation/Core/Trace/Errors.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Platforms/PlatformSettings.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace {

void MayRefuse(auto parse) {
    try {
        parse();
    } catch (const std::exception&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VeltraMediation::Core;
    Engine::Log::SetEnabled(false);
    const std::string text(data, data + size);

    // These never refuse.
    AdErrorClient::FromJson(text)->ToString();
    DeviceMirror::FromJson(text);
    if (AppIdParser::GetAppId(text, 'a').value_or("").find_first_not_of("0123456789") != text.npos) std::abort();

    MayRefuse([&] { ExtraParams::FromJson(text); });
    MayRefuse([&] { PlatformSettings::FromJson(text).SupportedRuntimePlatforms(); });
    MayRefuse([&] {
        if (!std::isfinite(RevenuePluginAd::From(text)->revenue)) std::abort();
    });
    return 0;
}
