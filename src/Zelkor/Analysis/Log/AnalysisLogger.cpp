/*
 * Gives the analytics code one shared logger set up from its settings, which the per-service
 * loggers also write through under their own tag and level.
 */
#include "Zelkor/Analysis/Log/AnalysisLogger.h"

#include "Zelkor/Analysis/Setting/AnalysisSetting.h"
#include "Zelkor/Core/Log/AreaLoggerOf.h"

namespace Zelkor::Analysis::Log {

using Core::Log::ServiceLogger;

AnalysisLogger& AnalysisLogger::Instance() {
    return Core::Log::AreaLoggerOf<Setting::AnalysisSetting, AnalysisLogger>("ZEL_ANALYSIS");
}

ServiceLogger AnalysisLogger::ForService(std::string tag, const Core::Setting::ServiceSetting& setting) {
    return {std::move(tag), setting.LogLevel, Instance(), ServiceLogger::Needs::AnyBit};
}

// A level that shares no bit with LogLevel stops here.
void AnalysisLogger::Log(std::string_view log, Core::Log::LogLevel level) const {
    if (Overlaps(level, LogLevel)) AreaLogger::Log(log, level);
}

}  // namespace Zelkor::Analysis::Log
