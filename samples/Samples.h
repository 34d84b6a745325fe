#pragma once

namespace Samples {

// Registers the sample behaviours and mounts their assets, among them the scene "Samples". Main thread only.
void Install();

}  // namespace Samples
