// Runs the real logics and groups over unit requests that follow a script instead of asking a network.
#pragma once

#include <map>

#include "Engine/Core/Wait.h"
#include "Sdk.h"
#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Core/Engine/Request/BaseRequest.h"
#include "VeltraMediation/Core/Logic/Logics.h"
#include "VeltraMediation/Core/Styles/Transformers.h"

namespace Testing {

// An ad that is ready at once and has nothing to release. What the tests use is its value and the
// request it came from.
class FakeAd final : public IFullScreenAd {
public:
    FakeAd(std::shared_ptr<BaseRequest> request, double value) : IFullScreenAd(std::move(request), nullptr, value) {}

    bool IsReady() const override { return true; }
    void Destroy() override {}
    FullScreenAdContentEvents& Content() override { return _content; }

private:
    FullScreenAdContentEvents _content;
};

// What a unit does when asked. A default Answer fails after 0.1 seconds. Silent leaves the request
// to its timeout or a stop, FillWhenCancelled gives an ad only when a stop asks for one, and Throw
// breaks inside the load itself.
struct Answer {
    enum Kind { Fail, Fill, Silent, FillWhenCancelled, Throw };

    Kind kind = Fail;
    double value = 0;
    double seconds = 0.1;
};

inline Answer Fills(double value, double seconds = 0.1) {
    return {Answer::Fill, value, seconds};
}

// Has to be owned by a shared_ptr, since each request takes a share of it through
// shared_from_this. Set reqParam and answers before a request is made.
class ScriptedUnits final : public IRequestTransformer, public std::enable_shared_from_this<ScriptedUnits> {
public:
    std::shared_ptr<BaseRequest> ToRequest(std::shared_ptr<AdParameter> unit, CancelToken token) override {
        return std::make_shared<Request>(shared_from_this(), std::move(unit), std::move(token));
    }

    std::shared_ptr<RequestParameter> reqParam;
    std::map<std::string, Answer> answers;  // By unit id. The rest fail.
    std::vector<std::string> asked;         // "id", or "id:label" in a cascade that labels its steps.

private:
    class Request final : public BaseRequest {
    public:
        // Looking up an unknown id adds a default Answer, which is how unlisted units fail. The
        // script is moved from last, after the base and the answer have been read from it.
        Request(std::shared_ptr<ScriptedUnits> script, std::shared_ptr<AdParameter> unit, CancelToken token)
            : BaseRequest(nullptr, script->reqParam, unit, std::move(token)),
              _answer(script->answers[unit->SdkUnitId()]),
              _script(std::move(script)) {}

    private:
        void RequestImpl() override {
            // Noted before the throw, so a unit that throws still counts as asked.
            _script->asked.push_back(AdParam->SdkUnitId() + (AdParam->RequestType ? ":" + *AdParam->RequestType : ""));
            if (_answer.kind == Answer::Throw) throw std::runtime_error("broken network");
            AnswerLater();
        }

        Engine::Task<> AnswerLater() {
            // Returns to the caller here, so the answer comes after Start. Kinds other than Fill
            // and Fail wait as well but then report nothing.
            co_await Engine::DelayRealtime(_answer.seconds);
            if (_answer.kind == Answer::Fill) OnSuccess(MakeAd());
            if (_answer.kind == Answer::Fail) OnFailed(MakeError(3, "No fill"));
        }

        std::shared_ptr<IMediationAd> TryGenerateAd() override {
            return _answer.kind == Answer::FillWhenCancelled ? MakeAd() : nullptr;
        }
        std::shared_ptr<IMediationAd> MakeAd() { return std::make_shared<FakeAd>(shared_from_this(), _answer.value); }

        // Declared before _script, because members are initialised in this order and _script
        // empties the pointer that this one reads.
        const Answer _answer;
        const std::shared_ptr<ScriptedUnits> _script;
    };
};

// One session of the placement that Configure installed.
class ScriptedLoad {
public:
    explicit ScriptedLoad(std::map<std::string, Answer> answers, ADStyle style = ADStyle::Interstitial) {
        units->reqParam = std::make_shared<RequestParameter>(style, "scene", Placement);
        units->answers = std::move(answers);
        logic = ProductLogic(units->reqParam, units);
        // These listeners hold this, so a load has to stay where it was built while its session
        // runs.
        logic->OnSingleLoadedEvent += [this](const std::shared_ptr<IMediationAd>& ad) { loaded.push_back(ad); };
        logic->OnResultEvent += [this](const SessionResult& result) { results.push_back(result); };
    }

    // As a loader does.
    ScriptedLoad& Caching() {
        // To be called before Run, or the first ads could miss the cache. The cast holds because
        // the scripted ads are FakeAds.
        logic->OnSingleLoadedEvent += [](const std::shared_ptr<IMediationAd>& ad) {
            auto& cache = VeltraMediation::Aider::AdCacheHolder::GetInstance(ad->ReqParam()->Style);
            cache.Put(std::static_pointer_cast<IFullScreenAd>(ad));
        };
        return *this;
    }

    std::string Run() {
        logic->Start();
        return Finish();
    }

    // The winner's unit id, or the error's message.
    std::string Finish() {
        // Long enough for the 600 seconds that a silent Applovin unit takes to time out.
        if (!RunUntil([&] { return !results.empty(); }, 700)) return "no result";
        // Catches a session that reports its result twice.
        EXPECT_EQ(results.size(), 1u);
        return Outcome(results.front());
    }

    const std::vector<std::string>& Asked() const { return units->asked; }

    const std::shared_ptr<ScriptedUnits> units = std::make_shared<ScriptedUnits>();
    std::shared_ptr<IControllerLogic> logic;
    std::vector<std::shared_ptr<IMediationAd>> loaded;
    std::vector<SessionResult> results;
};

}  // namespace Testing
