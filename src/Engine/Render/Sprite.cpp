/*
 * Reads atlases, finds sprites in them and cuts a sprite into quads. Atlas::Load makes the page
 * textures before the sprites, which refer to them by number and share their ownership.
 * Sprite::Load goes through the atlas, so all sprites of one atlas live inside it. Stretch and
 * Slice place the stored part of the picture, and vertical texture coordinates run downwards
 * throughout.
 */
#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

using Pages = std::vector<std::shared_ptr<const Texture>>;

Pages ReadPages(const Field& list, const std::string& path) {
    Pages pages;
    for (const Field& page : list.Items()) {
        // Files are numbered by the page's place in the list: the first page of "art/Ui" is
        // "art/Ui.0.pixels".
        const Path file = Assets::Locate(fmt::format("{}.{}.pixels", path, pages.size()));
        pages.push_back(std::make_shared<Texture>(glm::ivec2(page.At("size").As<Vec2>()), page.Get("levels", 1), file));
    }
    return pages;
}

Sprite ReadSprite(const std::string& name, const Field& fields, const Pages& pages) {
    Sprite sprite{.name = name};
    fields.Require("size", sprite.size);
    fields.Require("pivot", sprite.pivot);
    fields.Require("border", sprite.border);
    fields.Require("pixelsPerUnit", sprite.pixelsPerUnit);
    fields.Require("content", sprite.content);

    const Field page = fields.At("page");
    // `at` throws for a number that is not in the list of pages.
    page.Blame([&] { sprite.texture = pages.at(page.As<int>()); });
    const Rect area = fields.At("area").As<Rect>();
    const Vec2 pageSize = sprite.texture->Size();
    // The bottom of the picture takes the larger coordinate. On a page of 200 by 100, an area from
    // (10, 20) to (110, 70) becomes (0.05, 0.7) to (0.55, 0.2).
    sprite.uv = {Vec2(area.min.x, area.max.y) / pageSize, Vec2(area.max.x, area.min.y) / pageSize};
    return sprite;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(const std::string& name) {
    // Splits at the last slash, so an atlas name may contain slashes itself: "Ui/Icons/Star" is
    // "Star" in "Ui/Icons".
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) throw AssetError(name, "", "a sprite is named \"ATLAS/NAME\"");
    return Assets::Load<Atlas>(name.substr(0, slash))->Get(name.substr(slash + 1));
}

Rect Sprite::Bounds() const {
    // 200 by 100 pixels at 100 per unit, with the pivot in the middle, reach from (-1, -0.5) to
    // (1, 0.5).
    const Vec2 units = size / pixelsPerUnit;
    return {-pivot * units, (1.f - pivot) * units};
}

Quad Sprite::Stretch(Rect rect, Color color) const {
    // The quad covers only the stored part: content from 0.2 to 0.9 in a rect from 0 to 10 gives 2
    // to 9.
    return Quad::Of({glm::mix(rect.min, rect.max, content.min), glm::mix(rect.min, rect.max, content.max)}, uv, color);
}

SpriteQuads Sprite::Slice(Rect rect, float borderScale, Color color) const {
    SpriteQuads result;
    if (!HasBorder() || borderScale <= 0) {
        result.quads[result.count++] = Stretch(rect, color);
        return result;
    }

    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        // Both axes share one scale, so corners keep their proportions. Borders of 20 and 20 at
        // scale 2 need 80; in a width of 60 the scale drops to 1.5 and each takes 30.
        if (both > 0) borderScale = std::min(borderScale, rect.Size()[axis] / both);
    }
    const Vec2 innerMin = rect.min + low * borderScale;
    // The maximum keeps the inner edges in order when rounding would let them cross.
    const std::array points{rect.min, innerMin, glm::max(innerMin, rect.max - high * borderScale), rect.max};
    // The third coordinate is measured back from the far edge, which works for the downward axis
    // as well.
    const std::array uvs{uv.min, glm::mix(uv.min, uv.max, low / size), glm::mix(uv.max, uv.min, high / size), uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Cells without an extent are left out, such as the middle when the borders meet, or
            // the side of a border that is 0.
            if (points[x].x >= points[x + 1].x || points[y].y >= points[y + 1].y) continue;
            result.quads[result.count++] = Quad::Of({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                                                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
        }
    }
    return result;
}

std::shared_ptr<const Atlas> Atlas::Load(const std::string& name) {
    const std::string path = Assets::Exists(name + ".atlas") ? name : "art/" + name;
    const auto atlas = std::make_shared<Atlas>();
    atlas->_file = path + ".atlas";
    Field::ReadDocument(Document::Parse(atlas->_file, Assets::ReadFile), [&](Field root) {
        const Pages pages = ReadPages(root.At("pages"), path);
        for (const auto& [spriteName, fields] : root.At("sprites").Members()) {
            atlas->_sprites.emplace(spriteName, ReadSprite(spriteName, fields, pages));
        }
    });
    return atlas;
}

std::shared_ptr<const Sprite> Atlas::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    if (found == _sprites.end()) return nullptr;
    // The pointer shares ownership of the atlas but points at the sprite inside it. This relies on
    // the atlas being owned by a shared_ptr, and on map entries staying in place.
    return {shared_from_this(), &found->second};
}

std::shared_ptr<const Sprite> Atlas::Get(std::string_view name) const {
    if (auto sprite = Find(name)) return sprite;
    throw AssetError(_file, "", fmt::format("there is no sprite \"{}\"", name));
}

}  // namespace Engine
