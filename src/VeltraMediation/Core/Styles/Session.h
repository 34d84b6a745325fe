// One placement load while it runs. Nobody has to keep a session: it lives from Open until it has reported its one
// result. Open and Close may be called on any thread; everything else happens on the main thread.
#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "VeltraMediation/Core/Forward.h"

namespace VeltraMediation::Core {

// A caller's handle on a full-screen load.
class IAdPopper {
public:
    virtual ~IAdPopper() = default;

    // Ends the load with the best ad so far.
    virtual void PopOptimalAdNow() = 0;
    virtual bool Waiting() const = 0;
};

// For a load that was refused.
class EmptyAdPopper final : public IAdPopper {
public:
    static std::shared_ptr<IAdPopper> Instance();

    void PopOptimalAdNow() override {}
    bool Waiting() const override { return false; }
};

// Make one with make_shared, subscribe, and open it once.
class MediationAdSession : public std::enable_shared_from_this<MediationAdSession> {
public:
    // `reqParam` is for the failure that the session reports when the logic throws.
    MediationAdSession(std::shared_ptr<IControllerLogic> logic, std::shared_ptr<RequestParameter> reqParam);
    virtual ~MediationAdSession() = default;

    void Open();
    void Close();

    // Every fill, but for banners.
    Engine::Event<std::shared_ptr<IMediationAd>> OnSingleLoadedEvent;
    Engine::Event<const SessionResult&> OnSessionCallback;

protected:
    virtual void Subscribe(IControllerLogic&) {}
    virtual void MarkWinner(IMediationAd&) {}

    bool _waiting = false;

private:
    void Drive(void (IControllerLogic::*step)());
    void Report(const SessionResult& result);

    std::shared_ptr<IControllerLogic> _logic;
    std::shared_ptr<RequestParameter> _reqParam;
    std::shared_ptr<MediationAdSession> _self;  // From Open until the result.
};

class BannerSession final : public MediationAdSession {
public:
    using MediationAdSession::MediationAdSession;
};

class FullScreenSession final : public MediationAdSession, public IAdPopper {
public:
    using MediationAdSession::MediationAdSession;

    void PopOptimalAdNow() override { Close(); }
    bool Waiting() const override { return _waiting; }

private:
    void Subscribe(IControllerLogic& logic) override;
    void MarkWinner(IMediationAd& ad) override;
};

}  // namespace VeltraMediation::Core
