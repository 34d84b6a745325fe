#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core {

BaseMediation::BaseMediation() : _testMode(false) {}

OrbelleMediation& OrbelleMediation::Instance() {
    static auto& instance = *new OrbelleMediation;
    return instance;
}

}  // namespace VeltraMediation::Core
