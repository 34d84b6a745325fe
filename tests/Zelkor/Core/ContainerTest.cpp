/*
 * Covers the core services: the container that builds and starts modules, module status, log
 * masks, JSON storage, panels, the object pool and enum helpers. The container tests hand it their
 * own registry before the first look-up, because that look-up sets everything going. Fake modules
 * and extensions append to one shared trace, which makes the order of the start-up steps visible
 * as a string.
 */
#include "Engine/Core/Application.h"
#include "Support/FaultyFiles.h"
#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Core/Model/ObjectPool.h"
#include "Zelkor/Core/Storage/JsonStorage.h"
#include "Zelkor/Core/UI/BasePanel.h"
#include "Zelkor/Core/Utils/EnumExtension.h"
#include "Zelkor/Fixture.h"
#include "Zelkor/Notifications/INotifications.h"

namespace Zelkor::Core {
namespace {

using namespace Testing;
using Log::LogLevel;
using testing::ElementsAre;

std::string trace;

template <char Name>
struct Api {
    virtual ~Api() = default;
};

// 'a' is disabled and throws, 'b' has no settings, and 'c' is in order.
template <char Name>
struct FakeModule : ModuleBase, Api<Name> {
    // Writes '!' if Api<'a'> can already be found while modules are still being made; the expected
    // blank shows that publishing comes later.
    FakeModule() {
        setting.Enable = Name != 'a';
        trace += {'+', Name, Zel::Resolve<Api<'a'>>() ? '!' : ' '};
    }
    const Setting::ModuleSetting* ModuleSetting() const override { return Name == 'b' ? nullptr : &setting; }
    const Log::ILogger& Logger() const override { return logger; }
    void OnInit() override {
        // Here the blank means that 'c' was already published when 'a', the first to start, ran
        // its OnInit.
        trace += {Name, Zel::Resolve<Api<'c'>>() ? ' ' : '!'};
        if (Name == 'a') throw std::runtime_error("broken");
    }
    using ModuleBase::SetStatus;

    Setting::ModuleSetting setting;
    Log::AreaLogger logger{"FAKE", LogLevel::None};
};

template <bool Enabled>
struct FakeExtension : IExtension {
    FakeExtension() { setting.Enable = Enabled; }
    const Setting::ExtensionSetting* ExtensionSetting() const override { return &setting; }
    void Init() override { trace += Enabled ? "on " : "off "; }

