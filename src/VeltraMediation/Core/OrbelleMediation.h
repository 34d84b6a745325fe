// The mediation SDK's facade. Main thread only.
#pragma once

#include <memory>

#include "VeltraMediation/Core/DeviceRecognizer.h"

namespace VeltraMediation::Core {

class OrbelleMediation {
public:
    static OrbelleMediation& Instance() {
        static auto& instance = *new OrbelleMediation;
        return instance;
    }

    bool IsPadDevice() const { return _recognizer ? _recognizer->IsPadDevice() : _defaultRecognizer.IsPadDevice(); }
    void SetDeviceRecognizer(std::shared_ptr<IDeviceRecognizer> recognizer) { _recognizer = std::move(recognizer); }

private:
    OrbelleMediation() = default;

    std::shared_ptr<IDeviceRecognizer> _recognizer;
    DefaultDeviceRecognizer _defaultRecognizer;
};

}  // namespace VeltraMediation::Core
