// The two plain orders of asking: one after another, and all at once. Main thread only.
#pragma once

#include <optional>

#include "VeltraMediation/Core/Engine/Group/BasicGroupRequest.h"

namespace VeltraMediation::Core {

// A waterfall: the first unit that fills wins.
class SerialRequest final : public BasicGroupRequest {
public:
    using BasicGroupRequest::BasicGroupRequest;

    // Gives up the units from `targetSequence` on, the running one included. The cut only ever moves to the front.
    void CancelWithSequence(int targetSequence);

private:
    Engine::Task<GroupResult> StartGroupRequest() override;

    int _currentSequence = -1;
    std::optional<int> _targetSequence;
};

// Starts its units a frame apart, waits for all of them and takes the best ad.
class ParallaxRequest : public BasicGroupRequest {
public:
    using BasicGroupRequest::BasicGroupRequest;

private:
    Engine::Task<GroupResult> StartGroupRequest() override;
};

}  // namespace VeltraMediation::Core
