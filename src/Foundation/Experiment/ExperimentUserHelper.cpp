/*
 * Judges whether the player is new by comparing the version recorded at the first run with the
 * running one. Install must have ended before IsNewUser is asked, because the flag it sets starts
 * out false.
 */
#include "Foundation/Experiment/ExperimentUserHelper.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Foundation/Archive/Archives.h"
#include "Zelkor/Analysis/ICE/UserProfile.h"

namespace Foundation::Experiment::ExperimentUserHelper {
namespace {

constexpr auto LegacyVersionKey = "lib_first_install_ver";

struct LibraryMeta {
    void Fields(auto& field) { field("installVersion", installVersion); }

    std::string installVersion;
};

bool newUserByLibRecord = false;

}  // namespace

Engine::Task<> Install() {
    const auto archive =
        co_await Archive::Archives::GetArchiveAsync<Archive::IJsonArchive<LibraryMeta>>("exp_install_meta");
    const std::string version = Engine::Application::Info().version;
    if (!archive->MemoryValue()) {
        auto& preferences = Engine::Preferences::Default();
        // A version left under the old key wins over the running one: with "1.0" there and 2.0
        // running, "1.0" is recorded and the player is not new.
        archive->SetValue(std::make_shared<LibraryMeta>(preferences.Get(LegacyVersionKey, version)));
        co_await archive->Save();
        // Only now, so that a kill in between cannot make an old player new.
        if (preferences.Contains(LegacyVersionKey)) preferences.Remove(LegacyVersionKey);
    }
    // Compared afresh on each Install, so an app update ends the player's newness.
    newUserByLibRecord = archive->MemoryValue()->installVersion == version;
}

bool IsNewUser() {
    return Zelkor::Analysis::ICE::UserProfile::IsNewInstallUser() && newUserByLibRecord;
}

}  // namespace Foundation::Experiment::ExperimentUserHelper
