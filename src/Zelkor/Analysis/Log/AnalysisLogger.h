#pragma once

#include "Zelkor/Core/Setting/Settings.h"

namespace Zelkor::Analysis::Log {

// A line must pass both LogLevel and Logger.LogLevel. The debug view opens the two.
class AnalysisLogger final : public Core::Log::AreaLogger {
public:
    using AreaLogger::AreaLogger;

    static AnalysisLogger& Instance();
    static Core::Log::ServiceLogger ForService(std::string tag, const Core::Setting::ServiceSetting& setting);

    void Log(std::string_view log, Core::Log::LogLevel level) const override;
};

}  // namespace Zelkor::Analysis::Log
