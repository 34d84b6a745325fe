/*
 * Supplies the device facts, network state, address opener and permissions that a phone's system
 * would. InstallSystem gathers the facts from device.json, the locale variables and the kernel,
 * then provides the two services to the Device layer. It takes the network state from GetSettings,
 * so the shared settings must be filled before it runs. Opened addresses and permission requests
 * are written to the Outbox. Permission answers come later on a timer's thread, which is why the
 * granted set has a mutex.
 */
#include "StandIns/System.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "Device/Services.h"
#include "Device/System.h"
#include "StandIns/Later.h"
#include "StandIns/Outbox.h"
#include "StandIns/StandIns.h"

namespace StandIns {
namespace {

using Device::SystemLanguage;

// Follows the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
// variable counts as unset, so LC_ALL="" with LANG="de_DE.UTF-8" gives "de_DE.UTF-8". The view
// points into the environment itself, so use it before anything changes the variable.
std::string_view CurrentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

// "DE" of "de_DE.UTF-8".
std::string RegionOfLocale(std::string_view locale) {
    // In "pt_BR.UTF-8" the separator is at 2, so two characters from 3 give "BR". A locale without
    // one, such as "C" or "fr", has an empty region.
    const auto separator = locale.find('_');
    return separator == locale.npos ? "" : std::string(locale.substr(separator + 1, 2));
}

class RecordingUrlOpener : public Device::UrlOpener {
public:
    void Open(const std::string& url) override {
        // Recorded before the event is raised, so a handler that looks in the Outbox finds the
        // call already there.
        Outbox::Append("device", {{"call", "openUrl"}, {"url", url}});
        OnOpenUrl()(url);
    }
};

// The user answers after a moment, and refuses only what the script says.
class ScriptedPermissions : public Device::Permissions {
public:
    explicit ScriptedPermissions(std::map<std::string, bool> answers) : _answers(std::move(answers)) {}

    // True once a request has been granted and its delay has passed. A permission that the script
    // allows is still not granted until someone requests it.
    bool IsGranted(const std::string& permission) override {
        const std::lock_guard lock(_mutex);
        return _granted.contains(permission);
    }

    // The decision is made and recorded at once, but takes effect after AnswerSeconds. With
    // {"camera": false} in the script, a request for "camera" is refused and one for "location",
    // which is not listed, is granted. The answers never change, so asking again gives the same
    // result.
    void Request(const std::string& permission, std::function<void(bool)> answered) override {
        const bool grant = !_answers.contains(permission) || _answers.at(permission);
        Outbox::Append("device", {{"call", "requestPermission"}, {"permission", permission}, {"granted", grant}});
        // The delayed call holds a plain pointer to this object, which must therefore outlive the
        // wait.
        Later(AnswerSeconds, [this, permission, grant, answered = std::move(answered)] {
            // The inner scope releases the lock before the callback runs. The mutex is not
            // recursive, so a callback that calls IsGranted would otherwise deadlock. The
            // permission is stored first so that such a callback already sees it granted.
            if (grant) {
                const std::lock_guard lock(_mutex);
                _granted.insert(permission);
            }
            if (answered) answered(grant);
        });
    }

private:
    static constexpr double AnswerSeconds = 0.2;

