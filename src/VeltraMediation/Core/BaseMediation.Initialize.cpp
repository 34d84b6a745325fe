// Starting the SDK. The core step and the consent step run side by side. The plug-in step follows consent, and waits
// for the core step's settings before it starts the networks.
#include "VeltraMediation/Core/BaseMediation.h"

#include <fmt/format.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Foundation/Async.Dispatcher/Operations.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/Configuration/MediationConfigManager.h"
#include "VeltraMediation/Core/Database/DatabaseHandler.h"
#include "VeltraMediation/Core/Debugger/MediationDebugger.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Storage/AdPrefs.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Extension/AdAnalytics/MediationAnalyticApi.h"
#include "VeltraMediation/Extension/Analytics/AnalysisModule.h"
#include "VeltraMediation/Extension/Command/CommandBridge.h"
#include "VeltraMediation/Extension/Ump/UmpController.h"
#include "VeltraMediation/Platforms/PlatformClient.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace VeltraMediation::Core {
namespace {

using namespace Engine;
namespace VeltraSyncContext = Async::Dispatcher::VeltraSyncContext;

// A network that has not confirmed its start by then has failed, so that it cannot hold up the others for good.
constexpr double ConfirmationSeconds = 30;

// Lets through only exceptions of type Unobserved and drops the rest. InitializeCore attaches it
// when test mode and debug mode are both on.
void LogUnobserved(ExceptionType type, const std::string& condition, const std::string& stackTrace) {
    if (type != ExceptionType::Unobserved) return;
    L::D(
        fmt::format("ExceptionHandler::type={}↓↓↓\n"
                    "**********condition**********\n{}\n**********condition**********\n\n"
                    "**********stackTrace**********\n{}\n**********stackTrace**********\n\n\n",
                    EnumName(type), condition, stackTrace));
}

// Both failures throw: a missing asset gives whenMissing with the name appended, an empty one
// gives whenEmpty as it stands. The strings are taken by value because the coroutine still needs
// them after its first suspension, when a caller's temporaries may be gone.
Task<std::string> LoadText(std::string name, std::string whenMissing, std::string whenEmpty) {
    co_await Catalog::WaitForTurn();
    const auto file = Resources::Load<TextAsset>(name);
    if (!file) throw std::runtime_error(whenMissing + name);
    if (file->text.empty()) throw std::runtime_error(whenEmpty);
    co_return file->text;
}

// Checks twice, since a filled app_id field can still yield an empty id once AppIdParser has read
// it. Either case throws, which ends the core step without settings.
std::string ReadAppId(const PlatformSettings& settings) {
    if (settings.appId.empty()) throw std::runtime_error("app_id in mediation config file is null or empty.");
    std::string appId = AppIdParser::GetAppId(settings.appId);
    if (appId.empty()) throw std::runtime_error("app_id in mediation config file for Android is null or whitespace");
    return appId;
}

// The one last fetched, or else the built-in one.
Task<ResponseData> LoadConfiguration(std::string appId) {
    // A cached configuration without controllers counts as no cache, so the built-in one is read
    // instead.
    auto cached = co_await MediationConfigManager::GetCachedConfig();
    if (cached && !cached->controller.empty()) co_return std::move(*cached);

    L::I("未发现Mediation缓存配置,读取缺省配置");
    const std::string text =
        co_await LoadText(BaseMediation::ControllerFileName, "Load default mediation config file failed for name ",
                          "Default mediation config file's content is null!");
    L::I("开始解析缺省Mediation配置");
    auto response = Response::Parse(text);
    if (!response || !response->data) throw std::runtime_error("Default mediation config file parse failed!");
    // The built-in file is accepted only if it carries the app id that the settings file gave. A
    // mismatch throws and so fails the start.
    if (response->data->app_id != appId)
        throw std::runtime_error("Default mediation config file's appId is not matched settings file!");
    // Whatever switch the built-in file holds is overwritten here, while a cached configuration
    // keeps its own.
    response->data->config_global.SetAdxSwitch(AdxSwitch::NONE);
    co_return std::move(*response->data);
}

// False when `start` throws.
bool TryStart(Platform platform, const std::function<void()>& start) {
    // Catching here confines a failure to one network, so that the loops in StartPlatforms go on
    // to the next.
    try {
        start();
        return true;
    } catch (const std::exception& error) {
        L::I(fmt::format("{}初始化失败:{}", EnumName(platform), error.what()));
        return false;
    }
}

}  // namespace

// The order matters. The called flag must be set before InitializeUmpModule, which otherwise
// returns at once. The core step's task must be stored before consent is asked, because the
// consent answer leads to InitializeAdsPlugins, which awaits that task.
void BaseMediation::InitializeAsync(InitializeCallback onCompleted) {
    VeltraSyncContext::CheckVeltraContext();
    if (std::exchange(_initializeCalled, true)) return;
    L::I("InitializeAsync -> 开始");
    _initializedCallback = std::move(onCompleted);
    Context();
    _platformSettings = InitializeCore();
    InitializeUmpModule(true);
}

