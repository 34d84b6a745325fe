/*
 * Packs pictures into pages and writes these with their smaller levels and a JSON index. Add
 * checks, premultiplies and perhaps trims a picture, then stores it. Write gives each stored entry
 * a padded cell, packs the cells, pastes the pictures and halves the finished pages. Entries and
 * cells are matched by index, so the cells must keep the entries' order throughout.
 */
#include "bake/AtlasWriter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

namespace Bake {
namespace {

using Engine::Json;
using Engine::Vec2;
using glm::ivec2;

constexpr int MaxPageSize = 4096;
// Full, half and quarter size. The gutter follows from it: 1 << 2 makes 4 pixels.
constexpr int Levels = 3;
// A pixel of the smallest level. Cells are padded by it and aligned to it, so that no level mixes two sprites.
constexpr int Gutter = 1 << (Levels - 1);

// Widened before multiplying, so that large pictures do not overflow an int. With a point at (0,
// height) it gives the size of the whole picture in bytes.
std::size_t Offset(const Picture& picture, ivec2 point) {
    return (static_cast<std::size_t>(point.y) * picture.width + point.x) * 4;
}

Picture Blank(ivec2 size) {
    return {size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y), true};
}

ivec2 SizeOf(const Picture& picture) {
    return {picture.width, picture.height};
}

// Marks the picture as it goes, so a second call changes nothing. Must come before any averaging,
// or the colour of transparent pixels would bleed into their neighbours. 200 at alpha 128 becomes
// (25600 + 127) / 255 = 100.
void Premultiply(Picture& picture) {
    if (std::exchange(picture.premultiplied, true)) return;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            picture.pixels[i + channel] = (picture.pixels[i + channel] * picture.pixels[i + 3] + 127) / 255;
        }
    }
}

// Fills an area of `target` from `source`, whose top left corner lies at `origin` and whose edges go on for ever.
void Paste(const Picture& source, ivec2 origin, Picture& target, ivec2 areaAt, ivec2 areaSize) {
    for (int y = areaAt.y; y < areaAt.y + areaSize.y; ++y) {
        for (int x = areaAt.x; x < areaAt.x + areaSize.x; ++x) {
            // A point outside the source takes the nearest edge pixel.
            const ivec2 from = glm::clamp(ivec2(x, y) - origin, ivec2(0), SizeOf(source) - 1);
            std::copy_n(&source.pixels[Offset(source, from)], 4, &target.pixels[Offset(target, {x, y})]);
        }
    }
}

// Cuts off the empty margins but for a rim that filtering fades into. Returns where the rest began.
ivec2 Trim(Picture& picture) {
    // The bounds start crossed. If no pixel is visible they stay so, and the minimum below brings
    // them to the top left corner, which leaves a picture of at most 3 by 3 pixels rather than
    // none.
    ivec2 low = SizeOf(picture) - 1;
    ivec2 high(0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixels[Offset(picture, {x, y}) + 3] == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    // Whole gutters go, so that the frames of an animation share one grid in the smaller levels.
    low = glm::max(glm::min(low, high) - Gutter / 2, 0) / Gutter * Gutter;
    // Turns the last visible pixel into an exclusive end, with a rim of 2. In a picture 64 wide
    // with columns 13 to 50 visible, low becomes (13 - 2) / 4 * 4 = 8 and high 53, so 45 columns
    // stay.
    high = glm::min(high + 1 + Gutter / 2, SizeOf(picture));
    Picture trimmed = Blank(high - low);
    Paste(picture, -low, trimmed, {0, 0}, high - low);
    picture = std::move(trimmed);
    return low;
}

// Averages blocks of 2 by 2, rounding to nearest. Cell sizes are multiples of 4 and so are the
// pages made of them, hence two halvings leave no odd row or column behind.
Picture Halve(const Picture& picture) {
    Picture half = Blank(SizeOf(picture) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* upper = &picture.pixels[Offset(picture, {x * 2, y * 2})];
            const std::uint8_t* lower = upper + picture.width * 4;
            std::uint8_t* result = &half.pixels[Offset(half, {x, y})];
            for (int c = 0; c < 4; ++c) result[c] = (upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4;
        }
    }
    return half;
}

// Joins the levels without a header, largest first. A page of 64 by 64 gives 16384 + 4096 + 1024 =
// 21504 bytes.
std::string WithLevels(Picture page) {
    std::string bytes(page.pixels.begin(), page.pixels.end());
    for (int level = 1; level < Levels; ++level) {
        page = Halve(page);
        bytes.append(reinterpret_cast<const char*>(page.pixels.data()), page.pixels.size());
    }
    return bytes;
}

// Rounds up to whole gutters and adds one on either side: 13 pixels become 16, then 24.
ivec2 CellSize(const Picture& picture) {
    return (SizeOf(picture) + Gutter - 1) / Gutter * Gutter + 2 * Gutter;
}

struct Cell {
    ivec2 size;
    ivec2 at{0};
    std::size_t page = 0;
};

// Places the cells on shelves, the tallest first, and returns the sizes of the pages.
std::vector<ivec2> Pack(std::vector<Cell>& cells) {
    // Sorting pointers leaves the cells themselves in entry order, which Write relies on.
    std::vector<Cell*> order;
    double area = 0;
    int width = 0;
    for (Cell& cell : cells) {
        order.push_back(&cell);
        area += cell.size.x * cell.size.y;
        width = std::max(width, cell.size.x);
    }
    // Aims for pages a little wider than high: an area of 10000 gives 120. The widest cell must
    // fit, and Add has made sure that it is no wider than a page.
    width = std::clamp(static_cast<int>(std::sqrt(area) * 1.2), width, MaxPageSize);
    // Equal heights fall back on the address, which is the order in the vector, so the same input
    // packs the same way each time.
    std::ranges::sort(order, {}, [](const Cell* cell) { return std::pair(-cell->size.y, cell); });

    std::vector<ivec2> pages;
    ivec2 cursor(0);
    for (Cell* cell : order) {
        // Starts a shelf below what the page holds so far. The first cell cannot get here with no
        // page to ask, since the cursor is at 0 and the width is at least the widest cell.
        if (cursor.x + cell->size.x > width) cursor = {0, pages.back().y};
        // Heights fall along the order, so if a shelf's first cell fits the page, the rest of the
        // shelf does too.
        if (pages.empty() || cursor.y + cell->size.y > MaxPageSize) pages.push_back(cursor = {0, 0});
        cell->at = cursor;
        cell->page = pages.size() - 1;
        pages.back() = glm::max(pages.back(), cursor + cell->size);
        cursor.x += cell->size.x;
    }
    return pages;
}

}  // namespace

