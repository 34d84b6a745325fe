/*
 * Turns a section of device.json into a call that is slow, fails, stays silent or throws. Of reads
 * the section, Enter throws if told to, and Answer enters first, then leaves the outcome to a
 * timer.
 */
#include "StandIns/Script.h"

#include "StandIns/Later.h"

namespace StandIns {

Script Script::Of(Engine::Field section, std::string name) {
    Script script{std::move(name)};
    section("delay", script.delay);
    section("outcome", script.outcome);
    return script;
}

void Script::Enter() const {
    if (outcome == Outcome::Throw) throw std::runtime_error("The " + name + " stand-in was told to throw.");
}

void Script::Answer(std::function<void(bool)> answer) const {
    Enter();
    // A silent one keeps the callback, as a hung SDK would.
    constexpr double Never = 1e12;
    Later(outcome == Outcome::Silent ? Never : delay,
          [answer = std::move(answer), ok = outcome == Outcome::Ok] { answer(ok); });
}

// Not a coroutine, so a scripted throw leaves this call directly instead of arriving through the
// task. A silent script leaves the task pending.
Engine::Task<bool> Script::Answer() const {
    const Engine::CompletionSource<bool> answered;
    Answer([answered](bool ok) { answered.SetResult(ok); });
    return answered.GetTask();
}

void WithSection(Engine::Field device, std::string_view key, const std::function<void(Engine::Field)>& read) {
    if (const auto section = device.Find(key)) return read(*section);
    Engine::Field::ReadDocument({device.File(), Engine::Json::object()}, read);
}

}  // namespace StandIns
