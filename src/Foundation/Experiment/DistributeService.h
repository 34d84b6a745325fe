// Lets the server overrule the groups of local experiments. Main thread only.
#pragma once

#include <vector>

#include "Foundation/Archive/IArchive.h"
#include "Foundation/Experiment/IExperiment.h"

namespace Foundation::Experiment {

enum class DistributeObject : std::int32_t { All, NewUser, OldUser };

struct DistributionConfig {
    struct Config {
        void Fields(auto& field) {
            field("experimentName", experimentName);
            field("enable", enable);
            field("distributeGroup", distributeGroup);
            field("distributeObject", distributeObject);
        }

        std::string experimentName;
        bool enable = false;
        ExperimentGroup distributeGroup = ExperimentGroup::Invalidate;
        DistributeObject distributeObject = DistributeObject::All;
    };

    void Fields(auto& field) { field("configs", configs); }

    std::vector<Config> configs;
};

class IDistributeService {
public:
    virtual ~IDistributeService() = default;

    // Stores the fetched document, and applies nothing. An empty or null one clears the store; a malformed one, or
    // none at all, leaves it as it is.
    virtual void SyncDistribution() = 0;
    // Applies the stored document to the open local experiments.
    virtual void SyncExperiments() = 0;
};

class FirebaseDistributeService final : public IDistributeService {
public:
    FirebaseDistributeService();

    void SyncDistribution() override;
    void SyncExperiments() override;

private:
    void Store(const std::string& text);

    std::shared_ptr<Archive::IJsonArchive<DistributionConfig>> _distributeArchive;
};

}  // namespace Foundation::Experiment
