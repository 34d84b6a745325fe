/*
 * Plays an ad network's client for one ad format: it loads, shows and hides ads by unit id, and
 * answers the listener with the events that a script prescribes. Load leads to LoadCreative, for
 * Facebook by way of Bid, and a successful load gives the unit the fillId that showing needs. A
 * full-screen ad spends that id, while a banner keeps it. The state of each unit sits in _units,
 * which the coroutines look up after their waits. Destroy cancels those waits and takes the
 * banners down.
 */
#include "StandIns/Ads/AdClient.h"

#include <cmath>

#include <fmt/format.h>

#include "Device/System.h"
#include "Engine/Core/Foreground.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Wait.h"
#include "StandIns/Later.h"

namespace StandIns {
namespace {

using namespace Engine;

constexpr double ClosableAfter = 2;
constexpr double RewardAfter = 5;
// In seconds, counted from the closing of the page and not from the moment the reward was earned.
constexpr double LateRewardDelay = 0.2;

std::string Error(int code, const std::string& message) {
    return ToJsonText({{"code", code}, {"message", message}});
}

bool IsOffline() {
    return Device::InternetReachability() == Device::Reachability::NotReachable;
}

}  // namespace

AdClient::AdClient(AdNetwork network, AdFormat format, const NetworkScript& script,
                   std::shared_ptr<Device::Java::Proxy> listener)
    : _network(network), _format(format), _script(script), _listener(std::move(listener)) {}

template <class... Args>
void AdClient::ReportAfter(double seconds, const char* event, Args... args) const {
    // Holds the listener and copies of the arguments but not the client, so the event does not
    // depend on the client still being there. The event name is kept as a bare pointer, so pass a
    // string literal.
    Later(seconds, [listener = _listener, event, args...] { listener->Call(event, args...); });
}

void AdClient::Load(const std::string& unitId, const BannerSlot& slot) {
    Unit& unit = _units[unitId];
    unit.slot = slot;
    // The slot is already stored at this point, so a Load during a running one updates the slot
    // but starts no second request.
    if (std::exchange(unit.loading, true)) return;
    if (_network == AdNetwork::Facebook) {
        Bid(unitId);
    } else {
        LoadCreative(unitId);
    }
}

// Takes the id by value, because the coroutine goes on after the caller's string may be gone.
Task<> AdClient::Bid(std::string unitId) {
    const UnitScript& script = _script.For(unitId);
    co_await DelayRealtime(script.bidDelay, _alive.Token());
    if (script.bid == AdAnswer::Silent) co_return;
    if (script.bid == AdAnswer::Fail || IsOffline()) {
        // The listener hears of a failed bid twice, as a bidding failure and as a failed load.
        // FailLoad also clears the loading flag, so the unit can be loaded again.
        Report("OnAdBiddingFailure", unitId, ErrorJson(unitId));
        co_return FailLoad(unitId, ErrorJson(unitId));
    }
    Unit& unit = _units[unitId];
    // With intercept set, the bid is announced but the creative waits for ReleaseCreative. The
    // unit counts as loading until then, so further Load calls start nothing.
    unit.heldBack = unit.intercept;
    Answer(script.bid, "OnAdBiddingSuccess", unitId, FillJson(unitId, Random::Guid()));
    if (!unit.heldBack) LoadCreative(unitId);
}

void AdClient::ReleaseCreative(const std::string& unitId, bool load) {
    // Clears the flag as it reads it, so a second call, or one for a unit with nothing held back,
    // does nothing.
    if (!std::exchange(_units[unitId].heldBack, false)) return;
    if (load) {
        LoadCreative(unitId);
    } else {
        FailLoad(unitId, Error(-1, "The creative was not wanted"));
    }
}

Task<> AdClient::LoadCreative(std::string unitId) {
    const UnitScript& script = _script.For(unitId);
    co_await DelayRealtime(script.delay, _alive.Token());
    Unit& unit = _units[unitId];
    // Cleared before the outcome is looked at, so that even a silent answer leaves the unit free
    // for another Load.
    unit.loading = false;
    if (script.load == AdAnswer::Silent) co_return;
    if (script.load == AdAnswer::Fail || IsOffline()) co_return FailLoad(unitId, ErrorJson(unitId));

    // A full-screen ad that was never shown is offered again, and a banner is replaced where it stands.
    if (!unit.fillId || _format == AdFormat::Banner) unit.fillId = Random::Guid();
    // Lets the next ShowBanner report one impression for this load.
    unit.bannerCounted = false;
    Answer(script.load, "OnAdLoaded", unitId, FillJson(unitId, *unit.fillId));
    // The view is already up, so this call only counts the impression.
    if (unit.banner) ShowBanner(unitId);
}

void AdClient::FailLoad(const std::string& unitId, const std::string& error) {
    _units[unitId].loading = false;
    Report("OnAdFailedToLoad", unitId, error);
}

void AdClient::Show(const std::string& unitId) {
    if (_format == AdFormat::Banner) {
        ShowBanner(unitId);
    } else {
        ShowFullScreen(unitId);
    }
}

void AdClient::ShowBanner(const std::string& unitId) {
    Unit& unit = _units[unitId];
    // A Show before the first fill is dropped and not remembered: LoadCreative goes on to show
    // only a banner that is already up.
    if (!unit.fillId) return;
    if (!unit.banner) {
        // A weak reference, so that the view's callback does not keep the client alive. A click
        // after the client is gone does nothing.
        unit.banner = ShowBannerView(unit.slot, Caption(unitId), [weak = weak_from_this(), unitId] {
            if (const auto self = weak.lock()) self->OpenBannerDetail(unitId);
        });
    }
    if (!std::exchange(unit.bannerCounted, true)) ReportImpression(unitId);
}

void AdClient::OpenBannerDetail(const std::string& unitId) {
    Report("OnAdClicked", unitId);
    Report("OnBannerDetailOpened", unitId);
    ShowAdPage({
        .heading = "Banner ad",
        .caption = Caption(unitId),
        .onClosed = [self = shared_from_this(), unitId] { self->Report("OnBannerDetailClosed", unitId); },
    });
}

void AdClient::ShowFullScreen(const std::string& unitId) {
    const UnitScript& script = _script.For(unitId);
    if (Foreground::CoveredBy()) return Report("OnAdFailedToShow", unitId, Error(-1, "Another ad is showing"));
    // Spends the fill. The check for another ad comes first, so an ad refused for that reason
    // keeps its fill and can be shown later, whereas a silence or failure set by the script uses
    // it up.
    if (!std::exchange(_units[unitId].fillId, std::nullopt))
        return Report("OnAdFailedToShow", unitId, Error(-1, "The ad is not ready"));
    if (script.show == AdAnswer::Silent) return;
    if (script.show == AdAnswer::Fail) return Report("OnAdFailedToShow", unitId, ErrorJson(unitId));

    const bool rewarded = _format == AdFormat::Reward;
    const auto self = shared_from_this();
    // Shared by the two callbacks below, which run after this method has returned.
    const auto earned = std::make_shared<bool>(false);
    AdPage page{
        .heading = rewarded ? "Rewarded ad" : "Interstitial ad",
        .caption = Caption(unitId),
        .cover = rewarded ? "reward" : "interstitial",
        .closableAfter = ClosableAfter,
        .rewardAfter = RewardAfter,
    };
    if (rewarded) {
        page.onReward = [self, unitId, earned, &script] {
            *earned = true;
            if (script.close != AdClose::BeforeReward) self->Answer(script.show, "OnUserEarnedReward", unitId);
        };
    }
    // Normally the reward event comes at the reward and the close event at the closing. With
    // BeforeReward the close event comes first and an earned reward follows 0.2 seconds later.
    // With Missing no close event is sent.
    page.onClosed = [self, unitId, earned, &script] {
        if (script.close != AdClose::Missing) self->Answer(script.show, "OnAdClosed", unitId);
        if (script.close == AdClose::BeforeReward && *earned)
            self->ReportAfter(LateRewardDelay, "OnUserEarnedReward", unitId);
    };
    ShowAdPage(std::move(page));
    ReportImpression(unitId);
}

void AdClient::ReportImpression(const std::string& unitId) {
    const UnitScript& script = _script.For(unitId);
    std::optional<std::string> extras;
    // Only Applovin's paid event carries extras; for the other networks they stay unset.
    if (_network == AdNetwork::Applovin) {
        const auto& scene = _units[unitId].scene;
        extras = ToJsonText({{"placement_name", scene ? Json(*scene) : Json()},
                             {"network_id", script.networkId},
                             {"network_name", script.networkName},
                             {"network_placement", unitId}});
    }
    Report("OnAdImpression", unitId);
    // Without a scripted amount, the unit's revenue is multiplied by 1000 and rounded: 6 gives
    // 6000, and a banner's 0.5 gives 500.
    Report("OnAdPaid", unitId, script.paid.value_or(std::llround(Revenue(unitId) * 1000)), script.currency, extras);
    if (script.click) Report("OnAdClicked", unitId);
}

void AdClient::Hide(const std::string& unitId) {
    // Only the view goes. The fill and the counted flag stay, so a later Show puts the banner back
    // without a new load or a second impression.
    if (const auto banner = std::exchange(_units[unitId].banner, nullptr)) banner->DestroyImmediate();
}

void AdClient::Destroy() {
    // Cancelled first, so that a waiting bid or load does not carry on after the banners are gone.
    _alive.Cancel();
    // Hide looks up an id that is already in the map, so nothing is inserted during the walk.
    for (const auto& [unitId, unit] : _units) Hide(unitId);
}

void AdClient::SetExtraParameter(const std::string& unitId, const std::string& key, std::optional<std::string> value) {
    // Other keys are ignored. An empty value clears the scene.
    if (key == "max_show_scene") _units[unitId].scene = std::move(value);
}

std::string AdClient::FillJson(const std::string& unitId, const std::string& fillId) const {
    const UnitScript& script = _script.For(unitId);
    return ToJsonText({{"id", fillId},
                       {"revenue", Revenue(unitId)},
                       {"network_id", script.networkId},
                       {"network_name", script.networkName},
                       {"network_placement", unitId}});
}

std::string AdClient::ErrorJson(const std::string& unitId) const {
    const UnitScript& script = _script.For(unitId);
    // Being offline overrides the script's error, in keeping with Bid and LoadCreative, which fail
    // when offline even if the script says otherwise.
    return IsOffline() ? Error(2, "Network error") : Error(script.errorCode, script.errorMessage);
}

double AdClient::Revenue(const std::string& unitId) const {
    // Used when the script names no revenue for the unit: 0.5 for a banner, 6 for an interstitial
    // and 10 for the rest.
    const double usual = _format == AdFormat::Banner ? 0.5 : _format == AdFormat::Interstitial ? 6 : 10;
    return _script.For(unitId).revenue.value_or(usual);
}

std::string AdClient::Caption(const std::string& unitId) const {
    return fmt::format("{}: {}", EnumName(_network), unitId);
}

}  // namespace StandIns