// The handler around the whole body turns every exception, including those from awaited loads,
// into an empty result. InitializeAdsPlugins then starts no network, and the start ends as failed
// instead of hanging.
Task<std::optional<PlatformSettings>> BaseMediation::InitializeCore() try {
    L::I("InitializeAsync 初始化Core模块 -> 开始");
    if (_testMode && _debugMode) {
        ExceptionHandler::ExceptionEvent() += LogUnobserved;
        ExceptionHandler::Install();
    }
    // Read before StatisticalFirstOpenTime clears the stored flag, and before the first co_await,
    // because InitializeUmpModule passes the value on to GatherConsent right after this step has
    // been launched.
    _firstOpen = AdPrefs::IsFirstOpen();
    if (_firstOpen) StatisticalFirstOpenTime();
    DatabaseHandler::GetInstance().Init();
    MediationAnalyticApi::Proxy();

    const auto settings = PlatformSettings::FromJson(co_await LoadText(
        ConfigFileName, "Load config file failed for name ", "mediation config file's content is null!"));
    _appId = ReadAppId(settings);
    L::I("Mediation Appid : " + _appId);

    const ResponseData configuration = co_await LoadConfiguration(_appId);
    // The loaded configuration goes in first, because LoadMonitorConfig may then replace both the
    // controllers and the global settings. An exception from there fails the whole core step.
    _mediationApiImpl->SetSessionData(configuration.controller, configuration.config_global);
    co_await LoadMonitorConfig();
    PluginManagerHelper::SetApplovinPlacementIds(configuration.controller);
    // Not awaited, so a slow server does not delay the start. This run already has its
    // configuration installed, and the fetched one serves the next start.
    MediationApiImpl::RefreshMediationConfig();
    L::I("InitializeAsync 初始化Core模块 -> 结束");
    co_return settings;
} catch (...) {
    ReportUnobserved(std::current_exception());
    co_return std::nullopt;
}

// Clearing the flag makes the next start read as not the first. The same timestamp is stored and
// sent, so the event and the preferences agree.
void BaseMediation::StatisticalFirstOpenTime() {
    AdPrefs::SetNotFirstOpen();
    const std::int64_t now = GameTime::GetTimestamps();
    AdPrefs::SetFirstOpenTime(now);
    Extension::Analytics::AnalysisModule::SendEvent(
        "lib_ad_fot", {{"first_install_time", AppInfo().AppFirstInstallTime}, {"first_open_time", now}});
}

// With the monitor off, or in the test runner, the installed configuration stays. Otherwise a
// missing, empty or unparsable monitor file throws before SetSessionData is reached, so the
// earlier configuration is never half replaced.
Task<> BaseMediation::LoadMonitorConfig() {
    if (!OrbelleMediation::IsMonitorAdOn()) co_return;
    if (IsVeltraTestRunnerPackage()) co_return L::D("单元测试包，MonitorConfig 无需加载");

    const auto text = co_await MediationDebugger::GetPhoneMonitorConfigAsync();
    if (!text || text->empty()) {
        throw std::runtime_error(
            "Mediation Monitor config file is not exist or it's content is null or empty, Please check it!");
    }
    const auto response = Response::Parse(*text);
    if (!response || !response->data) throw std::runtime_error("Mediation Monitor config file parse failed!");
    _mediationApiImpl->SetSessionData(response->data->controller, response->data->config_global);
    L::D("MonitorConfig 加载完成");
}

// Does nothing before InitializeAsync, since there would be no settings task to await. The
// argument changes only the log's prefix, not the flow.
void BaseMediation::InitializeUmpModule(bool fromInitialize) {
    if (!_initializeCalled) return;
    const std::string prefix = fromInitialize ? "InitializeAsync " : "";
    L::I(prefix + "初始化UMP模块 -> 开始");
    UmpController::GatherConsent(_firstOpen, [this, prefix](const std::optional<Device::FormError>& error) {
        L::I(fmt::format(
            "{}初始化UMP模块 -> 结束(结果 => canRequestAd={}, consentStatus={}, errorCode={}, errorMsg={})", prefix,
            Strings::ToText(UmpController::CanRequestAds()), EnumName(UmpController::ConsentStatus()),
            error ? std::to_string(error->ErrorCode) : "", error ? error->Message : ""));
        // The decision rests on CanRequestAds and not on the error: a form that failed still leads
        // to a start if ads are allowed. When they are not, the state and the stored callback stay
        // as they were for a later call.
        if (UmpController::CanRequestAds()) InitializeAdsPlugins();
    });
}

