// Tells tablets from phones. Main thread only.
#pragma once

namespace VeltraMediation::Core {

class IDeviceRecognizer {
public:
    virtual ~IDeviceRecognizer() = default;
    virtual bool IsPadDevice() const = 0;
};

// A tablet's shorter side measures at least 600 density-independent pixels.
class DefaultDeviceRecognizer final : public IDeviceRecognizer {
public:
    bool IsPadDevice() const override;
};

}  // namespace VeltraMediation::Core
