/*
 * Chooses which units of one network a session asks. GenerateCsConf picks out that network's units
 * in list order, derives the storage key from their ids, reads the stored level and turns it into
 * three indexes. If ads are already cached it may swap some of the three for other units, and it
 * then drops the network's unselected units from the full list. GenerateNewLevel goes the other
 * way, from a unit's index to a level.
 */
#include "VeltraMediation/Core/Engine/Request/Strategy/CsConfProvider.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/Storage/AdPrefs.h"
#include "VeltraMediation/Core/Utils/Md5.h"

namespace VeltraMediation::Core::CsConfProvider {
namespace {

// Keeps the order of the list, so adding, removing or reordering units changes the LevelKey made
// from it.
std::string JoinIds(const AdParameters& units) {
    std::vector<std::string_view> ids;
    for (const auto& unit : units) ids.push_back(unit->SdkUnitId());
    return fmt::format("{}", fmt::join(ids, ","));
}

std::vector<int> IndexesOf(const Conf& conf, const AdParameters& units) {
    std::vector<int> indexes;
    for (const auto& unit : units) indexes.push_back(conf.CsIndexOf(*unit));
    return indexes;
}

// The default level is left out because ShiftPastCached counts from Level: at -1 it would start
// from index 1, not from a window's end.
bool ShouldShift(const Conf& conf) {
    return conf.ReqParam->Controller.concurrent == ConcurrentMode::CsV11 && conf.CsPlatform == Platform::Admob &&
           conf.Level != DefaultLevel && Aider::AdCacheHolder::GetInstance(conf.ReqParam->Style).L1CachedCount() > 0;
}

// The nearest uncached units from the window's end upwards, topped up from the window itself.
AdParameters ShiftPastCached(const Conf& conf) {
    const auto cached = Aider::AdCacheHolder::GetInstance(conf.ReqParam->Style).GetCachedAdMobUnits();
    AdParameters selection;
    // With level 4 the walk starts at index 6. If unit 5 is cached, it takes 6, 4 and 3. The level
    // fits the list, so the first index is in range.
    for (int index = conf.Level + WindowSize - 1; index >= 0 && std::ssize(selection) < WindowSize; --index) {
        const auto& unit = conf.OriginCsPlatformRequests[index];
        if (!cached.contains(unit->SdkUnitId())) selection.push_back(unit);
    }
    // At level 0 with unit 1 cached, the walk finds just 2 and 0, so the cached unit 1 is added to
    // make three.
    for (const auto& unit : conf.NormalSelectCsPlatformRequests) {
        if (std::ssize(selection) < WindowSize && std::ranges::count(selection, unit) == 0) selection.push_back(unit);
    }
    // The walk ran from back to front. Unsorted, a selection of the window's own units would
    // differ from it in order and pass for a shifted one.
    std::ranges::sort(selection, {}, &AdParameter::AdStep);
    return selection;
}

}  // namespace

int Conf::CsIndexOf(const AdParameter& unit) const {
    const auto found = std::ranges::find(OriginCsPlatformRequests, unit.SdkUnitId(), &AdParameter::SdkUnitId);
    return found == OriginCsPlatformRequests.end() ? -1 : static_cast<int>(found - OriginCsPlatformRequests.begin());
}

std::vector<int> Conf::GetNormalLevelIndexes() const {
    return IndexesOf(*this, NormalSelectCsPlatformRequests);
}

std::vector<int> Conf::GetOptimizedLevelIndexes() const {
    return IndexesOf(*this, OptimizedSelectCsPlatformRequests);
}

std::string Conf::ToLogString() const {
    if (!L::ShowLog()) return "";
    std::string text =
        fmt::format("current level : {}\nnormal : {}\noptimized : {}\nselected : {}\nkey : {}\n", Level,
                    GetNormalLevelIndexes(), GetOptimizedLevelIndexes(), JoinIds(SelectedRequests), LevelKey);
    for (int level = DefaultLevel; HasWindow() && level <= CsCount() - WindowSize; ++level) {
        text += fmt::format("level {} : {}\n", level, GetLevelIndexes(level, CsCount()));
    }
    return text;
}

Conf GenerateCsConf(std::shared_ptr<RequestParameter> reqParam, const AdParameters& units, Platform csPlatform) {
    Conf conf{.CsPlatform = csPlatform, .ReqParam = std::move(reqParam), .SelectedRequests = units};
    const auto isCsUnit = [&](const auto& unit) { return unit->Platform() == csPlatform; };
    std::ranges::copy_if(units, std::back_inserter(conf.OriginCsPlatformRequests), isCsUnit);
    conf.LevelKey = Md5Hex(JoinIds(conf.OriginCsPlatformRequests));
    // Three units or fewer are all asked, and the level stays at its default.
    if (!conf.HasWindow()) {
        conf.NormalSelectCsPlatformRequests = conf.OptimizedSelectCsPlatformRequests = conf.OriginCsPlatformRequests;
        return conf;
    }

    const int stored = AdPrefs::GetCsLevel(conf.LevelKey);
    // The upper bound keeps level + 2, the window's last index, inside the list.
    if (stored >= 0 && stored <= conf.CsCount() - WindowSize) conf.Level = stored;
    for (const int index : GetLevelIndexes(conf.Level, conf.CsCount())) {
        conf.NormalSelectCsPlatformRequests.push_back(conf.OriginCsPlatformRequests[index]);
    }
    conf.OptimizedSelectCsPlatformRequests =
        ShouldShift(conf) ? ShiftPastCached(conf) : conf.NormalSelectCsPlatformRequests;
    // Units of other networks stay, and the order is kept.
    std::erase_if(conf.SelectedRequests, [&](const auto& unit) {
        return isCsUnit(unit) && std::ranges::count(conf.OptimizedSelectCsPlatformRequests, unit) == 0;
    });
    return conf;
}

Window GetLevelIndexes(int level, int csCount) {
    // Ten units give 3, 5 and 9; four give 0, 1 and 3.
    if (level == DefaultLevel) return {2 * csCount / 5 - 1, 2 * csCount / 3 - 1, csCount - 1};
    return {level, level + 1, level + 2};
}

int GenerateNewLevel(int csCount, int hitIndex) {
    // With ten units, hit 5 gives level 4, hit 0 gives 0 and hit 9 gives 7. `csCount` must be at
    // least WindowSize, or the bounds of the clamp cross.
    return std::clamp(hitIndex - 1, 0, csCount - WindowSize);
}

}  // namespace VeltraMediation::Core::CsConfProvider