// Consent may be answered more than once, so a start that is running or has succeeded is left
// alone, while InitializeFailed passes and is tried again. The state changes before the first
// co_await, so that a second call made during the wait is turned away.
Task<> BaseMediation::InitializeAdsPlugins() {
    VeltraSyncContext::CheckVeltraContext();
    if (_state == MediationState::Initializing || _state == MediationState::Initialized) co_return;
    _state = MediationState::Initializing;
    try {
        L::I("InitializeAsync 初始化AdsPlugins模块[PluginManager] -> 开始");
        co_await InitializePlugins();
        CommandBridge::Init();
        L::I("InitializeAsync 初始化AdsPlugins模块[PluginManager] -> 结束");
        // Here the consent flow joins the core step. A retry awaits the same task, so the settings
        // are read only once per run.
        if (const auto settings = co_await _platformSettings)
            _supportedPlatforms = co_await StartPlatforms(settings->SupportedRuntimePlatforms());
    } catch (...) {
        ReportUnobserved(std::current_exception());
    }
    // Reached after an exception too, so the state cannot stay at Initializing, which would block
    // every retry.
    CompleteInitialization();
}

// Turns the plug-in's callback into something to await. The answer's bool is ignored: either value
// lets the start go on.
Task<> BaseMediation::InitializePlugins() const {
    L::I("调用平台插件初始化");
    const Async::Dispatcher::CallbackOperation<> answered;
    PluginManagerHelper::Initialize(_testMode, _debugMode, [answered](bool) { answered.Callback(); });
    co_await answered;
    L::I("平台插件初始化完成");
}

// Networks fall into two groups. Those that need no confirmation count as started without an
// answer, while the others are added only when they report success. An empty list throws, which
// the caller turns into a failed start.
Task<BaseMediation::PlatformClients> BaseMediation::StartPlatforms(std::vector<PlatformInfo> platforms) {
    L::I("InitializeAsync 初始化AdsPlugins模块[AdsSdk] -> 开始");
    if (platforms.empty()) throw std::runtime_error("Can not found supported platforms in you mdp file.");

    // Shared with the networks' answers, which may outlast this flow.
    const auto started = std::make_shared<PlatformClients>();
    const auto add = [started](Platform platform) {
        return started->Set(platform, PlatformExtension::GetPlatformClient(platform));
    };

    std::vector<PlatformInfo> mustConfirm;
    for (const PlatformInfo& info : platforms) {
        // The query runs inside TryStart as well, so a throw from it skips this network alone.
        TryStart(info.platformId, [&] {
            if (PlatformExtension::IsRequiredInitSucceed(info.platformId)) return mustConfirm.push_back(info);
            add(info.platformId)->Initialize(info, nullptr);
        });
    }

    // Expects one Sync for each network in mustConfirm, whether it succeeds, refuses or throws.
    // With three networks of which one throws, that one is counted at once and the wait ends with
    // the second answer of the other two.
    const Async::Dispatcher::CountOperation answers(static_cast<int>(mustConfirm.size()));
    for (const PlatformInfo& info : mustConfirm) {
        const auto onAnswer = [add, answers, platform = info.platformId](bool succeed) {
            // Posting keeps changes to the shared map on the Veltra context, whatever thread the
            // network answers on. The copies it captures stay valid after this coroutine has
            // ended.
            VeltraSyncContext::Post([=] {
                // Added before Sync, so that the last answer is already in the map when the wait
                // ends. A refusal is counted too, and so does not use up the time limit.
                if (succeed) add(platform);
                answers.Sync();
            });
        };
        const auto start = [&] { PlatformExtension::GetPlatformClient(info.platformId)->Initialize(info, onAnswer); };
        if (!TryStart(info.platformId, start)) answers.Sync();
    }
    // One deadline covers all the networks and is taken after the last start call: if Now() is 12
    // then, the wait gives up once it reaches 42.
    const double deadline = Time::Now() + ConfirmationSeconds;
    if (!answers.IsCompleted()) co_await WaitUntil([=] { return answers.IsCompleted() || Time::Now() >= deadline; });

    L::I(fmt::format("所有平台初始化完成.初始化成功的平台数为：{}", started->size()));
    // Returns a copy, so an answer that arrives after the deadline changes the shared map but not
    // the facade's list of networks.
    co_return *started;
}

// The outcome depends only on whether a network is in the map. The state is set before the
// callback runs, so a load made from inside the callback is already admitted.
void BaseMediation::CompleteInitialization() {
    const bool succeed = !_supportedPlatforms.empty();
    _state = succeed ? MediationState::Initialized : MediationState::InitializeFailed;
    L::I(succeed ? "InitializeAsync 初始化AdsPlugins模块[AdsSdk] -> 结束(状态为初始化成功)"
                 : "InitializeAsync 初始化AdsPlugins模块[AdsSdk] -> 结束(状态为初始化失败，无成功平台)");
    L::I("InitializeAsync -> 结束");

    std::vector<Platform> platforms;
    for (const auto& [platform, client] : _supportedPlatforms) platforms.push_back(platform);
    // Emptied before the call, so the callback runs at most once. A retry after a failure changes
    // the state but finds no callback left to tell.
    if (const auto callback = std::exchange(_initializedCallback, nullptr)) callback(platforms);
}

}  // namespace VeltraMediation::Core
