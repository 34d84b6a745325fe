#include "Engine/Core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace Engine {

std::string Describe(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception.";
    }
}

namespace Log {
namespace {

constexpr std::array Prefixes = {"error: ", "assert: ", "warning: ", "", "exception: "};

std::atomic<bool> isEnabled = true;
std::atomic<bool> isPrinting = true;
std::atomic<int> errorCount = 0;
std::array<std::atomic<StackTrace>, Prefixes.size()> traces;
thread_local bool insideHook = false;

std::string DescribeFrame(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return fmt::format("{}", address);
    if (!info.dli_sname) {
        const std::string_view file = info.dli_fname;
        return fmt::format("{}+{:#x}", file.substr(file.rfind('/') + 1),
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : info.dli_sname;
}

}  // namespace

void Write(LogType type, std::string_view message) {
    if (type != LogType::Log && type != LogType::Warning) ++errorCount;
    if (!isEnabled && type != LogType::Exception) return;

    const auto index = static_cast<std::size_t>(type);
    if (isPrinting) {
        const std::string line = fmt::format("{}{}\n", Prefixes[index], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (insideHook || OnMessage().Empty()) return;
    insideHook = true;
    LogExceptions([&] { OnMessage()({type, std::string(message), CaptureStack(traces[index])}); });
    insideHook = false;
}

void Info(std::string_view message) {
    Write(LogType::Log, message);
}
void Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Error(std::string_view message) {
    Write(LogType::Error, message);
}
void Exception(std::exception_ptr error) {
    Write(LogType::Exception, Describe(std::move(error)));
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}
bool IsEnabled() {
    return isEnabled;
}
void SetStackTrace(LogType type, StackTrace trace) {
    traces[static_cast<std::size_t>(type)] = trace;
}
void SetPrinting(bool printing) {
    isPrinting = printing;
}
int ErrorCount() {
    return errorCount;
}

Event<const LogEntry&>& OnMessage() {
    static auto& event = *new Event<const LogEntry&>;
    return event;
}

std::string CaptureStack(StackTrace trace) {
    if (trace == StackTrace::None) return {};
    std::array<void*, 64> frames;
    const int count = backtrace(frames.data(), trace == StackTrace::Short ? 8 : frames.size());
    std::string stack;
    for (int i = 1; i < count; ++i) stack += DescribeFrame(frames[i]) + '\n';
    return stack;
}

}  // namespace Log
}  // namespace Engine
