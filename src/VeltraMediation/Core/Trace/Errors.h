// How a failed load or show is told: a code and a message. Immutable, so any thread may share one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/EnumNames.h"

namespace VeltraMediation::Core {

enum class MediationError : int {
    NotInitMediation = 10000,
    NoMatchedController = 20000,
    ByAllPlatformFailed = 30000,
    ByStopLoadInvalidated = 30001,
    ByEmptyGroup = 30002,
    ByEmptyAdConfig = 30003,
    ByNoCacheWhenTrigger = 30004,
    ByCancelRequested = 40000,
    ByTimeout = 40001,
    ByPlatformLoadFailed = 40002,
    ByCancelWithUser = 40003,
    MayBeTriggeredFromBackground = 40004,
    BySdkNotInitializedBecauseOfUmp = 40005,
    BySdkNotInitializeComplete = 40006,
    DelayOrMissingCloseCallback = 50000,
};
ENUM_NAMES(MediationError, NotInitMediation, NoMatchedController, ByAllPlatformFailed, ByStopLoadInvalidated,
           ByEmptyGroup, ByEmptyAdConfig, ByNoCacheWhenTrigger, ByCancelRequested, ByTimeout, ByPlatformLoadFailed,
           ByCancelWithUser, MayBeTriggeredFromBackground, BySdkNotInitializedBecauseOfUmp, BySdkNotInitializeComplete,
           DelayOrMissingCloseCallback)

class IAdErrorClient {
public:
    IAdErrorClient(int code, std::string message) : _code(code), _message(std::move(message)) {}
    // The message is the member's name.
    explicit IAdErrorClient(MediationError error) : IAdErrorClient(static_cast<int>(error), Engine::EnumName(error)) {}
    virtual ~IAdErrorClient() = default;

    int GetCode() const { return _code; }
    const std::string& GetMessage() const { return _message; }
    // "30002:<ByEmptyGroup>"
    virtual std::string ToString() const;

private:
    int _code;
    std::string _message;
};

// Errors travel by pointer, because the kind of one can be the news.
using ErrorClient = std::shared_ptr<const IAdErrorClient>;

// An error of the SDK's own.
class SimpleErrorClient final : public IAdErrorClient {
public:
    using IAdErrorClient::IAdErrorClient;

    static ErrorClient DestroyedErrorClient();
    static ErrorClient AdClientCreateFailureErrorClient();
};

// An ad was shown, but its reward could not be confirmed.
class ShowNotRewardedErrorClient final : public IAdErrorClient {
public:
    using IAdErrorClient::IAdErrorClient;
};

// An error that a network reported.
class AdErrorClient final : public IAdErrorClient {
public:
    using IAdErrorClient::IAdErrorClient;
    explicit AdErrorClient(const IAdErrorClient& other) : IAdErrorClient(other) {}

    // Reads {"code":3,"message":"No fill"}. Any other text becomes the message of code -1, so no failure is lost.
    static ErrorClient FromJson(std::string_view json);

    // "code: 3, message: No fill"
    std::string ToString() const override;
};

// Both make a SimpleErrorClient.
ErrorClient MakeError(MediationError error);
ErrorClient MakeError(int code, std::string message);

}  // namespace VeltraMediation::Core
