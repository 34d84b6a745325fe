/*
 * Plays a screen transition through an animator and passes its stages on to listeners. TransferIn
 * and TransferOut only set a trigger; the handlers bound in Expose then raise the matching events.
 */
#include "Scripts/UI/TransferMask.h"

#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::UI {

namespace {

constexpr auto In = "In";
constexpr auto Out = "Out";

Ref<TransferMask> instance;

}  // namespace

TransferMask& TransferMask::Instance() {
    // Valid only once Awake has set the instance.
    return *instance;
}

void TransferMask::Awake() {
    instance = this;
    _transferAnimator = Owner().Require<Animator>();
}

void TransferMask::Expose(Bindings& bindings) {
    // These names are what the handlers are called by, so a renamed one no longer connects.
    bindings.Handler("TransferInStart", {this, &TransferMask::TransferInStart});
    bindings.Handler("TransferInEnd", {this, &TransferMask::TransferInEnd});
    bindings.Handler("TransferOutStart", {this, &TransferMask::TransferOutStart});
    bindings.Handler("TransferOutEnd", {this, &TransferMask::TransferOutEnd});
}

void TransferMask::TransferIn() {
    _transferAnimator->SetTrigger(In);
}

void TransferMask::TransferOut() {
    _transferAnimator->SetTrigger(Out);
}

void TransferMask::TransferInStart() {
    OnTransferInStart();
    LogUtils::ApplicationLog("transfer in start");
}

void TransferMask::TransferInEnd() {
    // A listener may remove itself during this call, as VictoryPanelView does.
    OnTransferInEnd();
    LogUtils::ApplicationLog("transfer in end");
}

void TransferMask::TransferOutStart() {
    OnTransferOutStart();
    LogUtils::ApplicationLog("transfer out start");
}

void TransferMask::TransferOutEnd() {
    OnTransferOutEnd();
    // Clears triggers that are still pending, so a request left over from this transition can't
    // start another.
    _transferAnimator->ResetTrigger(In);
    _transferAnimator->ResetTrigger(Out);
    LogUtils::ApplicationLog("transfer out end");
}

}  // namespace Quillmere::Scripts::UI
