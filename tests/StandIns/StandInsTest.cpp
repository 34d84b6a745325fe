/*
 * Tests the simulated device: the script that sets its facts and answers, the delayed replies, the
 * outbox files that record calls, and the command channels. Install reads the script, from
 * device.json or from a string, and the services then answer by it. Replies and outbox writes are
 * done by workers, so tests settle those before looking at results.
 */
#include "Device/Services.h"
#include "Device/System.h"
#include "Engine/Core/Workers.h"
#include "StandIns/Commands.h"
#include "StandIns/Later.h"
#include "StandIns/Outbox.h"
#include "StandIns/StandIns.h"
#include "StandIns/System.h"
#include "Support/Support.h"

namespace StandIns {
namespace {

using Engine::Files;
using Engine::Json;
using testing::ElementsAre;

TEST(DeviceScript, SetsTheFactsAndTheAnswers) {
    // Has to be written before Install, which reads it.
    Files().WriteAll(
        Testing::DataFolder() / "device.json",
        R"({"language": "Thai", "online": false, "remoteConfig": {"a": "1"}, "permissions": {"camera": false}})");
    Install();
    EXPECT_EQ(Device::Info().language, Device::SystemLanguage::Thai);
    EXPECT_EQ(Device::InternetReachability(), Device::Reachability::NotReachable);
    EXPECT_EQ(GetSettings().remoteConfig.at("a"), "1");

    auto& permissions = Device::Get<Device::Permissions>();
    permissions.Request("camera", nullptr);
    permissions.Request("notify", nullptr);
    // An answer takes time, so nothing is granted right after the request. A permission that the
    // script does not mention is granted later, while camera stays refused.
    EXPECT_FALSE(permissions.IsGranted("notify"));
    Testing::RunSeconds(1);
    EXPECT_TRUE(permissions.IsGranted("notify"));
    EXPECT_FALSE(permissions.IsGranted("camera"));
}

TEST(DeviceScript, AMistakeIsNamed) {
    // Each script is paired with a word the message must contain. Malformed JSON or a top level
    // that is not an object names the file; a wrong key or value names that key or the expected
    // form. An unknown key such as onlin is an error, so a typing mistake cannot pass unnoticed.
    const std::pair<const char*, const char*> cases[]{
        {R"({"online": )", "device.json"},
        {R"([])", "device.json"},
        {R"({"language": "Klingon"})", "language"},
        {R"({"onlin": true})", "onlin"},
        {R"({"remoteConfig": {"rate": 3}})", "rate"},
        {R"({"mediationHost": "https://example.org/"})", "host:port"},
        {R"({"caFile": "missing.pem"})", "caFile"},
        {R"({"$ref": "../other"})", "only to this file"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Install(test.first); },
                    testing::ThrowsMessage<Engine::AssetError>(testing::HasSubstr(test.second)));
    }
}

TEST(DeviceScript, TheLanguageDefaultsToTheLocales) {
    using enum Device::SystemLanguage;
    // Encoding and modifier after the dot or @ are ignored. Chinese depends on the region, and a
    // language without a match gives Unknown, not English.
    const std::pair<const char*, Device::SystemLanguage> cases[]{
        {"C.UTF-8", English},         {"pt_BR.UTF-8", Portuguese},         {"de@euro", German},
        {"zh_CN", ChineseSimplified}, {"zh_TW.UTF-8", ChineseTraditional}, {"ms_MY", Unknown},
        {"fil_PH", Unknown}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Later, AnswersComeInOrderOnAnotherThreadWhenTheyAreDue) {
    std::vector<int> answers;
    const auto answer = [&](int number) {
        // The number is copied because the parameter is gone by the time the answer runs; the list
        // outlives the calls and is captured by reference.
        return [&, number] {
            EXPECT_FALSE(Engine::SyncContext::IsMainThread());
            answers.push_back(number);
        };
    };
    const auto after = [&](int frames) {
        Testing::RunFrames(frames);
        // Waits for the workers, so the list can be read here without a lock.
        Engine::Workers::Settle();
        return answers;
    };
    Later(1, answer(4));
    Later(0.5, answer(2));
    // Sits between two answers due at the same moment: the exception must not stop answer 3, and
    // equal times keep the order of the calls.
    Later(0.5, [] { throw std::runtime_error("This ends only one answer."); });
    Later(0.5, answer(3));
    Later(0, answer(1));

    EXPECT_THAT(after(0), ElementsAre(1));
    // 59 frames are just short of a second, so the answer due at 1 arrives with the 60th.
    EXPECT_THAT(after(59), ElementsAre(1, 2, 3));
    EXPECT_THAT(after(1), ElementsAre(1, 2, 3, 4));
}

TEST(Outbox, AppendsInOrderAfterALineThatWasCutShort) {
    const auto file = Testing::DataFolder() / "outbox/ads.jsonl";
    Files().CreateFolders(file.parent_path());
    // The last line has no line break, as after an interrupted write. The next record must start
    // on a new line, or it would be lost together with the fragment.
    Files().WriteAll(file, "{\"call\":\"old\"}\n{\"ca");
    Outbox::AppendEvent("ads", "shown", {{"unit", "a\nb"}});
    Outbox::AppendEvent("ads", "closed", {});
    Engine::Workers::Settle();

    EXPECT_EQ(Files().ReadAll(file), R"({"call":"old"}
{"ca
{"call":"event","name":"shown","params":{"unit":"a\nb"}}
{"call":"event","name":"closed","params":{}}
)");
    // The file has four lines, but the broken one is skipped when reading.
    EXPECT_EQ(Outbox::Read("ads").size(), 3);
}

TEST(Outbox, RotatesBetweenLinesAndKeepsOneOlderFile) {
    // Two records take about four fifths of the limit and a third would exceed it, so the file
    // rotates after each pair. Records 0 and 1 go to the older file first and are lost when 2 and
    // 3 replace them.
    const std::string filler(Outbox::RotationBytes * 2 / 5, 'x');
    for (int number = 0; number < 5; ++number) Outbox::Append("ads", {{"number", number}, {"filler", filler}});

    const auto numbers = [](const std::string& name) {
        std::vector<int> found;
        for (const Json& record : Outbox::Read(name)) found.push_back(record["number"]);
        return found;
    };
    EXPECT_THAT(numbers("ads"), ElementsAre(4));
    EXPECT_THAT(numbers("ads.1"), ElementsAre(2, 3));
}

TEST(Commands, GoToTheirChannelAndCannotEndTheProgram) {
    Commands::Listen(Commands::Channel::Runtime, [](const std::string& line) { return "runtime " + line; });
    EXPECT_EQ(Commands::Run("-mode s"), "runtime -mode s");
    // No listener is set for this command's channel yet, so there is no answer, and the Runtime
    // listener does not receive it.
    EXPECT_EQ(Commands::Run("vm://cmd/show_log"), std::nullopt);

    const Testing::LogCapture log;
    // An exception in a listener is caught and logged, and the caller gets no answer.
    Commands::Listen(Commands::Channel::Mediation,
                     [](const std::string&) -> std::string { throw std::runtime_error("bad type"); });
    EXPECT_EQ(Commands::Run("vm://cmd/show_log"), std::nullopt);
    EXPECT_TRUE(log.Contains("bad type"));
}

}  // namespace
}  // namespace StandIns
