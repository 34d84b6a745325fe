/*
 * Asks the experiment client for the player's group and turns its number into a letter, which the
 * queries compare.
 */
#include "Scripts/Architecture/Experiment/BaseExperiment.h"

#include "Foundation/Experiment/ExperimentClient.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts {

void ExperimentView::Init() {
    const auto group = static_cast<int>(Foundation::Experiment::ExperimentClient::WhichGroup(ExpName));
    LogUtils::ExpLog(fmt::format("{} = {}", ExpName, group == 0 ? "Invalidate" : std::string(1, 'A' + group - 1)));
    if (group != 0) InitSucceed = true;
    // Group 2 gives index 1, "B". Groups 0 and 5 are out of range and give "A", though the log
    // line shows 5 as "E".
    SetGroup(ExpGroups[group >= 1 && group <= std::ssize(ExpGroups) ? group - 1 : 0]);
}

bool ExperimentView::IsIn(std::string_view group) {
    if (!InitSucceed) Init();
    return ExpGroup() == group;
}

}  // namespace Quillmere::Scripts
