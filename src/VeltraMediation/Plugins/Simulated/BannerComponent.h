// Colours, sizes and places a simulated banner, whose pivot is its bottom centre. Main thread only.
#pragma once

#include "Engine/Scene/Component.h"
#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

class BannerComponent final : public Engine::Component {
public:
    void SetADSize(const ADSize& size);
    // After SetADSize. Throws out_of_range for an unknown position.
    void SetAdPosition(const ADSize& size, ADPosition position);

private:
    void Awake() override;
};

}  // namespace VeltraMediation::Core
