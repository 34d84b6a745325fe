// Tells the game which group of each A/B experiment the player is in, and reports it to analytics. Main thread only.
//
// docs/remote-config.md tells how experiments are authored and steered.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Task.h"
#include "Foundation/Experiment/InitialConfiguration.h"

namespace Foundation::Experiment {

class LocalExperiment;

namespace ExperimentClient {

// Opens and reports the authored experiments, once per process. When it fails, those opened so far stay open.
Engine::Task<> Initialize(InitialConfiguration configuration = {});

// Invalidate for an experiment that is not open.
ExperimentGroup WhichGroup(std::string_view experimentName);
// In the order of opening.
std::vector<std::shared_ptr<IExperiment>> GetAllOpenedExperiments();
// Forgets the experiment and its record, without a report. The next start opens it afresh.
void CloseExperiment(std::string_view experimentName);

// Whether remote experiments are matched against the debug source of the remote configuration.
bool DebugMode();

// In the debug box.
void OpenExperimentsPanel();

// The rest is for this library and its debug panel.

// True once Initialize has succeeded.
bool IsInitialized();
// Invalidate ends the forcing. A change is reported, and stored if `serialized`. Throws for an experiment that is not
// open, or a group that it does not have.
void SwitchExperimentIntoGroupForce(const std::string& experimentName, ExperimentGroup group, bool serialized);
// Null unless that name is open and local.
std::shared_ptr<LocalExperiment> GetLocalExperiment(std::string_view experimentName);
// Reports an open experiment's group anew.
void OnExperimentGroupChanged(const IExperiment& experiment);

}  // namespace ExperimentClient
}  // namespace Foundation::Experiment
