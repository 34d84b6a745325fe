#include "Foundation/Experiment/DistributeService.h"

#include <fmt/format.h>

#include "Foundation/Archive/Archives.h"
#include "Foundation/Experiment/ExperimentClient.h"
#include "Foundation/Experiment/ExperimentUserHelper.h"
#include "Foundation/Experiment/LocalExperiment.h"
#include "Foundation/Experiment/Logger.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/RemoteConfig/IRemoteConfig.h"

namespace Foundation::Experiment {

FirebaseDistributeService::FirebaseDistributeService()
    : _distributeArchive(Archive::Archives::GetJsonArchive<DistributionConfig>("lib_exp_distributions")) {}

void FirebaseDistributeService::SyncDistribution() {
    using namespace Zelkor::RemoteConfig;
    Logger::I("Start SyncDistribution--------->");
    ConfigValue value;
    try {
        value =
            Zelkor::Core::Zel::Require<IRemoteConfig>().GetValue("experiments_distribution", RemoteSource::Firebase);
    } catch (const std::exception& error) {
        return Logger::W(fmt::format("Get distribution failed.{0}", error.what()));
    }
    if (value.Source == ValueSource::Remote) Store(value.StringValue);
}

void FirebaseDistributeService::Store(const std::string& text) {
    if (text.empty()) Logger::W("Distribution config's text is null.");
    try {
        auto document = Archive::FromJson<std::shared_ptr<DistributionConfig>>(Archive::ParseJson(text));
        if (!document) return _distributeArchive->Clear();
        _distributeArchive->SetValue(std::move(document));
        _distributeArchive->Save();
    } catch (const Archive::FormatError& error) {
        Logger::W(fmt::format("Parse distribution config failed. json:{0}, error:{1}", text, error.what()));
    }
}

void FirebaseDistributeService::SyncExperiments() {
    Logger::I("Start SyncExperiments--------->");
    const auto document = _distributeArchive->MemoryValue();
    if (!document) return Logger::W("Distribution config is null.");
    if (document->configs.empty()) return Logger::W("Distribution config's length is 0.");

    const auto player = ExperimentUserHelper::IsNewUser() ? DistributeObject::NewUser : DistributeObject::OldUser;
    for (const auto& [name, enable, group, target] : document->configs) {
        if (!enable || (target != DistributeObject::All && target != player)) continue;
        if (const auto experiment = ExperimentClient::GetLocalExperiment(name)) experiment->DistributeGroupTo(group);
    }
}

}  // namespace Foundation::Experiment
