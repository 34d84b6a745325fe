// The player's consent and the legal pages, found with Zel::Resolve<IPrivacy>(). Main thread only.
#pragma once

#include "Engine/Core/Event.h"
#include "Zelkor/Core/Api.h"

namespace Zelkor::Analysis {

// Whether the privacy policy is shown with a close button alone, or with buttons to agree and to refuse.
enum class PrivacyType : std::int32_t { DefaultAgree, AgreeOrRefused };
ENUM_NAMES(PrivacyType, DefaultAgree, AgreeOrRefused)

enum class PrivacyAgreementType : std::int32_t { TermsOfService, PrivacyPolicy };

// The panel around a legal page. It goes with its scene, or at ReleasePrivacyWeb.
class IPrivacyWeb {
public:
    virtual ~IPrivacyWeb() = default;

    // Each is raised once the page has been closed.
    Engine::Event<> OnCloseEvent, OnAgreeEvent, OnRefuseEvent;
};

class IPrivacy : public virtual Core::IAPI {
public:
    // Consent is presumed until the player refuses.
    virtual bool PrivacyIsRefused() const = 0;
    // Either answer also records the version that was answered.
    virtual void SetPrivacyIsRefused(bool refused) = 0;
    virtual float PrivacyAgreedVersion() const = 0;
    virtual float PrivacyVersion() const = 0;

    // The one panel, made if need be. Null when its template is not a panel. Good until the end of the frame.
    virtual IPrivacyWeb* LoadPrivacyWeb() = 0;
    virtual IPrivacyWeb& OpenPrivacyWeb(PrivacyAgreementType privacyAgreementType) = 0;
    virtual void ReleasePrivacyWeb() = 0;
};

namespace AnalysisExtension {

// Whether the player has answered the current terms, one way or the other.
inline bool PrivacyIsProcessed(const IPrivacy& source) {
    return source.PrivacyAgreedVersion() >= source.PrivacyVersion();
}

}  // namespace AnalysisExtension
}  // namespace Zelkor::Analysis
