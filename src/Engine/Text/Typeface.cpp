/*
 * Turns the glyphs of installed fonts into measured boxes and distance fields on shared texture
 * pages. Find lists the system's fonts once and hands out typefaces that open their file lazily,
 * through HarfBuzz for shaping and through FreeType for outlines. Shape measures a glyph and
 * caches it. Place renders the field on its first call and loads the outline again for that,
 * because a FreeType face holds one glyph at a time.
 */
#include "Engine/Text/Typeface.h"

#include <deque>
#include <map>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "Engine/Assets/Document.h"
#include "Engine/Render/QuadBatch.h"
#include "Engine/Text/DistanceField.h"

namespace Engine {
namespace {

// Texels added on each side of the ink, so that the field has room to fall off over half its
// range.
constexpr int Margin = static_cast<int>(QuadBatch::DistanceRange / 2);

FT_Library FreeType() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

std::map<std::string, Typeface> ListInstalled() {
    std::map<std::string, Typeface> installed;
    FcConfig* config = FcInitLoadConfigAndFonts();
    const FcFontSet* fonts = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(fonts->fonts[i], FC_POSTSCRIPT_NAME, 0, &name);
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        // Fonts without a name or file are skipped, and the first one listed under a name wins.
        if (name && file) installed.try_emplace(reinterpret_cast<char*>(name), reinterpret_cast<char*>(file), index);
    }
    // The strings belong to the configuration, so it may go only after the map has its own copies.
    if (config) FcConfigDestroy(config);
    return installed;
}

// The fields of all typefaces share pages, so that a text of mixed scripts is still one draw call.
class GlyphPages {
public:
    // Packs fields from left to right on shelves as high as their tallest field. On a page of
    // 2048, a field 60 wide at x = 2000 moves to the start of the next shelf, and one that would
    // pass the bottom opens a new page.
    GlyphShape::Placement Add(glm::ivec2 size, std::span<const std::uint8_t> field) {
        if (_cursor.x + size.x > PageSize) _cursor = {0, _shelfBottom};
        if (_pages.empty() || _cursor.y + size.y > PageSize) {
            _pages.emplace_back(glm::ivec2(PageSize), Texture::Format::Single, std::vector<std::uint8_t>());
            _cursor = {0, 0};
            _shelfBottom = 0;
        }
        const Vec2 at = _cursor;
        _pages.back().Write(_cursor, size, field);
        _cursor.x += size.x;
        _shelfBottom = std::max(_shelfBottom, _cursor.y + size.y);
        constexpr float texel = 1.f / PageSize;
        // Rows run from the top down, so the glyph's bottom has the larger y and the corners are
        // swapped vertically to match a box whose y points up.
        return {&_pages.back(), {(at + Vec2(0, size.y)) * texel, (at + Vec2(size.x, 0)) * texel}};
    }

private:
    static constexpr int PageSize = 2048;

    // A deque, because placements keep pointers to the textures and adding a page must not move
    // the earlier ones.
    std::deque<Texture> _pages;
    glm::ivec2 _cursor{0};
    int _shelfBottom = 0;
};

}  // namespace

// The list is never destroyed, so the pointers stay good, but a font installed after the first
// call is not found.
Typeface* Typeface::Find(const std::string& name) {
    static auto& installed = *new auto(ListInstalled());
    const auto found = installed.find(name);
    return found == installed.end() ? nullptr : &found->second;
}

bool Typeface::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Shaper(), character, &glyph);
}

hb_font_t* Typeface::Shaper() {
    if (_shaper) return _shaper;
    hb_blob_t* bytes = hb_blob_create_from_file_or_fail(_file.c_str());
    if (!bytes) throw AssetError(_file.string(), "", "the font cannot be read");
    hb_face_t* face = hb_face_create(bytes, _index);
    _shaper = hb_font_create(face);
    hb_font_set_scale(_shaper, ShapingScale, ShapingScale);
    // The font holds its own reference to the face and the face to the bytes, so these two can be
    // released here.
    hb_face_destroy(face);
    hb_blob_destroy(bytes);
    return _shaper;
}

// The result is the shared face, whose outline lasts only until the next load, so use it before
// loading another glyph. A failed load counts as a blank.
FT_Face Typeface::LoadOutline(unsigned glyph) {
    if (!_outlines) {
        if (FT_New_Face(FreeType(), _file.c_str(), _index, &_outlines) != 0) {
            throw AssetError(_file.string(), "", "the font cannot be read");
        }
        FT_Set_Pixel_Sizes(_outlines, 0, static_cast<FT_UInt>(GlyphShape::Resolution));
    }
    const bool loaded = FT_Load_Glyph(_outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    return loaded && _outlines->glyph->outline.n_points > 0 ? _outlines : nullptr;
}

const GlyphShape& Typeface::Shape(unsigned glyph) {
    if (const auto found = _shapes.find(glyph); found != _shapes.end()) return found->second;
    GlyphShape shape{this, glyph};
    if (const FT_Face face = LoadOutline(glyph)) {
        FT_BBox ink;
        FT_Outline_Get_CBox(&face->glyph->outline, &ink);
        // FreeType counts 64 units to a pixel: an xMin of 100 is 1.56 pixels and floors to 1.
        // Whole texels let Place recover the exact size by rounding.
        shape.box = {(glm::floor(Vec2(ink.xMin, ink.yMin) / 64.f) - Vec2(Margin)) / GlyphShape::Resolution,
                     (glm::ceil(Vec2(ink.xMax, ink.yMax) / 64.f) + Vec2(Margin)) / GlyphShape::Resolution};
    }
    // Blanks are cached too. The map never moves its elements when it grows, which keeps the
    // returned references good.
    return _shapes[glyph] = shape;
}

// Needs a glyph that has an outline. Coverage is drawn FieldOversampling times larger than the
// field that is made from it.
const GlyphShape::Placement& GlyphShape::Place() const {
    if (placement.texture) return placement;
    const glm::ivec2 origin = glm::round(box.min * Resolution);
    const glm::ivec2 size = glm::round(box.Size() * Resolution);

    const glm::ivec2 fineSize = size * FieldOversampling;
    std::vector<std::uint8_t> coverage(fineSize.x * fineSize.y);
    FT_Bitmap target{.rows = static_cast<unsigned>(fineSize.y),
                     .width = static_cast<unsigned>(fineSize.x),
                     .pitch = fineSize.x,
                     .buffer = coverage.data(),
                     .num_grays = 256,
                     .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline& outline = typeface->LoadOutline(index)->glyph->outline;
    const FT_Matrix enlarge{FieldOversampling << 16, 0, 0, FieldOversampling << 16};
    // Moving comes before enlarging because the origin is in field texels: an origin of -5 shifts
    // the outline by 320 units.
    FT_Outline_Translate(&outline, -origin.x * 64, -origin.y * 64);
    FT_Outline_Transform(&outline, &enlarge);
    FT_Outline_Get_Bitmap(FreeType(), &outline, &target);

    static auto& pages = *new GlyphPages;
    return placement = pages.Add(size, MakeDistanceField(coverage, size, QuadBatch::DistanceRange));
}

}  // namespace Engine
