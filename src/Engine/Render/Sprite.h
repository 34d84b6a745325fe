// Pictures, and the atlases that they are baked into (docs/pictures.md). Main thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Assets/Assets.h"
#include "Engine/Render/Quad.h"
#include "Engine/Render/Texture.h"

namespace Engine {

// The quads that make up one drawn sprite.
struct SpriteQuads {
    Quad* begin() { return quads.data(); }
    Quad* end() { return quads.data() + count; }

    std::array<Quad, 9> quads;
    int count = 0;
};

// As an asset it is named "ATLAS/NAME".
struct Sprite {
    static std::shared_ptr<const Sprite> Load(const std::string& name);

    // In world units, with the pivot at the origin.
    Rect Bounds() const;
    bool HasBorder() const { return border != Vec4(0); }

    // The whole picture stretched over `rect`.
    Quad Stretch(Rect rect, Color color = {}) const;
    // Nine-sliced over `rect`, a pixel of the border being `borderScale` units wide. Borders that do not fit shrink,
    // keeping their shape.
    SpriteQuads Slice(Rect rect, float borderScale = 1, Color color = {}) const;

    std::string name;
    // In design pixels, whatever resolution it was baked at.
    Vec2 size{0};
    // From (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
    // Left, bottom, right, top, in design pixels.
    Vec4 border{0};
    float pixelsPerUnit = 100;

    std::shared_ptr<const Texture> texture;
    // Empty margins are not stored: `content` is the part that is, measured like the pivot, and `uv` is where.
    Rect content{{0, 0}, {1, 1}};
    Rect uv{{0, 1}, {1, 0}};
};

// As an asset it is named by its place under art/ ("Ui"), or by its full name when it is baked elsewhere.
class Atlas : public std::enable_shared_from_this<Atlas> {
public:
    static std::shared_ptr<const Atlas> Load(const std::string& name);

    // Null when there is none. A sprite keeps its atlas loaded.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    // Like Find, but throws AssetError when there is none.
    std::shared_ptr<const Sprite> Get(std::string_view name) const;

private:
    std::string _file;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace Engine
