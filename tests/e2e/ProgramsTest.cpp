// The built programs, as a shell sees them.
#include <fmt/format.h>
#include <sys/wait.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Strings.h"
#include "Engine/Host/FolderLock.h"
#include "Support/Support.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

// The exit code is that of the whole script, and the two texts are all that it wrote to each
// stream.
struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

// Runs a shell script in the test's scratch folder, with the programs on the path. The data folder is "data" there, and
// what Testing::WriteAsset wrote is in "assets".
Outcome Shell(const std::string& script) {
    const Path scratch = Testing::DataFolder().parent_path();
    // The programs are found from the test's own executable, not from the working folder, which
    // changes below.
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin";
    setenv("PATH", fmt::format("{}:{}", programs.string(), std::getenv("PATH")).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::current_path(scratch);
    // The parentheses make the redirections hold for the whole script, background jobs included. A
    // script may still redirect a single program itself, as the garbage test does.
    const int status = std::system(fmt::format("({}) </dev/null >output 2>errors", script).c_str());
    return {WEXITSTATUS(status), Files().ReadAll("output"), Files().ReadAll("errors")};
}

// The complaint must be the last line, and no other line may repeat it. Exit codes 1 and 2 both
// count as a refusal, while a death by signal, which a shell reports as 128 and more, does not.
void ExpectComplaint(const std::string& script, const std::string& part) {
    SCOPED_TRACE(script);
    const Outcome outcome = Shell(script);
    EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2));
    const auto lines = Strings::Split(Strings::Trim(outcome.errors), '\n');
    EXPECT_THAT(lines.back(), HasSubstr(part));
    EXPECT_THAT(lines, testing::Contains(HasSubstr(part)).Times(1));
}

TEST(Programs, ABadStartIsOneMessageAndAFailure) {
    ExpectComplaint("quillmere --fullscreen", "--fullscreen");
    ExpectComplaint("quillmere --size 540", "WIDTHxHEIGHT");
    ExpectComplaint("quillmere-drive --size 0x960", "WIDTHxHEIGHT");
    // Nothing can be created below /dev/null, as it is no folder.
    ExpectComplaint("quillmere --data-dir /dev/null/data", "/dev/null/data");
    // The script's own SDL_VIDEODRIVER overrides the offscreen one that Shell sets, and the empty
    // DISPLAY leaves x11 nothing to connect to.
    ExpectComplaint("SDL_VIDEODRIVER=x11 DISPLAY= quillmere --data-dir data", "no display");
    {
        // The test itself plays the other copy. The lock must be gone before the next complaint,
        // which is about the same folder.
        const FolderLock lock(Testing::DataFolder());
        ExpectComplaint("quillmere --data-dir data", "another copy");
    }
    Files().WriteAll(Testing::DataFolder() / "device.json", R"({"online": "yes"})");
    ExpectComplaint("quillmere --data-dir data", "device.json");
}

TEST(Programs, ABadAssetIsOneMessageAndAFailure) {
    // One scene is cut off in the middle, one is sound JSON with an unknown component, and the
    // third is the real scene, which fails only by its font.
    Testing::WriteAsset("scenes/Broken.json", R"({"children": )");
    Testing::WriteAsset("scenes/Unknown.json", R"({"children": {"a": {"Teapot": {}}}})");
    Testing::WriteAsset("scenes/Controls.json", Assets::ReadFile("scenes/Controls.json"));
    Testing::WriteAsset("fonts/Common.json", R"({"faces": [{"name": "NoSuchFace"}]})");
    const std::string drive =
        "printf 'click name\\ntype a\\nwait 1\\nstate\\n' | quillmere-drive --data-dir data --assets assets --scene ";
    ExpectComplaint(drive + "Broken", "scenes/Broken.json");
    ExpectComplaint(drive + "Unknown", "Teapot");
    ExpectComplaint(drive + "Controls", "NoSuchFace");
}

TEST(Programs, TheHarnessAnswersEachLineUntilQuit) {
    Testing::WriteAsset("scenes/Empty.json", R"({"children": {}})");
    // Five lines get four answers, since nothing after quit is read. The unknown command is
    // answered with an error, yet the state still counts 0 errors. Without --data-dir the data
    // goes under XDG_DATA_HOME, where the lock shows up.
    const Outcome outcome = Shell(
        "printf 'wait 1\\nnonsense\\nstate\\nquit\\nstate\\n' | "
        "XDG_DATA_HOME=$PWD/home quillmere-drive --assets assets --scene Empty");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, R"({"ok":true}
{"error":"nonsense: there is no such command"}
{"scene":"Empty","panels":[],"ad":null,"errors":0,"buttons":[],"texts":[],"level":null}
{"ok":true}
)");
    EXPECT_TRUE(Files().Exists("home/quillmere/lock"));
}

TEST(Programs, TheGameAnswersCommandsAfterGarbage) {
    using namespace std::string_literals;
    // The s suffix keeps the text whole: as a plain C string it would end at the NUL, its second
    // byte. The only command to be handled is the last line.
    Files().WriteAll(Testing::DataFolder() / "../garbage", "\n\0\xff\xfe{}%n\n-virtualLog \xc3\nvm://\xed\xa0\x80\n"s +
                                                               std::string(10'000, '(') + "\n-mode s");
    // With -x grep matches whole lines, so "not handled" does not end the wait. kill -0 ends it if
    // the game has died, and the final wait passes on the game's exit code.
    const Outcome outcome = Shell(
        "quillmere --data-dir data --size 90x160 <garbage >answers & "
        "until grep -qx handled answers || ! kill -0 $!; do sleep 0.01; done; kill $!; wait $!");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_THAT(Files().ReadAll("answers"), testing::EndsWith("not handled\nhandled\n"));
}

TEST(Programs, TheGameEndsInOrderOnASignal) {
    // Each signal has a data folder of its own, named after it, so the lock file of the first run
    // cannot end the second wait too early. A shell without job control starts background jobs
    // with SIGINT ignored, so INT works only through the handler that the game installs. An
    // unhandled TERM would give 143, not 0.
    for (const char* signal : {"TERM", "INT"}) {
        // The lock is taken after the handlers are in place.
        const Outcome outcome =
            Shell(fmt::format("quillmere --data-dir {0} --size 90x160 & "
                              "until [ -e {0}/lock ] || ! kill -0 $!; do sleep 0.01; done; kill -{0} $!; wait $!",
                              signal));
        EXPECT_EQ(outcome.exitCode, 0) << signal << outcome.errors;
    }
}

}  // namespace
