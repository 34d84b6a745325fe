// What the two simulated bridges share. They take a network's place and draw its ads inside the game. With the ad
// monitor on, each unit does what its configured extras say; with it off, everything succeeds. Main thread only, which
// is checked.
#pragma once

#include <map>
#include <memory>

#include "Engine/Scene/Component.h"
#include "VeltraMediation/Core/Configuration/Response.h"
#include "VeltraMediation/Core/Styles/Client/BaseAdClient.h"

namespace VeltraMediation::Core {

class BaseEditorAdClientBridge : public IAdClientBridge, public std::enable_shared_from_this<BaseEditorAdClientBridge> {
public:
    // The bridge for the client's format. Throws NotSupported when there is none.
    static std::shared_ptr<IAdClientBridge> Create(const std::shared_ptr<BaseAdClient>& client);

    std::int64_t UniqueId() const final { return Client()->UniqueId(); }
    bool IsDestroyed() const final { return Client()->IsDestroyed(); }
    bool AdClientCreated() const final { return true; }
    void OnInit(ImmutableConf) final {}
    // Whatever needs the script of a unit that never came through here throws out_of_range.
    void ConfigParams(const RequestParameter& reqParam, const AdParameter& adParam) final;

    void SetExtraParameter(const std::string&, const std::string&, const std::optional<std::string>&) final;
    void NotifyWin(const std::string&) final;
    void NotifyLoss(const std::string&) final;

    // One flag serves every unit.
    void SetInterceptAdCreativeRequest(const std::string&, bool isIntercept) final;
    bool IsInterceptAdCreativeRequest(const std::string&) final;
    void NotifyLoadAdCreative(const std::string& unitId) final;
    void NotifyNotLoadAdCreative(const std::string& unitId) final;

protected:
    explicit BaseEditorAdClientBridge(const std::shared_ptr<BaseAdClient>& client) : _client(client) {}

    // Readies the unit's ad. False when it has nothing to show.
    virtual bool OnCreativeLoaded(const std::string& unitId) = 0;

    static void CheckMainThread();
    // Inactive. Null when the template is missing, or simulated ads have been switched off meanwhile.
    static Engine::GameObject* InstantiatePage(const std::string& resource);
    static ErrorClient MissingPageError() { return MakeError(-1, "Monitor game object is null"); }

    // The client owns its bridge, so only a load that is under way can outlast it.
    std::shared_ptr<BaseAdClient> Client() const { return std::shared_ptr(_client); }
    void StartLoad(const std::string& unitId);
    bool RefusesShow(const std::string& unitId) const;
    // In millionths, for one impression.
    std::int64_t GetPaid(const std::string& unitId) const;

private:
    // All zero but for `ecpm` when the unit was configured with the monitor off.
    const MediumExtras& MonitorData(const std::string& unitId) const { return _monitorData.at(unitId); }
    double GetECpm(const std::string& unitId) const;
    std::shared_ptr<IPluginAd> CreatePluginAd(const std::string& unitId) const;

    Engine::Routine Load(std::string unitId);
    Engine::Routine LoadCreative(std::string unitId);

    const std::weak_ptr<BaseAdClient> _client;
    std::map<std::string, MediumExtras> _monitorData;
    bool _isInterceptAdCreativeRequest = false;
};

}  // namespace VeltraMediation::Core
