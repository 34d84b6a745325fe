// Tells listeners that a level was passed or reached. Nothing listens at present. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

#include "Scripts/Architecture/Singleton.h"

namespace Quillmere::Scripts {

struct ILevelPasser {
    virtual ~ILevelPasser() = default;
    virtual bool OnLevelPassed(int level) = 0;
};

struct ILevelArriver {
    virtual ~ILevelArriver() = default;
    virtual void OnLevelArrived(int level) = 0;
};

// Listeners are called in the order of registration, once for each, and must unregister before they go.
class LevelEventHandler final : public Singleton<LevelEventHandler> {
public:
    static inline int OperationCount = 0;

    void RegisterLevelPasser(ILevelPasser& passer) { _levelPassers.push_back(&passer); }
    void UnregisterLevelPasser(ILevelPasser& passer) { RemoveFirst(_levelPassers, &passer); }
    void RegisterLevelArriver(ILevelArriver& arriver) { _levelArrivers.push_back(&arriver); }
    void UnregisterLevelArriver(ILevelArriver& arriver) { RemoveFirst(_levelArrivers, &arriver); }

    void OnLevelPassed(int level) const {
        for (ILevelPasser* passer : std::vector(_levelPassers)) passer->OnLevelPassed(level);
    }
    void OnLevelArrived(int level) const {
        for (ILevelArriver* arriver : std::vector(_levelArrivers)) arriver->OnLevelArrived(level);
    }

private:
    friend Singleton;
    LevelEventHandler() = default;

    template <class T>
    static void RemoveFirst(std::vector<T*>& listeners, T* listener) {
        if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) listeners.erase(found);
    }

    std::vector<ILevelPasser*> _levelPassers;
    std::vector<ILevelArriver*> _levelArrivers;
};

}  // namespace Quillmere::Scripts
