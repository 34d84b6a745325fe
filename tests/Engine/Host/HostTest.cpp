/*
 * Tests what lies between the operating system and the engine: the shape of the screen in its
 * window, SDL events, lines from a pipe and the lock on a folder. The window tests push real SDL
 * events and pump them at once, then run frames so that the input can be read. Window coordinates
 * go down from the top left, screen coordinates up from the bottom left.
 */
#include <SDL.h>
#include <unistd.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Foreground.h"
#include "Engine/Host/FolderLock.h"
#include "Engine/Host/LineReader.h"
#include "Engine/Host/WindowEvents.h"
#include "Engine/Scene/Input.h"
#include "Support/Support.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Display, ShowsAPortraitDeviceWhoseKindFollowsTheShape) {
    struct Case {
        // The corner is the top left of the area within the window. Narrow windows are cut to 3:7,
        // so 300 wide allows 700 of the 1000 in height and leaves 150 above. Wide ones are cut to
        // 3:4, so 1080 high gives 810 in width and (1920 - 810) / 2 = 555 at the side.
        WindowSize window, area, corner;
        bool tablet;
    };
    for (const Case& test : {
             Case{{540, 960}, {540, 960}, {0, 0}, false},
             Case{{2160, 3840}, {2160, 3840}, {0, 0}, false},
             Case{{360, 840}, {360, 840}, {0, 0}, false},
             Case{{300, 1000}, {300, 700}, {0, 150}, false},
             Case{{300, 400}, {300, 400}, {0, 0}, true},
             Case{{1920, 1080}, {810, 1080}, {555, 0}, true},
         }) {
        SCOPED_TRACE(testing::Message() << test.window.x << "x" << test.window.y);
        const Display display(test.window);
        const Screen::Metrics screen = display.Metrics();
        EXPECT_EQ(screen.Size(), Vec2(test.area));
        // Width in units of 1/160 inch, where 600 and more is the usual mark of an Android tablet.
        EXPECT_EQ(screen.width * 160 / screen.dpi >= 600, test.tablet);
        // The top left of the area is at full height on the screen, since y goes up there.
        EXPECT_EQ(display.ToScreen(test.corner), Vec2(0, test.area.y));
        EXPECT_EQ(display.ToWindow({test.area.x, 0}), Vec2(test.corner + test.area));
    }
}

class WindowEventsTest : public testing::Test {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        events.Pump();
    }
    void SendWindow(Uint8 kind) { Send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }
    void SendFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        Send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
    }

    // Must stay above the events, which are built from it.
    Window window{{.size = WindowSize(400, 400), .offscreen = true}};
    WindowEvents events{window};
};

TEST_F(WindowEventsTest, FingersAndTheMouseArePointersInScreenPoints) {
    // SDL gives fingers as fractions of the window. The screen is 300 wide and begins at 50, so
    // this one lands at 200 - 50 = 150 and 400 - 100 = 300.
    SendFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    SendFinger(SDL_FINGERDOWN, 9, 0.25f, 1);
    // Only the left button makes a pointer, so this event must leave no trace.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 0}});
    Testing::RunFrames();
    const auto at = [](float x, float y) { return testing::Field(&Input::Pointer::position, Vec2(x, y)); };
    // The mouse points at the middle of its pixel, hence the halves.
    EXPECT_THAT(Input::Pointers(), ElementsAre(at(150, 300), at(50, 0), at(0.5f, 399.5f)));

    SendFinger(SDL_FINGERUP, 9, 0.25f, 1);
    // The lifted finger is gone after the second frame. What remains is the other finger and the
    // mouse.
    Testing::RunFrames(2);
    EXPECT_EQ(Input::TouchCount(), 2);

    // Losing the focus cancels whatever is held down, even if it returns within the same frame.
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    SendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Testing::RunFrames();
    const auto cancelled = testing::Field(&Input::Pointer::cancelled, true);
    EXPECT_THAT(Input::Pointers(), ElementsAre(cancelled, cancelled));
}

TEST_F(WindowEventsTest, TheGameIsPausedOnceWhileAnyReasonLasts) {
    std::vector<std::string> seen;
    const Connection focus = Application::OnFocus().Connect([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
    const Connection pause = Application::OnPause().Connect([&](bool on) { seen.push_back(on ? "pause" : "resume"); });
    SendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_THAT(seen, ElementsAre()) << "a cold start is no resume";

    Connection ad = Foreground::Cover("reward");
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    ad.Disconnect();
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    // Three reasons overlapped here, and the game was told only once. With the ad gone and the
    // window restored, the missing focus still keeps it paused.
    EXPECT_THAT(seen, ElementsAre("blur", "pause"));

    SendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Coming back reverses the order: the game resumes before it gets the focus.
    EXPECT_THAT(seen, ElementsAre("blur", "pause", "resume", "focus"));
}

TEST(LineReader, GivesWholeLinesWithoutWaiting) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const auto send = [&](std::string_view text) { EXPECT_GT(write(ends[1], text.data(), text.size()), 0); };
    LineReader reader(ends[0]);
    EXPECT_EQ(reader.Next(), std::nullopt);
    send("-mode");
    // Half a line is kept back until its end arrives.
    EXPECT_EQ(reader.Next(), std::nullopt);
    // The carriage return is dropped and the empty line is kept.
    send(" s\r\n\nlast");
    // With the writing end closed, the last line counts as whole without a line break.
    close(ends[1]);
    for (const char* line : {"-mode s", "", "last"}) EXPECT_EQ(reader.Next(), line);
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(FolderLock, AdmitsOneAtATime) {
    const Path folder = Testing::DataFolder() / "new/folder";
    {
        const FolderLock first(folder);
        // The lock also holds against a second one in the same process.
        EXPECT_THROW(FolderLock{folder}, IoError);
    }
    // The end of the block has released the first lock.
    EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace
}  // namespace Engine
