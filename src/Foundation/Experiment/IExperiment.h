// What callers see of an open A/B experiment. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/EnumNames.h"

namespace Foundation::Experiment {

// clang-format off
enum class ExperimentGroup : std::int32_t {
    Invalidate, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on
ENUM_NAMES(ExperimentGroup, Invalidate, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z)

// Whether `group` is one of the first `groupCount` letters.
constexpr bool IsAmong(ExperimentGroup group, int groupCount) {
    return group >= ExperimentGroup::A && static_cast<int>(group) <= groupCount;
}

enum class ExperimentMode : std::int32_t { Local, Remote };
ENUM_NAMES(ExperimentMode, Local, Remote)

enum class GroupSource : std::int32_t { OriginGroup = 1, ForceGroup, DistributeGroup };
ENUM_NAMES(GroupSource, OriginGroup, ForceGroup, DistributeGroup)

class IExperiment {
public:
    virtual ~IExperiment() = default;

    virtual const std::string& Name() const = 0;
    // The group in effect.
    virtual ExperimentGroup Group() const = 0;
    virtual Experiment::ExperimentMode ExperimentMode() const = 0;
    virtual int GroupCount() const = 0;
    virtual int Id() const = 0;
    // The rule that gave Group().
    virtual Experiment::GroupSource GroupSource() const = 0;
};

}  // namespace Foundation::Experiment
