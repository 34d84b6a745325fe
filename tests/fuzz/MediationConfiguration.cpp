// Whatever the configuration server sends is either refused, or survives a round trip and can be ranked.
#include <cstdlib>

#include "Foundation/Archive/Record.h"
#include "VeltraMediation/Core/Configuration/Response.h"
#include "VeltraMediation/Core/Engine/Group/GroupCore.h"

namespace {

using namespace VeltraMediation::Core;

// Unlike assert, this still acts in a build that defines NDEBUG.
void Require(bool holds) {
    if (!holds) std::abort();
}

void Use(const ResponseData& data) {
    for (const MediationController& controller : data.controller) {
        // Ranking may reorder the ads but must not lose, add or alter one. The order itself is not
        // checked.
        Require(std::ranges::is_permutation(GroupCore::SortByPriority4Serial(controller.ad), controller.ad));
        for (const PlatformMedium& medium : controller.ad) {
            Require(std::isfinite(data.config_global.PresetValue(medium.placement_id)));
        }
    }
    for (const CsIdValue& preset : data.config_global.cs_id_value) Require(std::isfinite(preset.Value()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::optional<Response> response;
    try {
        response = Response::Parse({reinterpret_cast<const char*>(bytes), size});
    } catch (const Foundation::Archive::FormatError&) {
        return 0;
    }
    // A response without data counts as accepted, but holds nothing to rank.
    if (!response || !response->data) return 0;
    Use(*response->data);

    // This stands outside the try on purpose: a FormatError here means our own output could not be
    // read back, and it must end the run. Of the content, only the number of controllers is
    // compared.
    const auto again = Response::Parse(Engine::ToJsonText(Foundation::Archive::ToJson(*response)));
    Require(again && again->data && again->data->controller.size() == response->data->controller.size());
    return 0;
}
