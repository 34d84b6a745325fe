/*
 * Sends the library's messages to the engine log under a common prefix, behind one switch that all
 * three levels share.
 */
#include "Foundation/Experiment/Logger.h"

#include "Engine/Core/Log.h"

namespace Foundation::Experiment::Logger {
namespace {

bool debugLog = false;

// The switch is tested before the line is put together, but callers have built their message by
// then.
void Write(Engine::LogType type, std::string_view message) {
    if (debugLog) Engine::Log::Write(type, "ExperimentClient: " + std::string(message));
}

}  // namespace

void SetDebugLog(bool on) {
    debugLog = on;
}

void I(std::string_view message) {
    Write(Engine::LogType::Log, message);
}

void W(std::string_view message) {
    Write(Engine::LogType::Warning, message);
}

void E(std::string_view message) {
    Write(Engine::LogType::Error, message);
}

}  // namespace Foundation::Experiment::Logger
