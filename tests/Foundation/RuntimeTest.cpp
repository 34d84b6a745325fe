#include "Device/Plugins.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/Foundation.h"
#include "Foundation/IO/Log.h"
#include "Foundation/Kit.Vibrate/Vibrator.h"
#include "Foundation/Runtime.Environment/VeltraRuntime.h"
#include "Foundation/Target33.Compat/Target33Compat.h"
#include "Helpers.h"
#include "StandIns/Commands.h"
#include "StandIns/Outbox.h"
#include "StandIns/StandIns.h"

using namespace Foundation::IO;
using namespace Runtime;
using namespace Testing;
using testing::ElementsAre;

namespace {

std::vector<std::string> OutboxLines(const std::string& name) {
    std::vector<std::string> lines;
    for (const auto& record : StandIns::Outbox::Read(name)) lines.push_back(record.dump());
    return lines;
}

TEST(Runtime, ThePackageIdentifierTellsADebugPackage) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},          {"a.inner", true}, {"a.test", true},  {"com.DefaultCompany.a", true},
        {"a.test.b", false}, {"a.Test", false}, {"latest", false}, {"com.defaultcompany.a", false}};
    for (const auto& [id, debug] : cases) {
        Engine::Application::Info().identifier = id;
        EXPECT_EQ(VeltraRuntime::Current(), debug ? Environment::Debug : Environment::Production) << id;
    }
}

TEST(Runtime, TheModeCommandSwitchesTheSandbox) {
    StandIns::Install();
    VeltraRuntime::Install();
    std::string change;
    VeltraRuntime::OnChangedEvent() +=
        [&](Environment from, Environment to) { change += Engine::EnumName(from) + ">" + Engine::EnumName(to); };
    const LogCapture log;

    const struct {
        const char *package, *command;
        bool handled;
        const char* change;
    } steps[] = {
        {"a", "  -mode \t s ", true, "Production>SandBox"},
        {"a", "-mode s", true, ""},
        {"a", "-mode d", true, ""},
        {"a", "-mode x", true, ""},
        {"a", "--mode\np", true, "SandBox>Production"},
        {"a", "-MODE  s", false, ""},
        {"a", "-mode s s", false, ""},
        {"a", " ", false, ""},
        {"a.test", "-mode s", true, "Debug>SandBox"},
        {"a.test", "-mode p", true, ""},
        {"a.test", "-mode d", true, "SandBox>Debug"},
    };
    for (const auto& step : steps) {
        Engine::Application::Info().identifier = step.package;
        EXPECT_EQ(StandIns::Commands::Run(step.command), step.handled ? "handled" : "not handled") << step.command;
        EXPECT_EQ(std::exchange(change, ""), step.change) << step.command;
    }
    EXPECT_FALSE(VeltraRuntime::ExecuteCommand(""));
    EXPECT_THAT(log.Lines(), ElementsAre("Unrecognized command [-MODE  s].", "Unrecognized command [-mode s s].",
                                         "Unrecognized command [ ].", "Command is empty."));
}

TEST(Runtime, TheLoggerInstallsTheConsoleCommandOnce) {
    static int installs = 0;
    Device::Plugins::Export("runtime", "SetHandles", +[](int (*)(const char*)) { ++installs; });
    struct Last : ICommandLineReceiver {
        int asked = 0;
        bool OnReceiveCmd(std::span<const std::string>) override { return ++asked < 0; }
    };
    const auto last = std::make_shared<Last>();
    int opened = 0;
    VirtualLogCat::AttachedConsole().open = [&] { return ++opened > 0; };
    Log::Builder(nullptr);
    VeltraRuntime::Install();
    VeltraRuntime::InjectCommandLineReceiver(nullptr);
    VeltraRuntime::InjectCommandLineReceiver(last);

    EXPECT_TRUE(VeltraRuntime::ExecuteCommand("-virtualLog 1"));
    EXPECT_TRUE(VeltraRuntime::ExecuteCommand("-virtualLog 0"));
    EXPECT_FALSE(VeltraRuntime::ExecuteCommand("-virtualLog"));
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(last->asked, 1);
}

TEST(Logger, WritesTaggedLinesToTheSystemLog) {
    StandIns::Install();
    EXPECT_EQ(ErrorOf([] { Log::Builder(nullptr).BuildLogger(); }),
              "Please configure at least one LogAdapter instance");
    const auto builder = Log::Builder([] {
        const Filter filter = [](Priority, std::string_view tag) { return tag != "muted"; };
        return LogAdapters{std::make_shared<LogCatAdapter2>("Base", "::", filter)};
    });
    const auto logger = builder.BuildLogger();
    logger->D("own", "{0} stays");
    logger->I("", "{1} {0}", 1, "of");
    logger->W("muted", "unseen");
    logger->W("Base", "w");
    logger->E("own", "e");
    EXPECT_THAT(OutboxLines("logcat"), ElementsAre(R"({"priority":3,"tag":"Base::own","message":"{0} stays"})",
                                                   R"({"priority":4,"tag":"Base","message":"of 1"})",
                                                   R"({"priority":5,"tag":"Base","message":"w"})",
                                                   R"({"priority":6,"tag":"Base::own","message":"e"})"));
}

TEST(Logger, AnAsynchronousPrinterKeepsItsOrderPastAFailure) {
    std::vector<std::string> tags;
    VirtualLogCat::AttachedConsole().pushLog = [&](const LogLine& line) {
        if (line.message == "throw") throw std::runtime_error("The console is broken.");
        tags.push_back(line.tag);
    };
    const LoggerPrinter printer(
        {std::make_shared<VirtualConsoleAdapter>("Own"), std::make_shared<VirtualConsoleAdapter>("")}, Priority::Info,
        true);
    Engine::Workers::Hold(true);
    printer.Printf({Priority::Debug, "quiet"});
    printer.Printf({Priority::Info, "a"});
    printer.Printf({Priority::Info, "b", "throw"});
    printer.Printf({Priority::Info, "Own"});
    EXPECT_THAT(tags, testing::IsEmpty());
    Engine::Workers::RunNext();
    EXPECT_THAT(tags, ElementsAre("Own-a", "a", "Own", "Own"));
}

TEST(AndroidBridges, ReachTheirJavaHelpers) {
    using namespace Foundation::Kit::Vibrate;
    StandIns::Install(R"({"vibrator": false})");
    Foundation::RegisterStartup();
    WriteAsset("scenes/Blank.json", R"({"children": {}})");
    Engine::SceneManager::Boot("Blank");

    EXPECT_FALSE(Vibrator::Haptic(Vibrator::HapticMode::Heavy));
    Vibrator::Android().VibrateOneShot(40, 255);
    Vibrator::Android().Cancel();
    EXPECT_THAT(OutboxLines("device"), ElementsAre(R"({"call":"startCompat"})", R"({"call":"haptic","mode":2})",
                                                   R"({"call":"vibrate","milliseconds":40,"amplitude":255})",
                                                   R"({"call":"cancelVibration"})"));
}

TEST(AndroidBridges, APermissionsAnswerArrivesOnTheMainThread) {
    using namespace Foundation::Target33::Compat;
    const RequestPermissionCallback callback;
    std::thread([&] { callback.Call("OnDenied", true); }).join();
    EXPECT_FALSE(callback.awaitable.IsCompleted());
    RunFrames();
    EXPECT_EQ(callback.awaitable.GetResult(), PermissionResult::DeniedWithNeverRemind);
}

}  // namespace
