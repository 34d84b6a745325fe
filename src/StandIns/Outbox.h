// What the stand-ins were told, as outbox/NAME.jsonl in the data folder. Any thread.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Json.h"

namespace StandIns::Outbox {

// A file that would grow past this becomes NAME.1.jsonl, replacing the one before.
inline constexpr std::size_t RotationBytes = 4 << 20;

// Queues one line, such as {"call":"vibrate","milliseconds":40}. A worker writes the lines in order.
void Append(const std::string& name, const Engine::Json& record);
// {"call":"event","name":EVENT,"params":PARAMS}
void AppendEvent(const std::string& name, const std::string& event, Engine::Json params);

// The records of NAME.jsonl, those still queued and those of earlier runs included.
std::vector<Engine::Json> Read(const std::string& name);

}  // namespace StandIns::Outbox
