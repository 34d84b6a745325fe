// The authored list of experiments: the text asset "ExperimentSettings". Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Experiment/IExperiment.h"

namespace Foundation::Experiment {

// Who is let into a local experiment. Those who are in it stay there.
enum class ExperimentObject : std::int32_t { All, OnlyNewUser, OnlyUpgradeUser, OnlyExperimentUser };

// What becomes of a drawn group when the weights change their proportions.
enum class GroupConflictStrategy : std::int32_t { NotSupported, RegroupNewUser, RegroupAll };

struct ExpConfig {
    bool Check() const;
    // Throws invalid_argument for the id or the name that Check would refuse.
    void RequireIdentity() const;

    void Fields(auto& field) {
        field("id", id);
        field("experimentName", experimentName);
    }

    int id = 0;
    std::string experimentName;
};

struct LocalExpConfig : ExpConfig {
    bool Check() const;

    void Fields(auto& field) {
        ExpConfig::Fields(field);
        field("weights", weights);
        field("targetObject", targetObject);
        field("strategy", strategy);
    }

    std::vector<int> weights;  // Group A's first.
    ExperimentObject targetObject = ExperimentObject::All;
    GroupConflictStrategy strategy = GroupConflictStrategy::NotSupported;
};

// A key of the remote configuration, and its text.
struct Argument {
    bool operator==(const Argument&) const = default;

    void Fields(auto& field) {
        field("key", key);
        field("value", value);
    }

    std::string key;
    std::string value;
};

struct VariantInfo {
    void Fields(auto& field) {
        field("group", group);
        field("arguments", arguments);
    }

    ExperimentGroup group = ExperimentGroup::Invalidate;
    std::vector<Argument> arguments;
};

struct RemoteExpConfig : ExpConfig {
    bool Check() const;

    void Fields(auto& field) {
        ExpConfig::Fields(field);
        field("variantInfos", variantInfos);
    }

    std::vector<VariantInfo> variantInfos;  // Group A's first.
};

struct ExperimentSettings {
    // Throws runtime_error when the asset is missing or holds no such object.
    static ExperimentSettings Load();

    void Fields(auto& field) {
        field("showLog", showLog);
        field("debugMode", debugMode);
        field("customReportProperty", customReportProperty);
        field("localExperiments", localExperiments);
        field("remoteExperiments", remoteExperiments);
    }

    bool showLog = false;
    bool debugMode = false;
    std::string customReportProperty;
    std::optional<std::vector<LocalExpConfig>> localExperiments;
    std::vector<RemoteExpConfig> remoteExperiments;
};

}  // namespace Foundation::Experiment
