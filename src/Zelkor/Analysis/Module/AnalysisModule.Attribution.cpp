/*
 * Keeps the campaigns that services report, and passes attribution, revenue and crash calls on
 * once the module is ready. Each platform has one slot in _campaigns, which RecordCampaign fills
 * and the two getters read. The Track calls and SetCrashKey pack their arguments into a record and
 * raise an event with it, while SetUserId goes straight to the crash services.
 */
#include "Zelkor/Analysis/Module/AnalysisModule.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Wait.h"

namespace Zelkor::Analysis::Module {
namespace {
constexpr double CampaignWaitSeconds = 5;
}

// An empty report is ignored, so it can't wipe out a campaign already held. A later one that is
// not empty replaces it.
void AnalysisModule::RecordCampaign(Service::Platform platform, const std::string& campaign) {
    if (!campaign.empty()) _campaigns[platform] = campaign;
}

Engine::Task<std::optional<std::string>> AnalysisModule::GetCampaign() {
    // No other source outranks Facebook, so only its answer ends the wait early.
    const std::function settled = [this, start = Engine::Time::UnscaledNow()] {
        return _campaigns.contains(Service::Platform::Facebook) ||
               Engine::Time::UnscaledNow() - start > CampaignWaitSeconds;
    };
    // Testing first spares the caller a wait when the answer is already in.
    if (!settled()) co_await Engine::WaitUntil(settled);
    co_return GetCampaignDirectly();
}

// The map is sorted by platform, so the last entry belongs to the highest platform value.
std::optional<std::string> AnalysisModule::GetCampaignDirectly() const {
    if (_campaigns.empty()) return std::nullopt;
    return _campaigns.rbegin()->second;
}

void AnalysisModule::TrackEvent(std::string eventToken) {
    WhenReady([=, this] { OnTrackEvent(*this, {eventToken}); });
}

void AnalysisModule::TrackTransaction(std::string transactionId, std::string eventToken, double revenue,
                                      std::string currency) {
    WhenReady([=, this] { OnTrackTransaction(*this, {transactionId, eventToken, revenue, currency}); });
}

void AnalysisModule::TrackRevenue(std::string eventToken, double revenue, std::string currency) {
    WhenReady([=, this] { OnTrackRevenueEvent(*this, {eventToken, revenue, currency}); });
}

void AnalysisModule::TrackAdRevenue(Device::Adjust::AdRevenue adRevenue) {
    WhenReady([=, this] { OnTrackAdjustAdRevenue(*this, adRevenue); });
}

void AnalysisModule::SetCrashKey(std::string key, std::string value) {
    WhenReady([=, this] { OnSetCrashKey(*this, {key, value}); });
}

void AnalysisModule::SetUserId(std::string identifier) {
    WhenReady([=, this] {
        ForEachService<Service::ICrashService>(
            [&](Service::ICrashService& service) { service.OnSetUserId(identifier); });
    });
}

}  // namespace Zelkor::Analysis::Module
