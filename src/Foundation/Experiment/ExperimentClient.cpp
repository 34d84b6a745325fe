#include "Foundation/Experiment/ExperimentClient.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/OrderedMap.h"
#include "Foundation/Experiment/DistributeService.h"
#include "Foundation/Experiment/ExperimentUserHelper.h"
#include "Foundation/Experiment/LocalExperiment.h"
#include "Foundation/Experiment/Logger.h"
#include "Foundation/Experiment/RemoteClient.h"
#include "Foundation/Experiment/RemoteExperiment.h"
#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Core/Zel.h"

namespace Foundation::Experiment::ExperimentClient {
namespace {

struct State {
    Engine::OrderedMap<std::string, std::shared_ptr<BasicExperiment>> experiments;
    std::string reportProperty = "game_model";
    bool debugMode = false;
    bool isInitialized = false;
};

State& Client() {
    static auto& state = *new State;
    return state;
}

struct ExperimentHandleImpl final : IExperimentHandle {
    ExperimentHandleImpl(const InitialConfiguration& configuration, IDistributeService& distribution)
        : configuration(configuration), distribution(distribution) {}

    const InitialConfiguration& configuration;
    IDistributeService& distribution;
};

std::shared_ptr<BasicExperiment> Find(std::string_view experimentName) {
    const auto* found = Client().experiments.Find(experimentName);
    return found ? *found : nullptr;
}

Zelkor::Analysis::IAnalysis& Analysis() {
    return Zelkor::Core::Zel::Require<Zelkor::Analysis::IAnalysis>();
}

// "12b" for experiment 12 in group B.
std::string GetReportingMsg(const IExperiment& experiment) {
    ExperimentGroup group = experiment.Group();
    if (group == ExperimentGroup::Invalidate) {
        if (experiment.ExperimentMode() == ExperimentMode::Local) {
            throw std::runtime_error("Local experiment can not be group to [ExperimentGroup.Invalidate].");
        }
        group = ExperimentGroup::N;
    }
    return fmt::format("{0}{1}", experiment.Id(), Engine::Strings::ToLower(Engine::EnumName(group)));
}

void SendJoinEvent(const IExperiment& experiment) {
    Zelkor::Analysis::AnalysisExtension::SendEvent(Analysis(), "join_exp",
                                                   {{"current_group", GetReportingMsg(experiment)}});
}

void SetReportProperty() {
    std::string reports;
    for (const auto& [name, experiment] : Client().experiments) {
        reports += (reports.empty() ? "" : "_") + GetReportingMsg(*experiment);
    }
    Analysis().SetUserProperty(Client().reportProperty, reports.empty() ? "null" : reports);
}

void ReportAll() {
    std::set<int> ids;
    for (const auto& experiment : GetAllOpenedExperiments()) {
        if (!ids.insert(experiment->Id()).second) {
            throw std::runtime_error(fmt::format(
                "In experiments conducted in the same batch, the id [{0}] cannot be repeated.", experiment->Id()));
        }
        SendJoinEvent(*experiment);
        Logger::I(fmt::format("Experiment:[name:{0},id:{1}] is grouped into {2},grouped by {3}", experiment->Name(),
                              experiment->Id(), Engine::EnumName(experiment->Group()),
                              Engine::EnumName(experiment->GroupSource())));
    }
    SetReportProperty();
}

// Warns of an entry that is invalid or filtered, calling it a `kind`.
bool ShouldOpen(const auto& entry, std::string_view kind, const InitialConfiguration& configuration) {
    if (!entry.Check()) {
        Logger::W(fmt::format("{}:[{}] is not correct!filter it", kind, entry.experimentName));
        return false;
    }
    if (configuration.Filter && !configuration.Filter(entry.experimentName)) {
        Logger::W(fmt::format("{}:[{}] is filtered by delegate.", kind, entry.experimentName));
        return false;
    }
    return true;
}

Engine::Task<> OpenLocalExperiments(std::vector<LocalExpConfig> entries, InitialConfiguration configuration) {
    Logger::I(fmt::format("Local experiment's count = {0}", entries.size()));
    for (const LocalExpConfig& entry : entries) {
        if (!ShouldOpen(entry, "experiment", configuration)) continue;
        if (const auto experiment = co_await LocalExperimentHelper::Open(entry, configuration)) {
            Client().experiments.Set(entry.experimentName, experiment);
        } else {
            Logger::W("experiment:[" + entry.experimentName + "] is not matched experiment object.");
        }
    }
}

}  // namespace

Engine::Task<> Initialize(InitialConfiguration configuration) {
    co_await ExperimentUserHelper::Install();

    const auto settings = ExperimentSettings::Load();
    Logger::SetDebugLog(settings.showLog);
    if (!Engine::Strings::Trim(settings.customReportProperty).empty()) {
        Client().reportProperty = settings.customReportProperty;
    }
    Client().debugMode = settings.debugMode;

    if (settings.localExperiments) {
        co_await OpenLocalExperiments(*settings.localExperiments, configuration);
    } else {
        Logger::W("There is no localExperiments.");
    }

    Logger::I("Start fetch remote data--------->");
    const auto distribution = std::make_shared<FirebaseDistributeService>();
    co_await RemoteClient::WaitRemoteFetchTask(configuration.RemoteTimeoutInMs);
    // A document that arrives later than this applies from the next start.
    RemoteClient::AddOnRemoteFetchSuccessEvent([distribution] { distribution->SyncDistribution(); });
    distribution->SyncExperiments();
    Logger::I("End fetch remote data,Start load remote experiment.");

    for (const RemoteExpConfig& entry : settings.remoteExperiments) {
        if (!ShouldOpen(entry, "remoteExperiment", configuration)) continue;
        Client().experiments.Set(entry.experimentName, RemoteExperimentHelper::Open(entry));
    }

    if (configuration.DynamicExperimentEvent) {
        ExperimentHandleImpl handle(configuration, *distribution);
        configuration.DynamicExperimentEvent(handle);
    }

    ReportAll();
    Client().isInitialized = true;
    Logger::I("ExperimentClient initialized succeed!");
}

ExperimentGroup WhichGroup(std::string_view experimentName) {
    const auto experiment = Find(experimentName);
    return experiment ? experiment->Group() : ExperimentGroup::Invalidate;
}

std::vector<std::shared_ptr<IExperiment>> GetAllOpenedExperiments() {
    std::vector<std::shared_ptr<IExperiment>> opened;
    for (const auto& [name, experiment] : Client().experiments) opened.push_back(experiment);
    return opened;
}

void CloseExperiment(std::string_view experimentName) {
    const auto experiment = Find(experimentName);
    if (!experiment) return;
    Client().experiments.Erase(experimentName);
    experiment->ClearGroups();
    if (const auto* local = dynamic_cast<LocalExperiment*>(experiment.get())) {
        LocalExperimentHelper::Close(*local);
    } else {
        RemoteExperimentHelper::Close(dynamic_cast<RemoteExperiment&>(*experiment));
    }
}

bool DebugMode() {
    return Client().debugMode;
}

bool IsInitialized() {
    return Client().isInitialized;
}

void SwitchExperimentIntoGroupForce(const std::string& experimentName, ExperimentGroup group, bool serialized) {
    const auto experiment = Find(experimentName);
    if (!experiment) throw std::invalid_argument("You should open the experiment [" + experimentName + "] first!");
    if (!experiment->SetForceGroup(group)) return;
    OnExperimentGroupChanged(*experiment);
    if (!serialized) return;
    if (const auto* local = dynamic_cast<LocalExperiment*>(experiment.get())) {
        LocalExperimentHelper::UpdateExperiment(*local);
    } else {
        RemoteExperimentHelper::UpdateExperiment(dynamic_cast<RemoteExperiment&>(*experiment));
    }
}

std::shared_ptr<LocalExperiment> GetLocalExperiment(std::string_view experimentName) {
    return std::dynamic_pointer_cast<LocalExperiment>(Find(experimentName));
}

void OnExperimentGroupChanged(const IExperiment& experiment) {
    if (!Find(experiment.Name())) return;
    SendJoinEvent(experiment);
    SetReportProperty();
}

}  // namespace Foundation::Experiment::ExperimentClient
