/*
 * Keeps the profile of this installation and answers questions about it. Initialize takes it from
 * the archive, or failing that from the old file, fills what is missing, refreshes the package
 * times on a worker, counts the day and saves if anything worth keeping changed. The getters read
 * the archive's value through Current and fall back with a warning while there is none.
 * StartAnalysis passes the profile on as user properties, so it has something to send only after
 * Initialize. The mark of an old user is kept apart, in the preferences.
 */
#include "Zelkor/Analysis/ICE/UserProfile.h"

#include <fmt/format.h>

#include "Device/Java.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Workers.h"
#include "Engine/Storage/Preferences.h"
#include "Foundation/Archive/Archives.h"
#include "Zelkor/Analysis/Log/AnalysisLogger.h"
#include "Zelkor/Core/Utils/TimeUtil.h"

namespace Zelkor::Analysis::ICE {

using Core::Utils::TimeUtil::TimeMilliseconds;
using Engine::Task;

// Whole UTC days since 1970, rounded down: 36 hours after the epoch is day 1.
std::int64_t DateTimes::GetNowDays() {
    return std::chrono::floor<std::chrono::days>(Engine::Clock::UtcNow().time_since_epoch()).count();
}

namespace UserProfile {
namespace {

using Archive = Foundation::Archive::IJsonArchive<IncidentalProperty>;
using Reads = std::function<IncidentalProperty()>;

std::shared_ptr<Archive>& Preference() {
    // Allocated once and never deleted, so it stays valid for code that runs while statics are
    // being destroyed at exit.
    static auto& archive = *new std::shared_ptr<Archive>;
    return archive;
}

// T comes from the member pointer alone; type_identity_t keeps the fallback out of the deduction,
// so that -1 can serve a 64-bit field and a literal a std::string.
template <class T>
T GetField(T IncidentalProperty::* field, std::string_view methodName, std::type_identity_t<T> fallback) {
    if (const IncidentalProperty* profile = Current()) return profile->*field;
    Engine::Log::Warning(fmt::format(
        "ZEL_ANALYSIS: Method [{}] can only be called after the analysis library is initialized!", methodName));
    return fallback;
}

// A file that is no profile is deleted at once.
Task<std::optional<IncidentalProperty>> LoadOldFileAsync(Engine::Path path) {
    return Engine::Workers::Run([path] {
        std::optional<IncidentalProperty> profile;
        Engine::LogExceptions([&] { profile = IncidentalProperty::FromLegacyFile(Engine::Files().ReadAll(path)); });
        if (!profile) Engine::LogExceptions([&] { Engine::Files().Remove(path); });
        return profile;
    });
}

// The reads work on a copy, because the main thread may look at the profile meanwhile.
Reads ReadsFor(IncidentalProperty profile, bool needsVersionCode) {
    return [profile, needsVersionCode] {
        IncidentalProperty read = profile;
        // Asked for only when the version's name is missing too, so name and code are taken in the
        // same launch.
        if (needsVersionCode) read.firstInstallVersionCode = Utils::AndroidCallBridge::GetAndroidVersionCode();
        // The install time is kept once it is known, while the update time is read anew at each
        // launch.
        const bool needsInstallTime = read.firstInstallTime <= 0;
        const Utils::PackageTimes times = GetAppTimeInfo(needsInstallTime);
        if (needsInstallTime) read.firstInstallTime = times.firstInstall;
        read.lastUpdateTime = times.lastUpdate;
        return read;
    };
}

// Tries the reads on a worker. If they throw, the error is logged and the same reads run again
// after the await; a second failure goes to the caller.
Task<IncidentalProperty> RetrieveAsync(Reads reads) {
    const Task<IncidentalProperty> onWorker = Engine::Workers::Run([reads] {
        // Java can be called only from a thread that is attached to its VM, so this must live as
        // long as the reads.
        const Device::Java::AttachedThread attached;
        return reads();
    });
    try {
        co_return co_await onWorker;
    } catch (const std::exception& error) {
        Log::AnalysisLogger::Instance().Log(
            fmt::format("Error occurred while retrieving user profile async.error:{}.", error.what()),
            Core::Log::LogLevel::Error);
    }
    co_return reads();
}

// True when that changed the profile.
bool CountActiveDay(IncidentalProperty& profile) {
    const std::int64_t today = DateTimes::GetNowDays();
    // With lastActiveDays 19000 and activeDays 3, another launch on day 19000 changes nothing,
    // while one on day 19005 gives 4 and 19005. The days between are not counted.
    if (profile.lastActiveDays > 0) {
        if (profile.lastActiveDays == today) return false;
        // At the int limit the count stands still instead of overflowing, but the day is still
        // recorded.
        if (profile.activeDays < std::numeric_limits<int>::max()) ++profile.activeDays;
    } else if (Utils::PackageTimes{profile.firstInstallTime, profile.lastUpdateTime}.IsFreshInstall()) {
        profile.activeDays = 1;
    } else {
        // lastActiveDays stays 0 here, so the next launch comes past the same question again.
        MarkOldUser();
        return false;
    }
    profile.lastActiveDays = today;
    return true;
}

}  // namespace

Task<> Initialize() {
    const auto archive = Preference() =
        co_await Foundation::Archive::Archives::GetArchiveAsync<Archive>("analysis_user_profile");
    // Null on a first launch, and then Current gives null until SetValue below. Otherwise this is
    // the object that Current hands out, so changes show there even when nothing is saved.
    std::shared_ptr<IncidentalProperty> profile = archive->MemoryValue();

    const Engine::Path oldFile = Engine::Application::Info().dataFolder / OldVersionName;
    std::optional<IncidentalProperty> migrated;
    // The old file counts only while the archive has no value; it can never replace a newer
    // profile.
    if (!profile && Engine::Files().Exists(oldFile)) migrated = co_await LoadOldFileAsync(oldFile);
    if (!profile) profile = std::make_shared<IncidentalProperty>(migrated.value_or(IncidentalProperty{}));

    // A newer update time alone is not worth a write.
    const bool needsVersion = Engine::Strings::Trim(profile->firstInstallVersion).empty();
    // Worked out before the gaps are filled, because afterwards these tests would no longer see
    // them.
    bool dirty = migrated || needsVersion || profile->firstOpenTime <= 0 || profile->firstInstallTime <= 0;
    if (profile->firstOpenTime <= 0) profile->firstOpenTime = TimeMilliseconds();
    if (needsVersion) profile->firstInstallVersion = Engine::Application::Info().version;
    *profile = co_await RetrieveAsync(ReadsFor(*profile, needsVersion));

    // Needs the package times fetched just above to tell a fresh install from an update. Unlike
    // ||, the |= makes the call even when dirty is already true.
    dirty |= CountActiveDay(*profile);
    if (!dirty) co_return;
    archive->SetValue(profile);
    co_await archive->Save();

    // Only now that its values are safe.
    if (migrated && Engine::Files().Exists(archive->FilePath()))
        Engine::LogExceptions([&] { Engine::Files().Remove(oldFile); });
}

const IncidentalProperty* Current() {
    // The pointer is borrowed from the archive's value, so callers should ask again rather than
    // keep it.
    return Preference() ? Preference()->MemoryValue().get() : nullptr;
}

std::int64_t GetFirstOpenTime() {
    return GetField(&IncidentalProperty::firstOpenTime, "GetFirstOpenTime", -1);
}
std::int64_t GetFirstInstallTime() {
    return GetField(&IncidentalProperty::firstInstallTime, "GetFirstInstallTime", -1);
}
std::int64_t GetLastUpdateTime() {
    return GetField(&IncidentalProperty::lastUpdateTime, "GetLastUpdateTime", -1);
}
int GetFirstInstallVersionCode() {
    return GetField(&IncidentalProperty::firstInstallVersionCode, "GetFirstInstallVersionCode", -1);
}
std::string GetFirstInstallVersionName() {
    return GetField(&IncidentalProperty::firstInstallVersion, "GetFirstInstallVersionName", "");
}

bool IsNewInstallUser() {
    // The mark is final: once it is set, the platform is no longer asked. A player found to be old
    // is marked below, so the answer cannot turn back to new.
    if (Engine::Preferences::Default().Get(KeyOldUser, 0) == 1) return false;
    if (Utils::AndroidCallBridge::IsNewUser()) return true;
    MarkOldUser();
    return false;
}

void MarkOldUser() {
    Engine::Preferences& preferences = Engine::Preferences::Default();
    if (preferences.Get(KeyOldUser, 0) == 1) return;
    preferences.Set(KeyOldUser, 1);
    // A failed save is logged and does not disturb the caller.
    Engine::LogExceptions([&] { preferences.Save(); });
}

}  // namespace UserProfile

void IncidentalCoreEventClient::StartAnalysis(ICondition& analysis) {
    const IncidentalProperty* profile = UserProfile::Current();
    if (!profile) return;
    // Left out at 0, which is the count of a player who came by an update.
    if (profile->activeDays > 0) analysis.SetUserProperty("activedays", std::to_string(profile->activeDays));
    analysis.SetUserProperty("lib_first_open_timestamp", std::to_string(profile->firstOpenTime));
    HandleInstallDaysProperty(*profile, analysis);
}

void IncidentalCoreEventClient::HandleInstallDaysProperty(const IncidentalProperty& profile, ICondition& analysis) {
    // A clock set back would make the age negative, and floor would turn even one hour of that
    // into -1 days; the max holds it at 0. An age of 36 hours gives 1.
    const std::chrono::milliseconds age(std::max<std::int64_t>(TimeMilliseconds() - profile.firstOpenTime, 0));
    analysis.SetUserProperty("installDays", std::to_string(std::chrono::floor<std::chrono::days>(age).count()));
}

}  // namespace Zelkor::Analysis::ICE
