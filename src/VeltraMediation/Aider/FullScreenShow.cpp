/*
 * Runs one full-screen ad from its start to its end and boils its events down to one result. The
 * close, a failed show and the return of the focus all lead to Deliver, which lets only the first
 * through. The close and the failure go by way of End, which also runs `_onEnded` and lets go of
 * the object. A result from the focus does neither, so the object stays in Running until the ad
 * reports its end.
 */
#include "VeltraMediation/Aider/FullScreenShow.h"

#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Wait.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/MediationBehavior.h"
#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Core/Utils/Utils.h"

namespace VeltraMediation::Aider {
namespace {

using namespace Core;

class Show : public std::enable_shared_from_this<Show> {
public:
    Show(std::shared_ptr<IFullScreenAd> ad, std::string scene, ResultAction onResult, std::function<void()> onEnded)
        : _ad(std::move(ad)), _scene(std::move(scene)), _onResult(std::move(onResult)), _onEnded(std::move(onEnded)) {}

    void Start() {
        Running().insert(shared_from_this());
        // The handlers are in place before the ad is shown, so an event raised during that call is
        // not missed.
        FullScreenAdContentEvents& content = _ad->Content();
        content.OnUserEarnedRewardEvent += {this, [this](const Reward&) { _hadGetReward = true; }};
        content.OnAdClosedEvent += {this, [this] { End(UnlessRewarded(-1, "未等待到获取奖励")); }};
        content.OnAdFailedToShowEvent +=
            {this, [this](ErrorClient error) { End(MakeError(error->GetCode(), error->GetMessage())); }};

        FocusAnalysisUtils::SendEventWhenFocusAfterShowAd(*_ad);
        _focus = MediationBehavior::Instance().FocusChangedEvent.Connect({this, &Show::OnFocusChanged});
        _ad->Show(_scene);
    }

private:
    static std::set<std::shared_ptr<Show>>& Running() {
        // Allocated once and never freed, so the end of the program does not destroy shows that
        // are still in the set.
        static auto& shows = *new std::set<std::shared_ptr<Show>>;
        return shows;
    }

    ADStyle Style() const { return _ad->ReqParam()->Style; }

    // Null, which means success, for other formats and for an earned reward.
    // RewardLoader::TransformResult recognises the error type made here.
    ErrorClient UnlessRewarded(auto... error) const {
        if (_hadGetReward || Style() != ADStyle::Reward) return nullptr;
        return std::make_shared<ShowNotRewardedErrorClient>(error...);
    }

    void Deliver(const ErrorClient& error) {
        if (_delivered.IsCancelled()) return;
        // Marks the result as given and cancels the wait in OnFocusChanged. It comes before the
        // callback, so a nested call returns early.
        _delivered.Cancel();
        Engine::LogExceptions([&] { std::exchange(_onResult, nullptr)(error); });
    }

    void End(const ErrorClient& error) {
        Deliver(error);
        _onEnded();
        // A frame later, because the ad's other listeners have yet to hear of its end.
        Engine::SyncContext::Main().Post([self = shared_from_this()] { Running().erase(self); });
    }

    Engine::Task<> OnFocusChanged(bool focused) {
        if (!focused) co_return;
        // One return of the focus is enough; another would start a second wait.
        _focus.Disconnect();
        // Leaves the close event time to come first, and a reward ad gets longer. If it comes, its
        // result counts and the wait is cancelled.
        co_await Engine::Delay(Style() == ADStyle::Reward ? 1.5 : 0.5, _delivered.Token());
        FunctionLogUtil::LogTriggerCallbackFromFocus(Style(), _scene);
        // Without a close event an interstitial still succeeds, while a reward ad without its
        // reward gets the error.
        Deliver(UnlessRewarded(MediationError::DelayOrMissingCloseCallback));
    }

    const std::shared_ptr<IFullScreenAd> _ad;
    const std::string _scene;
    ResultAction _onResult;
    const std::function<void()> _onEnded;
    Engine::CancellationSource _delivered;
    Engine::Connection _focus;
    bool _hadGetReward = false;
};

}  // namespace

void ShowFullScreenAd(std::shared_ptr<IFullScreenAd> ad, std::string scene, ResultAction onResult,
                      std::function<void()> onEnded) {
    // Start calls shared_from_this, which needs a shared owner. After that Running keeps the
    // object.
    std::make_shared<Show>(std::move(ad), std::move(scene), std::move(onResult), std::move(onEnded))->Start();
}

}  // namespace VeltraMediation::Aider
