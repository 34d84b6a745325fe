// The first line is a remote value, and the second a stored record. Both extensions read them and act on what they
// accept, with their own events fed back; whatever state results must survive a rewrite.
#include <cstdlib>

#include "../Support/RecordingAnalysis.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Zelkor/Extension/CoreEvent/CoreEventRecord.h"
#include "Zelkor/Extension/RemoteJson.h"
#include "Zelkor/Extension/UserValueEvent/ECpmCollector.h"
#include "Zelkor/Extension/UserValueEvent/UserValueRecord.h"

using namespace Foundation::Archive;
using namespace Zelkor::Extension;
using Zelkor::Analysis::EventInfo;
using Zelkor::Analysis::IAnalysis;

namespace {

// Conditions that watch each other multiply their rates, so an honest input may send for a very long time.
struct Enough {};

Testing::RecordingAnalysis& Analysis() {
    static auto& analysis = Testing::RecordingAnalysis::Publish();
    return analysis;
}

template <class Record, class Conditions>
void Run(std::string_view remote, std::string_view stored, auto play, auto onEvent) {
    Record record;
    try {
        ReadJson(ParseJson(stored), record);
    } catch (const FormatError&) {
        record = {};
    }
    try {
        record.Init(ParseRemote<Conditions>(remote).value_or(Conditions()));
    } catch (const FormatError&) {}

    Analysis().events.clear();
    const auto feedback = Analysis().OnSendEvent.Connect([&](IAnalysis&, const EventInfo& event) {
        // Runaway recursion would overflow the stack long before this.
        if (Analysis().events.size() > 20'000) throw Enough();
        onEvent(record, event.EventName);
    });
    try {
        play(record);
    } catch (const Enough&) {}

    const Engine::Json written = ToJson(FromJson<Record>(ParseJson(Engine::ToJsonText(ToJson(record)))));
    if (ToJson(FromJson<Record>(written)) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace CoreEvent;
    using namespace UserValueEvent;
    Engine::Log::SetEnabled(false);
    Engine::Random::Seed(1);
    Engine::Clock::UseVirtual(Engine::Clock::UtcTime(std::chrono::seconds(1'700'000'000)));
    Analysis();

    const std::string input(data, data + size);
    const auto lines = Engine::Strings::Split(input, '\n');
    const std::string_view remote = lines.empty() ? "" : lines[0], stored = lines.size() > 1 ? lines[1] : "";

    Run<CoreEventRecord, std::vector<CoreEventCondition>>(
        remote, stored,
        [](CoreEventRecord& record) {
            for (const char* name : {"", "a", "b", "a"}) record.RecordEvent(name);
            Engine::Clock::Advance(5 * 3600);
            record.CheckReportTime();
        },
        [](CoreEventRecord& record, const std::string& name) { record.RecordEvent(name); });
    Run<UserValueRecord, std::vector<UserValueCondition>>(
        remote, stored,
        [](UserValueRecord& record) {
            for (const int network : {-1, 1, 2}) record.AddValue(0.75, network);
            record.CheckActive("a");
            Engine::Clock::Advance(5 * 3600);
            record.CheckReportTime();
        },
        [](UserValueRecord& record, const std::string& name) { record.CheckActive(name); });
    Run<ECpmRecord, ECpmCondition>(
        remote, stored, [](ECpmRecord& record) { record.CheckRevenue(9e12, AdFormat::Banner); },
        [](ECpmRecord&, const std::string&) {});
    return 0;
}
