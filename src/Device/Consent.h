// The SDK that asks the player whether ads may use their data. Main thread only; it answers there, in a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/EnumNames.h"

namespace Device {

// The numbers are reported to analytics. Obtained says that the player has answered, not how.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
ENUM_NAMES(ConsentStatus, Unknown, NotRequired, Required, Obtained)

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

class Consent {
public:
    using Callback = std::function<void(const std::optional<FormError>&)>;

    virtual ~Consent() = default;

    // Asks the server whether this player has to be asked.
    virtual void Update(Callback answered) = 0;

    // These three are remembered from earlier runs.
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;

    // Each calls back when its form has been dismissed, or when there is none to show.
    virtual void LoadAndShowConsentFormIfRequired(Callback dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Callback dismissed) = 0;

    virtual void Reset() = 0;
};

}  // namespace Device
