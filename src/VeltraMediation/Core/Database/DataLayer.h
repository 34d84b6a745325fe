// What the rest of the SDK asks of the fill store. Main thread only.
#pragma once

#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/Database/AdFillRecord.h"

namespace VeltraMediation::Core::DataLayer {

// Returns before the row is written. A failure is logged, and not tried again.
void SaveAdFillRecord(AdFillRecord record);

// The price floor: the best of the format's last 20 fills, times its remote rate (0.9 without one). 0 without fills,
// -1 when the store is unusable.
Engine::Task<double> FindHighestValueAdFillRecordFromRecent20Async(ADStyle adStyle);

}  // namespace VeltraMediation::Core::DataLayer
