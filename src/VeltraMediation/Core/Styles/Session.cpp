/*
 * Runs one load from start to its single result. Open and Close post their work, and the posted
 * steps drive the controller logic, whose result comes back through Report. The session owns
 * itself through _self in between, and that pointer also tells whether a result is still due.
 */
#include "VeltraMediation/Core/Styles/Session.h"

#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/Logic/ControllerLogic.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"

namespace VeltraMediation::Core {

namespace VeltraSyncContext = Async::Dispatcher::VeltraSyncContext;

std::shared_ptr<IAdPopper> EmptyAdPopper::Instance() {
    // The heap object is never deleted, so the instance stays usable while other statics are being
    // destroyed.
    static const auto& instance = *new auto(std::make_shared<EmptyAdPopper>());
    return instance;
}

MediationAdSession::MediationAdSession(std::shared_ptr<IControllerLogic> logic,
                                       std::shared_ptr<RequestParameter> reqParam)
    : _logic(std::move(logic)), _reqParam(std::move(reqParam)) {}

void MediationAdSession::Open() {
    VeltraSyncContext::Post([this, self = shared_from_this()] {
        // A repeated Open does nothing, whether the load is running or has already given up its
        // logic.
        if (_self || !_logic) return;
        _self = self;
        _waiting = true;
        Subscribe(*_logic);
        // Subscribed before Start, because the result may arrive while Start is still running.
        _logic->OnResultEvent += {this, &MediationAdSession::Report};
        Drive(&IControllerLogic::Start);
    });
}

void MediationAdSession::Close() {
    VeltraSyncContext::Post([this, self = shared_from_this()] {
        _waiting = false;
        if (_self) Drive(&IControllerLogic::Stop);
    });
}

void MediationAdSession::Drive(void (IControllerLogic::*step)()) {
    const auto logic = _logic;  // The result may come from inside the step.
    try {
        std::invoke(step, *logic);
    } catch (...) {
        ReportUnobserved(std::current_exception());
        // If the step reported a result before it threw, _self is already empty and this failure
        // is dropped.
        Report(SessionResult::WithFailed(MediationError::ByAllPlatformFailed, _reqParam));
    }
}

void MediationAdSession::Report(const SessionResult& result) {
    // Emptying _self makes any later or nested report return at once, while the local pointer
    // keeps the session alive until the callbacks are done.
    const auto self = std::move(_self);
    if (!self) return;
    const auto logic = std::move(_logic);
    _waiting = false;
    // The winner is notified and marked before the callback, so listeners of a full-screen load
    // receive an ad whose source is already Result.
    if (const auto& winner = result.GetResult()) {
        Contain([&] {
            winner->NotifyWin(winner->AdParam()->ReqSdkUnitId);
            MarkWinner(*winner);
        });
    }
    Contain([&] { OnSessionCallback(result); });
    // Lets go of the handlers and whatever they captured, since no further event is due.
    OnSessionCallback.Clear();
    OnSingleLoadedEvent.Clear();
}

void FullScreenSession::Subscribe(IControllerLogic& logic) {
    logic.OnSingleLoadedEvent += {this, [this](const std::shared_ptr<IMediationAd>& ad) { OnSingleLoadedEvent(ad); }};
}

void FullScreenSession::MarkWinner(IMediationAd& ad) {
    ad.SetDispatchSource(DispatchSource::Result);
}

}  // namespace VeltraMediation::Core
