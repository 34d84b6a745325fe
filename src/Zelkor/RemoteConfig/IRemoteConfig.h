// Values that can be changed without a new release, found with Zel::Resolve<IRemoteConfig>(). Main thread only.
#pragma once

#include <string>

#include "Zelkor/Core/Api.h"

namespace Zelkor::RemoteConfig {

enum class RemoteSource : std::int32_t { Debug, Firebase };
ENUM_NAMES(RemoteSource, Debug, Firebase)

// Local stands for a default or a debug value.
enum class ValueSource : std::int32_t { None, Local, Remote };
ENUM_NAMES(ValueSource, None, Local, Remote)

enum class FetchResult : std::int32_t { Success, Failure };
ENUM_NAMES(FetchResult, Success, Failure)

struct ConfigValue {
    // In any locale, with blanks around it and "," between groups of digits. Throws invalid_argument for a text that is
    // no number, such as the empty one.
    double DoubleValue() const;

    std::string StringValue;
    ValueSource Source = ValueSource::None;
};

// Both calls throw for a source that the settings do not enable. Before the module has started they log an error and
// give Failure, or an empty value.
class IRemoteConfig : public virtual Core::IAPI, public virtual Core::IStatus<Core::ModuleStatus> {
public:
    // Ends when the source's one fetch has.
    virtual Engine::Task<FetchResult> GetFetchResultAsync(RemoteSource remoteSource) = 0;
    // Empty, from no source, for an unknown key.
    virtual ConfigValue GetValue(const std::string& key, RemoteSource remoteSource) = 0;
};

}  // namespace Zelkor::RemoteConfig
