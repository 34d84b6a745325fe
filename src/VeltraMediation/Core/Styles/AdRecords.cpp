/*
 * Attaches the game's data to an ad's request, replacing what was there, and reads the extras of a
 * paid notice from JSON.
 */
#include "VeltraMediation/Core/Styles/AdRecords.h"

#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Plugins/Core/LooseJson.h"

namespace VeltraMediation::Core {

void ExtraLocalParams::AttachAd(const IMediationAd* ad, std::shared_ptr<ExtraLocalParams> params) {
    if (ad) ad->ReqParam()->ExtraLocalParams = std::move(params);
}

// Only a text that is not an object is refused here. Without a number for network_id the id
// becomes -1.
ExtraParams ExtraParams::FromJson(std::string_view text) {
    const LooseJson json(text);
    if (!json.IsObject()) throw std::invalid_argument("The extras of a paid notice are not a JSON object.");
    return {
        .PlacementName = json.Text("placement_name"),
        .NetworkId = json.Number<int>("network_id").value_or(-1),
        .NetworkName = json.Text("network_name"),
        .NetworkPlacement = json.Text("network_placement"),
    };
}

}  // namespace VeltraMediation::Core
