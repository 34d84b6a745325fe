// Main thread only.
#pragma once

#include "Scripts/Architecture/Experiment/BaseExperiment.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic::Experiment {

// An experiment with a group of its own.
class BaseExperiment : public ExperimentView {
public:
    using ExperimentView::ExperimentView;
    std::string_view ExpGroup() const override { return _expGroup; }

private:
    void SetGroup(std::string_view group) override {
        if (InitSucceed) LogUtils::ExpLog(ExpName + " init succeed.");
        _expGroup = group;
        LogUtils::ExpLog(fmt::format("{} set group to {}", ExpName, group));
    }

    std::string_view _expGroup = ExpGroups[0];
};

}  // namespace Quillmere::Scripts::Logic::Experiment