    // Constant after construction, so Request reads it without the lock. The mutex guards _granted
    // alone.
    const std::map<std::string, bool> _answers;
    std::mutex _mutex;
    std::set<std::string> _granted;
};

}  // namespace

Engine::Event<const std::string&>& OnOpenUrl() {
    // Never destroyed, so the reference stays good for callers that run during exit.
    static auto& event = *new Engine::Event<const std::string&>;
    return event;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // Codes are compared whole and in lower case, except for the two names of the neutral locale.
    // Several codes may share a language, as "nb", "nn" and "no" do. Chinese is listed here as
    // simplified, and the traditional regions are picked out before the table is searched.
    static constexpr std::pair<std::string_view, SystemLanguage> codes[]{{"C", English},
                                                                         {"POSIX", English},
                                                                         {"af", Afrikaans},
                                                                         {"ar", Arabic},
                                                                         {"be", Belarusian},
                                                                         {"bg", Bulgarian},
                                                                         {"bs", SerboCroatian},
                                                                         {"ca", Catalan},
                                                                         {"cs", Czech},
                                                                         {"da", Danish},
                                                                         {"de", German},
                                                                         {"el", Greek},
                                                                         {"en", English},
                                                                         {"es", Spanish},
                                                                         {"et", Estonian},
                                                                         {"eu", Basque},
                                                                         {"fi", Finnish},
                                                                         {"fo", Faroese},
                                                                         {"fr", French},
                                                                         {"he", Hebrew},
                                                                         {"hi", Hindi},
                                                                         {"hr", SerboCroatian},
                                                                         {"hu", Hungarian},
                                                                         {"id", Indonesian},
                                                                         {"is", Icelandic},
                                                                         {"it", Italian},
                                                                         {"ja", Japanese},
                                                                         {"ko", Korean},
                                                                         {"lt", Lithuanian},
                                                                         {"lv", Latvian},
                                                                         {"nb", Norwegian},
                                                                         {"nl", Dutch},
                                                                         {"nn", Norwegian},
                                                                         {"no", Norwegian},
                                                                         {"pl", Polish},
                                                                         {"pt", Portuguese},
                                                                         {"ro", Romanian},
                                                                         {"ru", Russian},
                                                                         {"sk", Slovak},
                                                                         {"sl", Slovenian},
                                                                         {"sr", SerboCroatian},
                                                                         {"sv", Swedish},
                                                                         {"th", Thai},
                                                                         {"tr", Turkish},
                                                                         {"uk", Ukrainian},
                                                                         {"vi", Vietnamese},
                                                                         {"zh", ChineseSimplified}};

    // Must come before the table, which sees the language without its region and would call
    // "zh_TW.UTF-8" simplified. "zh_CN" and a bare "zh" pass through to it.
    for (const std::string_view traditional : {"zh_TW", "zh_HK", "zh_MO"}) {
        if (locale.starts_with(traditional)) return ChineseTraditional;
    }
    // Cuts off region, encoding and modifier, whichever comes first: "pt_BR.UTF-8" becomes "pt",
    // "C.UTF-8" becomes "C" and "ca@valencia" becomes "ca". Without any of them the whole text is
    // compared. A code that is not in the table ends as Unknown.
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [code, language] : codes) {
        if (code == wanted) return language;
    }
    return Unknown;
}

void InstallSystem(Engine::Field device) {
    // Zeroed first, so the names are empty strings if uname fails.
    utsname kernel{};
    uname(&kernel);
    // Language, region, model and identifier can be set in device.json, while the system name,
    // processor and memory come from the host. The plus signs turn the kernel's char arrays into
    // pointers for fmt. Memory is pages times page size, shifted down to megabytes: 4194304 pages
    // of 4096 bytes give 16384. The product is formed before the shift, so nothing is rounded away
    // early. The processor count may be 0, which the standard library returns when it cannot tell.
    Device::Info() = {
        .language = device.Get("language", LanguageOfLocale(CurrentLocale())),
        .region = device.Get("region", RegionOfLocale(CurrentLocale())),
        .operatingSystem = fmt::format("{} {}", +kernel.sysname, +kernel.release),
        .deviceModel = device.Get<std::string>("model", "Desktop"),
        .deviceName = "Stand-in phone",
        .deviceType = "Handheld",
        // Made up: nothing that identifies the real machine reaches the game.
        .uniqueIdentifier = device.Get<std::string>("deviceId", "5d1c0a7e9b3f4c28a6e0d47b81f2c935"),
        .processorType = kernel.machine,
        .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
    };
    using enum Device::Reachability;
    Device::SetInternetReachability(GetSettings().online ? LocalAreaNetwork : NotReachable);

    // Without a "permissions" key the map is empty, and every request is granted.
    Device::Provide<Device::UrlOpener>(std::make_shared<RecordingUrlOpener>());
    Device::Provide<Device::Permissions>(
        std::make_shared<ScriptedPermissions>(device.Get<std::map<std::string, bool>>("permissions", {})));
}

}  // namespace StandIns