// The checks all come before the entry is stored, so a refused picture leaves the writer as it
// was.
void AtlasWriter::Add(std::string name, Picture picture, const SpriteSettings& settings) {
    const auto require = [&](bool holds, std::string_view problem) {
        if (!holds) throw std::invalid_argument(fmt::format("the sprite \"{}\" {}", name, problem));
    };
    const ivec2 fullSize = SizeOf(picture);
    const Vec2 designSize = Vec2(fullSize) / settings.scale;
    const Engine::Vec4 border = settings.border;
    require(name.find('/') == std::string::npos, "has a \"/\" in its name");
    require(std::ranges::find(_entries, name, &Entry::name) == _entries.end(), "is there twice");
    require(fullSize.x > 0 && fullSize.y > 0 && picture.pixels.size() == Offset(picture, {0, fullSize.y}),
            "has no pixels, or not as many as its size says");
    // Measured before trimming, so empty margins count. The largest side that passes is 4088,
    // which its gutters bring to 4096.
    require(std::max(CellSize(picture).x, CellSize(picture).y) <= MaxPageSize, "is larger than a page");
    // Both sides are in design pixels: a picture 200 wide at scale 2 has room for a left and right
    // border of 100 together.
    require(border.x + border.z <= designSize.x && border.y + border.w <= designSize.y, "is smaller than its border");

    Premultiply(picture);
    // A sprite with a border keeps its margins, as the border is written unchanged and was checked
    // against the full picture.
    const ivec2 trimmedAt = border == Engine::Vec4(0) ? Trim(picture) : ivec2(0);
    _entries.push_back({std::move(name), settings, fullSize, trimmedAt, std::move(picture)});
}

void AtlasWriter::Write(Job& job, const std::string& path) const {
    std::vector<Cell> cells;
    for (const Entry& entry : _entries) cells.push_back({CellSize(entry.picture)});
    std::vector<Picture> pages;
    for (const ivec2 size : Pack(cells)) pages.push_back(Blank(size));

    Json index = {{"pages", Json::array()}, {"sprites", Json::object()}};
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const auto& [name, settings, fullSize, trimmedAt, picture] = _entries[i];
        const ivec2 at = cells[i].at + Gutter;
        // Fills the whole cell, not just the picture's area, so the gutter repeats the edge
        // pixels.
        Paste(picture, at, pages[cells[i].page], cells[i].at, cells[i].size);

        const Vec2 full = fullSize;
        // Pixel rows count from the top, but the content rectangle starts at the bottom. With a
        // full height of 100, 20 rows cut above and 50 kept, 30 lie below, and the content starts
        // at 0.3.
        const int below = fullSize.y - trimmedAt.y - picture.height;
        index["sprites"][name] = {
            {"page", cells[i].page},
            {"area", {at.x, at.y, picture.width, picture.height}},
            {"content", {trimmedAt.x / full.x, below / full.y, picture.width / full.x, picture.height / full.y}},
            {"size", {full.x / settings.scale, full.y / settings.scale}},
            {"pivot", {settings.pivot.x, settings.pivot.y}},
            {"border", {settings.border.x, settings.border.y, settings.border.z, settings.border.w}},
            {"pixelsPerUnit", settings.pixelsPerUnit},
        };
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Must come before the next line, which moves the page away.
        index["pages"].push_back({{"size", {pages[i].width, pages[i].height}}, {"levels", Levels}});
        job.Write(fmt::format("{}.{}.pixels", path, i), WithLevels(std::move(pages[i])));
    }
    job.Write(path + ".atlas", index.dump());
}

}  // namespace Bake
