/*
 * Builds the SDK's log lines and decides whether they are shown. The four plain levels and Do ask
 * ShowLog first and then write to one shared logger. Do puts together a line about an ad event
 * from whichever parts it is given. The FunctionLogUtil lines ask for debug mode themselves before
 * they go through D.
 */
#include "VeltraMediation/Core/L.h"

#include <atomic>

#include "Foundation/IO/Log.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core {
namespace {

using Engine::EnumName;
using Engine::Strings::ToText;

// Set by ForceShowLog and not reset here.
std::atomic<bool> forced = false;

bool IsDebugMode() {
    return OrbelleMediation::Instance().IsDebugMode();
}

}  // namespace

bool L::ShowLog() {
    // The logger comes with the SDK's first line, shown or not, for with it come the developers' commands.
    Logger();
    return IsDebugMode() || forced;
}

void L::ForceShowLog() {
    // In debug mode nothing is recorded, so a call made then does not keep the log on once debug
    // mode ends.
    if (!IsDebugMode()) forced = true;
}

const Foundation::IO::ILogger& L::Logger() {
    using namespace Foundation::IO;
    // Built once, even if threads race for it, and never destroyed, so that late lines still find
    // a logger.
    static const auto& logger = *new auto(
        Log::Builder([] { return LogAdapters{std::make_shared<LogCatAdapter2>("Mediation", "::")}; }).BuildLogger());
    return *logger;
}

void L::D(std::string_view text) {
    if (ShowLog()) Logger().D("d", text);
}

void L::I(std::string_view text) {
    if (ShowLog()) Logger().I("d", text);
}

void L::W(std::string_view text) {
    if (ShowLog()) Logger().W("d", text);
}

void L::E(std::string_view text) {
    if (ShowLog()) Logger().E("e", text);
}

void L::Do(std::string_view action, std::string_view behavior, const RequestParameter* reqParam,
           const AdParameter* adParam, double value, const AdValue* adValue, const IAdErrorClient* errorClient) {
    // Returns before any text is formatted, which keeps calls cheap while the log is off.
    if (!ShowLog()) return;
    std::string line = fmt::format("{}: ==> {}", action, behavior);
    // Without a request the line ends here, and the unit, value and error are left out.
    if (!reqParam) return Logger().I("ads", line + " request param is null.");

    line += fmt::format(" # {{ Id={}, PlacementId={}, Format={}", reqParam->RequestKey, reqParam->PlacementId,
                        EnumName(reqParam->Style));
    // A controller that equals the default one adds no load method.
    if (reqParam->Controller != MediationController{})
        line += fmt::format(", LoadMethod={}", static_cast<int>(reqParam->Controller.concurrent));
    if (adParam) {
        line += fmt::format(", Step={}, Platform={}, SdkAppId={}, SdkUnitId={}, ReqSdkUnitId={}", adParam->AdStep(),
                            EnumName(adParam->Platform()), adParam->SdkAppID(), adParam->SdkUnitId(),
                            adParam->ReqSdkUnitId);
    }
    // Written as !(value > 0) so that NaN is caught along with zero and negatives. The unit's ECpm
    // then stands in, as for a step logged without an ad; with no unit, the value is printed as it
    // is.
    line += ", Value=" + (adParam && !(value > 0) ? ToText(adParam->ECpm()) : ToText(value));
    if (adValue) line += fmt::format(", AdValue=[{}]", adValue->ToString());
    if (errorClient) line += fmt::format(", Error=[{}]", errorClient->ToString());
    Logger().I("ads", line + ". }");
}

void FunctionLogUtil::LogTriggerCallback(ADStyle style, std::string_view scene, bool success, std::int64_t triggerTime,
                                         const IAdErrorClient* error) {
    // Not ShowLog: a log that was merely forced on does not show these lines.
    if (!IsDebugMode()) return;
    // The cost is a difference of milliseconds, so `triggerTime` must be a GetTimestamps value.
    L::D(fmt::format("Trigger Callback => [adStyle:{},scene:{},success:{},costTime:{} ms,errorClient:{}]",
                     EnumName(style), scene, ToText(success), GameTime::GetTimestamps() - triggerTime,
                     error ? error->ToString() : ""));
}

void FunctionLogUtil::LogTriggerCallbackFromFocus(ADStyle style, std::string_view scene) {
    if (!IsDebugMode()) return;
    L::D(fmt::format("Trigger Callback will be dispatched from focus compat => [adStyle:{},scene:{}", EnumName(style),
                     scene));
}

}  // namespace VeltraMediation::Core
