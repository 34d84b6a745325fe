// quillmere-diorama: bakes what has changed, and draws a diorama's states into one picture.
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "bake/Baker.h"
#include "diorama/Stage.h"

namespace {

using namespace Engine;
using Graphics::Screenshot;

// Of a 9:16 screen, the part between the diorama's name and the play button.
constexpr WindowSize ScreenSize{756, 1344};
// Mark counts y from the bottom here, as WorldToScreen does: the viewport covers screen rows 300
// to 1100, and row 0 of a panel is the top one.
constexpr Graphics::Viewport Shown{0, 300, 756, 800};
constexpr Color BubbleColor = Color::Hex(0xFF00C8);

struct Options {
    std::string name, output = "diorama.png", state;
    float time = 1.7f;
    bool marks = false;
    std::vector<float> closeUp;
};

// Points outside the picture are dropped, so Mark may draw a wedge that is partly or wholly out of
// view.
void Paint(Screenshot& picture, int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    // Turning a float into a byte cuts off the fraction, so it is rounded first: 0.999 gives 254.7
    // and then 255, not 254.
    const glm::u8vec4 bytes(glm::round(color.ToVec4() * 255.f));
    std::copy_n(&bytes[0], 4, &picture.pixels[4 * (y * picture.width + x)]);
}

void PasteHalved(Screenshot& sheet, const Screenshot& panel, int left, int top) {
    // Stopping one short keeps the second row and column of a block inside the panel. An odd last
    // row is left out: 5 rows give 2.
    for (int y = 0; y + 1 < panel.height; y += 2) {
        for (int x = 0; x + 1 < panel.width; x += 2) {
            // Two lerps across and one down weigh the four pixels of a block equally, a quarter
            // each.
            const auto pair = [&](int row) { return Lerp(panel.At(x, row), panel.At(x + 1, row), 0.5f); };
            Paint(sheet, left + x / 2, top + y / 2, Lerp(pair(y), pair(y + 1), 0.5f));
        }
    }
}

// A wedge whose tip is at a point of the world.
void Mark(Screenshot& panel, const Camera& camera, Vec3 point, int size, Color color) {
    const glm::ivec2 tip(camera.WorldToScreen(point));
    for (int up = 0; up < size; ++up) {
        // Division cuts towards zero, so both sides match: row 0 is one pixel wide, row 4 runs
        // from -2 to 2.
        for (int side = -up / 2; side <= up / 2; ++side) {
            // Screen rows count upwards and picture rows downwards: a tip at y 700 lands in row
            // 300 + 800 - 700 = 400, and `up` widens the wedge above it.
            Paint(panel, tip.x + side, Shown.y + Shown.height - tip.y - up, color);
        }
    }
}

Screenshot Shoot(const Diorama::Stage& stage) {
    stage.Draw();
    return Graphics::ReadPixels(Shown);
}

Screenshot Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(4 * width * height, 255)};
}

// Empty and half built on the left, with the tip of the next bubble; complete on the right.
Screenshot DrawStates(Diorama::Stage& stage, const Options& options) {
    // 1134 by 800: two halved panels of 378 by 400 stacked on the left, a full one of 756 by 800
    // on the right.
    Screenshot sheet = Blank(Shown.width * 3 / 2, Shown.height);
    for (const bool half : {false, true}) {
        // Rounds down, so 7 items are half built at 3.
        const int built = half ? stage.ItemCount() / 2 : 0;
        stage.Build(built);
        // Must follow Build, which rebinds the items' animators and clears their effects; each
        // state then shows the same time of movement.
        stage.Run(options.time);
        Screenshot panel = Shoot(stage);
        // Without items there is no next bubble, and BubbleOf would index past the records.
        if (built < stage.ItemCount()) Mark(panel, stage.GetCamera(), stage.BubbleOf(built + 1), 36, BubbleColor);
        PasteHalved(sheet, panel, 0, half ? Shown.height / 2 : 0);
    }

    stage.Build(stage.ItemCount());
    stage.Run(options.time);
    Screenshot panel = Shoot(stage);
    if (options.marks) {
        // Item 0 is the terrain, which has no place in ItemCount, so the marks start at 1.
        for (int item = 1; item <= stage.ItemCount(); ++item) {
            Mark(panel, stage.GetCamera(), stage.BubbleOf(item), 16, BubbleColor);
        }
        for (const Vec3 point : stage.WalkPoints()) Mark(panel, stage.GetCamera(), point, 5, Color::Hex(0x101060));
    }
    for (int y = 0; y < panel.height; ++y) {
        for (int x = 0; x < panel.width; ++x) Paint(sheet, Shown.width / 2 + x, y, panel.At(x, y));
    }
    return sheet;
}

// Six moments of one place, after every animator that has the state has entered it.
Screenshot DrawCloseUps(Diorama::Stage& stage, const Options& options) {
    Transform& eye = stage.GetCamera().GetTransform();
    const Vec3 place(options.closeUp[0], options.closeUp[1], options.closeUp[2]);
    // The camera has no parent, so its local position is also its world position and the
    // difference points at the place.
    eye.localRotation = LookRotation(place - eye.localPosition);
    // Down from the stage's 30, which enlarges the place about 3.4 times without moving the
    // camera.
    stage.GetCamera().fieldOfView = 9;
    for (const auto& root : GameObject::Roots()) {
        for (Animator* animator : root->GetComponentsInChildren<Animator>()) {
            if (animator->HasState(options.state)) animator->Play(options.state);
        }
    }
    Screenshot sheet = Blank(Shown.width * 3 / 2, Shown.height);
    for (int moment = 0; moment < 6; ++moment) {
        // The steps add up: with 1.7 s each is 17 frames, so the pictures show frames 17, 34 and
        // on to 102, not the very start.
        stage.Run(options.time / 6);
        // Three across and two down: moment 4 goes to column 1, row 1, at 378, 400.
        PasteHalved(sheet, Shoot(stage), moment % 3 * Shown.width / 2, moment / 3 * Shown.height / 2);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws a diorama empty, half built and complete.");
    app.add_option("name", options.name, "Such as ComfyCamping")->required();
    app.add_option("output", options.output, "The PNG to write");
    app.add_option("--time", options.time, "Seconds that things have been moving");
    app.add_flag("--marks", options.marks, "Mark the tips of all bubbles, and the walk");
    // Exactly three numbers or none: DrawCloseUps indexes all three unchecked, and an empty list
    // selects DrawStates.
    app.add_option("--close", options.closeUp, "Draw six close-ups of X,Y,Z over that time")
        ->delimiter(',')
        ->expected(3);
    app.add_option("--state", options.state, "The clip to play in the close-ups");
    // Returns from main by itself on a bad command line or after --help.
    CLI11_PARSE(app, argc, argv);

    // Comes before the stage, whose constructor already loads a baked document. One failed asset
    // ends the run, so no picture is drawn from stale ones.
    const auto errors = Bake::BakeAll(SOURCE_ASSETS, BAKED_ASSETS, Bake::AllBakers());
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    if (!errors.empty()) return EXIT_FAILURE;

    Diorama::Stage stage(ScreenSize);
    stage.Load(options.name);
    // Taken while the diorama is still complete, as Load leaves it, and before close-ups turn the
    // camera, so the printed figures don't depend on the options.
    const Graphics::Statistics drawn = stage.Draw();
    (options.closeUp.empty() ? DrawStates(stage, options) : DrawCloseUps(stage, options)).SavePng(options.output);
    fmt::print("{}: {} items, {} triangles, {} draw calls\n", options.output, stage.ItemCount(), drawn.triangles,
               drawn.drawCalls);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
