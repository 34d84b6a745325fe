/*
 * Reads the authored experiment list from a JSON text asset and judges its entries. Load does not
 * run the Check methods, so an entry it returns may still be one that they refuse. The local and
 * remote Check build on the shared one, but none is virtual: the static type of the entry decides
 * which runs.
 */
#include "Foundation/Experiment/ExperimentSettings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Assets/Assets.h"
#include "Foundation/Archive/Record.h"
#include "Foundation/Experiment/Logger.h"

namespace Foundation::Experiment {
namespace {

bool IsAllowedId(int id) {
    return id >= 1 && id <= 999;
}

}  // namespace

bool ExpConfig::Check() const {
    return IsAllowedId(id) && !Engine::Strings::Trim(experimentName).empty();
}

// Calls the base Check even for a derived entry, so weights and variants go untested here. With
// the id accepted first, a failing Check can only mean a blank name.
void ExpConfig::RequireIdentity() const {
    if (!IsAllowedId(id)) throw std::invalid_argument(fmt::format("Experiment's id [{0}] is not allowed!", id));
    if (!Check()) throw std::invalid_argument("Experiment's name can not be null or empty.");
}

bool LocalExpConfig::Check() const {
    return ExpConfig::Check() && !weights.empty();
}

bool RemoteExpConfig::Check() const {
    if (!ExpConfig::Check() || variantInfos.empty()) return false;
    return std::ranges::all_of(variantInfos, [&](const VariantInfo& variant) {
        if (variant.group == ExperimentGroup::Invalidate) {
            Logger::E(
                "After version v2.0.1, the `ExperimentGroup.Benchmark` has been deleted. If this error occurs, please "
                "reconfigure the remote configuration experiment and try to run it again");
            return false;
        }
        // Argument counts of 2, 2 and 1 fail at the third variant.
        return !variant.arguments.empty() && variant.arguments.size() == variantInfos.front().arguments.size();
    });
}

ExperimentSettings ExperimentSettings::Load() {
    const std::string failure = "Error loading experiment configuration file: ";
    const auto asset = Engine::Resources::Load<Engine::TextAsset>("ExperimentSettings");
    if (!asset) throw std::runtime_error(failure + "asset not found");
    try {
        const auto settings = Archive::FromJson<std::optional<ExperimentSettings>>(Archive::ParseJson(asset->text));
        // An empty result falls through to the same error as a FormatError.
        if (settings) return *settings;
    } catch (const Archive::FormatError&) {}
    throw std::runtime_error(failure + "parsing to object failed");
}

}  // namespace Foundation::Experiment
