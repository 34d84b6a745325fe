// Main thread only.
#pragma once

namespace VeltraMediation {

// Lets templates use the components of the simulated ads.
void RegisterComponents();

}  // namespace VeltraMediation
