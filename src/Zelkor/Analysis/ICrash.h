// What goes into crash reports, found with Zel::Resolve<ICrash>(). Main thread only.
#pragma once

#include "Zelkor/Analysis/Records.h"
#include "Zelkor/Core/Api.h"

namespace Zelkor::Analysis {

// Both calls take effect once the module has started. Consent is not asked for.
class ICrash : public virtual Core::IAPI,
               public virtual Core::IStatus<Core::ModuleStatus>,
               public virtual Core::IAwaitInit {
public:
    virtual void SetCrashKey(std::string key, std::string value) = 0;
    virtual void SetUserId(std::string identifier) = 0;

    Engine::Event<ICrash&, const CrashKey&> OnSetCrashKey;
};

}  // namespace Zelkor::Analysis