    Setting::ExtensionSetting setting;
};

TEST(Container, TheFirstLookUpMakesThenPublishesThenStartsEverythingOnce) {
    TypeRegistry registry;
    registry.AddModule<FakeModule<'a'>, Api<'a'>>();
    registry.AddModule<FakeModule<'b'>, Api<'b'>>();
    registry.AddModule<FakeModule<'c'>, Api<'c'>>();
    registry.AddExtension<FakeExtension<false>>();
    registry.AddExtension<FakeExtension<true>>();
    registry.launchers.push_back([] { trace += "launch"; });
    Zel::ZelContainer().UseRegistry(registry);

    // This look-up does all the work; the Install after it must add nothing to the trace. The
    // constructors look things up too, and that must not begin a second round.
    EXPECT_TRUE(Zel::Resolve<Api<'a'>>());
    StartupUtil::Install();

    // Although 'a' throws, 'b' and 'c' still start, and 'a' can be found despite being disabled.
    // 'b' starts but is not published, and the disabled extension does not run at all.
    EXPECT_EQ(trace, "+a +b +c a b c on launch");
    EXPECT_FALSE(Zel::Resolve<Api<'b'>>());
    EXPECT_FALSE(Zel::Resolve<FakeExtension<false>>());
    EXPECT_TRUE(Zel::Resolve<FakeExtension<true>>());
    EXPECT_THROW(Zel::ZelContainer().RegisterInstance<Api<'a'>>(nullptr), std::invalid_argument);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

TEST(Container, AModuleWithoutSettingsIsNotPublishedButRuns) {
    const LogCapture log;
    TypeRegistry registry = StandardRegistry();
    for (auto& asset : registry.settings) {
        // A null asset leaves the notifications module without settings, as 'b' is above.
        if (ShortName(asset.type) == "NotificationsSetting") asset.load = [] { return nullptr; };
    }
    StandIns::Install("{}");
    Zel::ZelContainer().UseRegistry(registry);

    EXPECT_FALSE(Zel::Resolve<Notifications::INotifications>());
    EXPECT_FALSE(Zel::Resolve<Analysis::ICondition>());
    Engine::Application::OnFocus()(true);
    RunSeconds(1);

    EXPECT_TRUE(log.Contains("ZEL_CORE : 没有找到Zelkor.Notifications.INotifications"));
    EXPECT_EQ(Lines("firebase", "lib_app_launch").size(), 1u);
    EXPECT_THAT(Calls("notifications"), ElementsAre());
}

// Uninitialized leaves the task open and Initialized completes it; the later failure changes the
// status but not the result already given.
TEST(Module, ItsTaskKeepsTheFirstOutcome) {
    FakeModule<'c'> module;
    module.SetStatus(ModuleStatus::Uninitialized);
    EXPECT_FALSE(module.InitTask().IsCompleted());

    module.SetStatus(ModuleStatus::Initialized);
    module.SetStatus(ModuleStatus::InitializeFailed);

    EXPECT_EQ(module.CurrentStatus(), ModuleStatus::InitializeFailed);
    EXPECT_EQ(module.InitTask().Result(), InitResult::Success);
}

// Debug passes ANY but not the area, and Warn alone passes neither service. Info | Warn shares a
// bit with ANY's mask, so it comes out as a warning, while EVERY refuses it because its mask lacks
// Warn. With several bits set, the gravest decides the log type, so "y" is an error only.
TEST(Logging, ALinePassesEveryMaskOnItsWay) {
    using Needs = Log::ServiceLogger::Needs;
    const LogCapture log;
    const Log::AreaLogger area("AREA", LogLevel::Info | LogLevel::Warn | LogLevel::Error);
    const Log::ServiceLogger any("ANY", LogLevel::Info | LogLevel::Debug, area, Needs::AnyBit);
    const Log::ServiceLogger every("EVERY", LogLevel::Info, area, Needs::EveryBit);

    for (const LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Info | LogLevel::Warn}) {
        any.Log("x", level);
        every.Log("x", level);
    }
    area.Log("y", LogLevel::Warn | LogLevel::Error);

    EXPECT_THAT(log.Lines(Engine::LogType::Log),
                ElementsAre("[Info]AREA : ANY          : x", "[Info]AREA : EVERY        : x"));
    EXPECT_THAT(log.Lines(Engine::LogType::Warning), ElementsAre("AREA : ANY          : x"));
    EXPECT_THAT(log.Lines(Engine::LogType::Error), ElementsAre("AREA : y"));
}

struct Counter {
    void Fields(auto& field) { field("count", count); }
    int count = 0;
};

// Malformed text is set aside as Counter.bad and replaced by the default 7. A failed write leaves
// the old file whole. A failed read is treated differently: it throws, and Save refuses too until
// a Refresh and a good read, since the file may hold data that was not seen.
TEST(JsonStorage, ReplacesAMalformedFileAndSurvivesAFailedSave) {
    FaultyFiles files;
    Storage::JsonStorage<Counter> storage("Counter", [] { return Counter{7}; });
    files.WriteAll(DataFolder() / "Counter", "{bad");

    EXPECT_EQ(storage.Data()->count, 7);
    EXPECT_FALSE(storage.Exists());
    EXPECT_EQ(Engine::Log::ErrorCount(), 1);
    EXPECT_EQ(files.ReadAll(DataFolder() / "Counter.bad"), "{bad");
    storage.Save();

    storage.Data()->count = 123456;
    files.FailWhen([](auto operation, auto&) { return operation == FaultyFiles::Operation::Write; });
    storage.Save();
    EXPECT_EQ(files.ReadAll(DataFolder() / "Counter"), R"({"count":7})");

    // Drops the 123456 still held in memory, so that the next Data has to read the file.
    storage.Refresh();
    files.FailWhen([](auto operation, auto&) { return operation == FaultyFiles::Operation::Read; });
    EXPECT_THROW(storage.Data(), Engine::IoError);
    files.FailWhen(nullptr);
    EXPECT_THROW(storage.Save(), Engine::IoError) << "an unread file must not be overwritten";
    storage.Refresh();
    EXPECT_EQ(storage.Data()->count, 7);
}

TEST(BasePanel, AllowsOnlyTheMovesOfItsState) {
    auto& object = Engine::GameObject::Create("panel");
    const auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& panel = object.AddComponent<UI::BasePanel>();
    EXPECT_EQ(group.alpha, 0);

    std::string moves;
    // A second Enter fails, Resume needs a paused panel, and Exit is refused while paused, so the
    // panel must resume before it can leave.
    for (const auto move : {&UI::BasePanel::Enter, &UI::BasePanel::Enter, &UI::BasePanel::Resume, &UI::BasePanel::Pause,
                            &UI::BasePanel::Exit, &UI::BasePanel::Resume, &UI::BasePanel::Exit}) {
        // The move runs first, and only then is the group read to name the state it left.
        moves += !(panel.*move)() ? "no " : group.alpha == 0 ? "hidden " : group.blocksRaycasts ? "live " : "paused ";
    }
    EXPECT_EQ(moves, "live no no paused no live hidden ");
}

struct Bullet : Model::IRecyclable {
    void Recovery() override { ++recoveries; }
    int recoveries = 0;
};

TEST(Utilities, ThePoolKeepsToItsCapacityAndEnumsListTheirValues) {
    Model::ObjectPool<Bullet> pool([] { return std::make_shared<Bullet>(); }, 2);
    EXPECT_FALSE(pool.GetObject(false));
    const auto first = pool.GetObject(true);
    // The test lets go of this object at once, yet it still counts towards the capacity of 2, so
    // the next request gets nothing.
    EXPECT_TRUE(pool.GetObject(true));
    EXPECT_FALSE(pool.GetObject(true));
    pool.FreeAllObject();
    EXPECT_EQ(pool.GetObject(false), first);
    EXPECT_EQ(first->recoveries, 1);

    // The argument only selects the enum type; the list begins with All, not Info.
    EXPECT_EQ(Utils::EnumExtension::GetValues(LogLevel::Info).front(), LogLevel::All);
    // Info has no description: true falls back to its name, and false throws.
    EXPECT_EQ(Utils::EnumExtension::GetDescription(LogLevel::Info, true), "Info");
    EXPECT_THROW(Utils::EnumExtension::GetDescription(LogLevel::Info, false), std::logic_error);
}

}  // namespace
}  // namespace Zelkor::Core
