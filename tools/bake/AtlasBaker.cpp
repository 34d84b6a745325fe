/*
 * Turns one atlas description and a folder of SVG drawings into atlas pages. All reading goes
 * through the job on one thread, which records the drawings as inputs; after that, worker threads
 * fill in the pictures. The results reach the atlas writer in the map's name order, so the atlas
 * does not depend on which thread ended first.
 */
#include "bake/AtlasBaker.h"

#include <atomic>
#include <future>
#include <map>
#include <thread>

#include "Engine/Assets/Field.h"
#include "Engine/Core/Strings.h"
#include "bake/AtlasWriter.h"
#include "bake/Svg.h"

namespace Bake {
namespace {

using Engine::Field;

struct Drawing {
    std::string file;
    std::string svg;
    SpriteSettings settings;
    Picture picture;
};

// Runs on the root first, then on a copy of those settings for each sprite, so that a sprite
// starts from the atlas's defaults.
void ReadSettings(const Field& fields, SpriteSettings& settings) {
    fields("pivot", settings.pivot);
    fields("border", settings.border);
    for (const auto& [key, value] : {std::pair{"pixelsPerUnit", &settings.pixelsPerUnit}, {"scale", &settings.scale}}) {
        // The atlas writer divides by the scale, so zero must not get through.
        if (fields(key, *value) && *value <= 0) fields.At(key).Fail("must be above 0");
    }
}

Drawing ReadDrawing(Job& job, const std::string& name, const Field& fields, SpriteSettings settings) {
    ReadSettings(fields, settings);
    Drawing drawing{.file = job.Stem() + "/" + fields.Get("source", name) + ".svg", .settings = settings};
    fields.Blame([&] { drawing.svg = job.Read(drawing.file); });
    if (const auto replacements = fields.Find("replace")) {
        for (const auto& [from, to] : replacements->Members()) {
            // An empty text would be found anywhere, so it needs its own test. Replacements run
            // one after another on the same text: "red" to "blue", then "blue" to "green", turns
            // red into green.
            if (from.empty() || drawing.svg.find(from) == std::string::npos) to.Fail("not found in " + drawing.file);
            drawing.svg = Engine::Strings::Replace(drawing.svg, from, to.As<std::string>());
        }
    }
    return drawing;
}

std::map<std::string, Drawing> ReadDrawings(Job& job) {
    std::map<std::string, Drawing> drawings;
    Field::ReadDocument(job.ReadDocument(job.Source()), [&](Field root) {
        SpriteSettings defaults;
        ReadSettings(root, defaults);
        if (const auto sprites = root.Find("sprites")) {
            for (const auto& [name, fields] : sprites->Members())
                drawings[name] = ReadDrawing(job, name, fields, defaults);
        }
        // Drawings without an entry become sprites with the default settings. An entry of the same
        // name wins, because try_emplace leaves it alone.
        for (const std::filesystem::path listed : job.List(job.Stem(), ".svg")) {
            const std::string file = job.Stem() + "/" + listed.filename().string();
            drawings.try_emplace(listed.stem().string(), Drawing{file, job.Read(file), defaults});
        }
    });
    return drawings;
}

// Each drawing takes a process, and a large atlas would be the slowest job by far if they took turns.
void Rasterise(std::map<std::string, Drawing>& drawings) {
    // Hands each index to one worker. The map keeps its shape meanwhile, so threads may walk it
    // together, and each writes to its own drawing.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < drawings.size();) {
            Drawing& drawing = std::next(drawings.begin(), index)->second;
            try {
                drawing.picture = RasteriseSvg(drawing.svg, drawing.settings.scale);
            } catch (const std::exception& error) {
                throw Engine::AssetError(drawing.file, "", error.what());
            }
        }
    };
    // Half the hardware threads, but at least one, as the count may be reported as 0.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency() / 2));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Rethrows a worker's error. The futures left over still wait for their threads when
    // destroyed, so none outlives `next` or `drawings`.
    for (auto& worker : workers) worker.get();
}

}  // namespace

void BakeAtlas(Job& job) {
    auto drawings = ReadDrawings(job);
    Rasterise(drawings);
    AtlasWriter writer;
    for (auto& [name, drawing] : drawings) {
        try {
            writer.Add(name, std::move(drawing.picture), drawing.settings);
        } catch (const std::invalid_argument& error) {
            throw Engine::AssetError(job.Source(), "sprites." + name, error.what());
        }
    }
    writer.Write(job, job.Stem());
}

}  // namespace Bake
