#include "Foundation/Experiment/ExperimentClient.h"

namespace Foundation::Experiment::ExperimentClient {

Engine::Task<> Initialize(InitialConfiguration) {
    return Engine::CompletedTask();
}

ExperimentGroup WhichGroup(std::string_view) {
    return ExperimentGroup::Invalidate;
}

}  // namespace Foundation::Experiment::ExperimentClient
