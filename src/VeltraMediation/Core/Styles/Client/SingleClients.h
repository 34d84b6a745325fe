// The ad clients that all units of a network share. A request registers for its unit's next load outcome, and a shown
// ad for its unit's content events; both are held weakly. Registering is for the main thread, and the rest is as for
// BaseAdClient.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "VeltraMediation/Core/Styles/AdEvents.h"
#include "VeltraMediation/Core/Styles/Client/BaseAdClient.h"

namespace VeltraMediation::Core {

class ILoadCallback {
public:
    virtual ~ILoadCallback() = default;

    virtual void OnLoadSuccess(std::shared_ptr<IPluginAd> pluginAd) = 0;
    virtual void OnLoadFailed(ErrorClient error) = 0;
};

// Lists by unit id, in the order of registration. They are handed out as copies, so listeners may change them.
template <class Listener>
class UnitListeners {
public:
    void Add(const std::string& unitId, std::weak_ptr<Listener> listener) {
        std::erase_if(_lists[unitId], [](const auto& entry) { return entry.expired(); });
        _lists[unitId].push_back(std::move(listener));
    }

    // The unit keeps its list, even an empty one.
    void Remove(const std::string& unitId, const Listener& listener) {
        if (!HasList(unitId)) return;
        auto& list = _lists[unitId];
        const auto found = std::ranges::find(list, &listener, [](const auto& entry) { return entry.lock().get(); });
        if (found != list.end()) list.erase(found);
    }

    bool HasList(const std::string& unitId) const { return _lists.contains(unitId); }

    std::vector<std::shared_ptr<Listener>> Of(const std::string& unitId) const {
        std::vector<std::shared_ptr<Listener>> listeners;
        if (!HasList(unitId)) return listeners;
        for (const auto& entry : _lists.at(unitId)) {
            if (auto listener = entry.lock()) listeners.push_back(std::move(listener));
        }
        return listeners;
    }

    std::vector<std::shared_ptr<Listener>> Take(const std::string& unitId) {
        auto listeners = Of(unitId);
        _lists.erase(unitId);
        return listeners;
    }

private:
    std::map<std::string, std::vector<std::weak_ptr<Listener>>> _lists;
};

template <class ContentEvents>
class SingleClient : public BaseAdClient {
public:
    // An empty unit id fails the callback at once.
    void SetLoadCallback(const std::string& unitId, const std::shared_ptr<ILoadCallback>& callback) {
        if (unitId.empty()) return callback->OnLoadFailed(MakeError(-1, _emptyUnitMessage));
        _loadCallbacks.Add(unitId, callback);
    }
    void StopLoad(const std::string& unitId, const ILoadCallback& callback) { _loadCallbacks.Remove(unitId, callback); }

    // The client raises the watcher's events.
    void StartWatch(const std::string& unitId, std::weak_ptr<ContentEvents> watcher) {
        _watchers.Add(unitId, std::move(watcher));
    }
    void StopWatch(const std::string& unitId, const ContentEvents& watcher) { _watchers.Remove(unitId, watcher); }

protected:
    explicit SingleClient(const char* emptyUnitMessage)
        : BaseAdClient(Kind::Single), _emptyUnitMessage(emptyUnitMessage) {}

    UnitListeners<ContentEvents> _watchers;

private:
    void OnAdLoadedImpl(const std::string& unitId, std::shared_ptr<IPluginAd> pluginAd) final {
        for (const auto& callback : _loadCallbacks.Take(unitId)) callback->OnLoadSuccess(pluginAd);
    }
    void OnAdFailedToLoadImpl(const std::string& unitId, ErrorClient error) final {
        for (const auto& callback : _loadCallbacks.Take(unitId)) callback->OnLoadFailed(error);
    }
    void OnAdImpressionImpl(const std::string& unitId) final {
        for (const auto& watcher : _watchers.Of(unitId)) watcher->OnAdImpressionEvent();
    }
    void OnAdPaidImpl(const std::string& unitId, const AdValue& value, const std::optional<ExtraParams>& extras) final {
        for (const auto& watcher : _watchers.Of(unitId)) watcher->OnAdPaidEvent(value, extras);
    }
    void OnAdClickedImpl(const std::string& unitId) final {
        for (const auto& watcher : _watchers.Of(unitId)) watcher->OnAdClickedEvent();
    }

    const char* _emptyUnitMessage;
    UnitListeners<ILoadCallback> _loadCallbacks;
};

// A close or a failure to show ends the unit's watches.
class SingleFullScreenClient : public SingleClient<FullScreenAdContentEvents> {
public:
    // The unit's latest record, or null.
    virtual std::shared_ptr<IPluginAd> GetPluginAd(const std::string& unitId) const = 0;

protected:
    SingleFullScreenClient() : SingleClient("unitId is null") {}

private:
    void OnAdFailedToShowImpl(const std::string& unitId, ErrorClient error) final {
        for (const auto& watcher : _watchers.Take(unitId)) watcher->OnAdFailedToShowEvent(error);
    }
    void OnUserEarnedRewardImpl(const std::string& unitId, const Reward& reward) final {
        for (const auto& watcher : _watchers.Of(unitId)) watcher->OnUserEarnedRewardEvent(reward);
    }
    void OnAdClosedImpl(const std::string& unitId) final {
        for (const auto& watcher : _watchers.Take(unitId)) watcher->OnAdClosedEvent();
    }
};

// A watch lasts until it is stopped. The revenue of a unit that was never watched is not broadcast.
class SingleBannerClient : public SingleClient<BannerAdContentEvents> {
protected:
    SingleBannerClient() : SingleClient("unitId is null or empty.") {}

private:
    bool BroadcastsRevenueOf(const std::string& unitId) const final { return _watchers.HasList(unitId); }
    void OnBannerDetailOpenedImpl(const std::string& unitId) final {
        for (const auto& watcher : _watchers.Of(unitId)) watcher->OnAdDetailOpenedEvent();
    }
    void OnBannerDetailClosedImpl(const std::string& unitId) final {
        for (const auto& watcher : _watchers.Of(unitId)) watcher->OnAdDetailClosedEvent();
    }
};

}  // namespace VeltraMediation::Core
