// How a group of unit requests and a whole load session end: with an ad, or with an error. Plain values.
#pragma once

#include <memory>

#include "VeltraMediation/Core/Trace/Errors.h"

namespace VeltraMediation::Core {

class IMediationAd;
class RequestParameter;

class GroupResult {
public:
    static GroupResult WithSuccess(std::shared_ptr<IMediationAd> ad) { return {std::move(ad), nullptr}; }
    static GroupResult WithFailed(MediationError error) { return {nullptr, MakeError(error)}; }

    bool Ok() const { return _error == nullptr; }
    // Exactly one of the two is null.
    const std::shared_ptr<IMediationAd>& GetResult() const { return _ad; }
    const ErrorClient& GetError() const { return _error; }

private:
    GroupResult(std::shared_ptr<IMediationAd> ad, ErrorClient error) : _ad(std::move(ad)), _error(std::move(error)) {}

    std::shared_ptr<IMediationAd> _ad;
    ErrorClient _error;
};

class SessionResult {
public:
    static SessionResult WithSuccess(std::shared_ptr<IMediationAd> ad, std::shared_ptr<RequestParameter> reqParam) {
        return {GroupResult::WithSuccess(std::move(ad)), std::move(reqParam)};
    }
    static SessionResult WithFailed(MediationError error, std::shared_ptr<RequestParameter> reqParam) {
        return {GroupResult::WithFailed(error), std::move(reqParam)};
    }

    bool Success() const { return _outcome.Ok(); }
    // Exactly one of the two is null.
    const std::shared_ptr<IMediationAd>& GetResult() const { return _outcome.GetResult(); }
    const ErrorClient& GetError() const { return _outcome.GetError(); }

    std::shared_ptr<RequestParameter> ReqParam;

private:
    SessionResult(GroupResult outcome, std::shared_ptr<RequestParameter> reqParam)
        : ReqParam(std::move(reqParam)), _outcome(std::move(outcome)) {}

    GroupResult _outcome;
};

}  // namespace VeltraMediation::Core
