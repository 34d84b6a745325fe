/*
 * Fills the record of a load request and renders requests and units as text. The constructor makes
 * the key and copies the configuration; MergeExtraParams then sets the flag on which GetScene
 * depends, so it must run before the scene is read.
 */
#include "VeltraMediation/Core/Model/Parameters.h"

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "VeltraMediation/Core/Api/MediationApi.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Utils/Md5.h"

namespace VeltraMediation::Core {

std::string GenerateRequestKey() {
    // Requests with the same timestamp differ only in the random number, so equal keys are
    // unlikely but possible.
    return Md5Hex(fmt::format("{}{}{}", GameTime::GetTimestamps(), Engine::Application::Info().identifier,
                              Engine::Random::Range(0, 100)));
}

// Controller is looked up with the member PlacementId, as the argument has been moved from by
// then. PlacementId must therefore stay declared before Controller.
RequestParameter::RequestParameter(ADStyle style, std::optional<std::string> scene, std::string placementId)
    : RequestKey(GenerateRequestKey()),
      Scene(std::move(scene)),
      PlacementId(std::move(placementId)),
      Style(style),
      Controller(OrbelleMediation::Instance().ApiImpl().FindControllerForPlacementId(PlacementId)),
      AdsGlobalConfig(OrbelleMediation::Instance().ApiImpl().SessionAdsGlobalConfig()) {}

void RequestParameter::MergeExtraParams(const LoadExtras& extraParams) {
    const auto found = extraParams.find(KeyCallByUser);
    // The pointer form of any_cast gives null for another type instead of throwing, so an int 1
    // counts as false. A map without the key resets the flag.
    const bool* flag = found == extraParams.end() ? nullptr : std::any_cast<bool>(&found->second);
    _callByUser = flag && *flag;
}

std::string RequestParameter::GetScene() const {
    return _callByUser ? Scene.value_or("") : "cache";
}

std::string RequestParameter::ToString() const {
    return fmt::format("RequestKey: {}, Scene: {}, PlacementId: {}, Style: {}, Controller: {}, AdsGlobalConfig: {}",
                       RequestKey, GetScene(), PlacementId, Engine::EnumName(Style), Controller.ToString(),
                       AdsGlobalConfig.ToString());
}

std::string AdParameter::ToString() const {
    return fmt::format("PlatformClient: {}, _medium: {}, AdStep: {}, ReqSdkUnitId: {}",
                       PlatformClient ? Engine::EnumName(Platform()) : "", Medium.ToString(), AdStep(), ReqSdkUnitId);
}

std::string AdParameter::ToSimpleString() const {
    return fmt::format("AdStep: {}, {}, ReqSdkUnitId: {}", AdStep(), Medium.ToString(), ReqSdkUnitId);
}

}  // namespace VeltraMediation::Core
