#include "Foundation/IO/LogAdapters.h"

#include "Device/Plugins.h"

namespace Foundation::IO {

LogCatAdapter2::LogCatAdapter2(std::string baseTag, std::string separator, Filter filter)
    : _baseTag(std::move(baseTag)), _separator(std::move(separator)), _filter(std::move(filter)) {}

bool LogCatAdapter2::IsLoggable(Priority priority, std::string_view tag) const {
    return !_filter || _filter(priority, tag);
}

void LogCatAdapter2::Log(const LogLine& line) const {
    const bool ownTag = !line.tag.empty() && line.tag != _baseTag;
    LogCat::Println(line.priority, ownTag ? _baseTag + _separator + line.tag : _baseTag, line.message);
}

void VirtualConsoleAdapter::Log(const LogLine& line) const {
    LogLine tagged = line;
    if (line.tag.empty() || line.tag == _tag) {
        tagged.tag = _tag;
    } else if (!_tag.empty()) {
        tagged.tag = _tag + "-" + line.tag;
    }
    VirtualLogCat::Log(tagged);
}

void LogCat::Println(Priority priority, const std::string& tag, const std::string& message) {
    static auto* const println =
        Device::Plugins::Find<void(int, const char*, const char*)>("logger", "_android_println");
    println(static_cast<int>(priority), tag.c_str(), message.c_str());
    LogHandler::LogMessageReceived()(priority, tag, message);
}

VirtualLogCat::Console& VirtualLogCat::AttachedConsole() {
    static auto& console = *new Console;
    return console;
}

Engine::Event<const LogLine&>& VirtualLogCat::OnMessageReceivedThreaded() {
    static auto& event = *new Engine::Event<const LogLine&>;
    return event;
}

void VirtualLogCat::Log(const LogLine& line) {
    OnMessageReceivedThreaded()(line);
    if (const auto& pushLog = AttachedConsole().pushLog) pushLog(line);
    LogHandler::LogMessageReceived()(line.priority, line.tag, line.message);
}

Engine::Event<Priority, const std::string&, const std::string&>& LogHandler::LogMessageReceived() {
    static auto& event = *new Engine::Event<Priority, const std::string&, const std::string&>;
    return event;
}

}  // namespace Foundation::IO
