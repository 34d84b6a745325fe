// One installed font file, opened when it is first needed and kept for the life of the process. Main thread only.
//
// Lengths are in ems: parts of the font size.
#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Render/Texture.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

class Typeface;

struct GlyphShape {
    // Field texels to an em.
    static constexpr float Resolution = 72;

    // Where its distance field is. The first call renders it.
    struct Placement {
        const Texture* texture = nullptr;
        Rect uv;
    };
    const Placement& Place() const;

    Typeface* typeface = nullptr;
    unsigned index = 0;
    // Of the field, margin included, from the pen's position. Empty for a blank.
    Rect box;
    mutable Placement placement;
};

class Typeface {
public:
    // Null when none with that PostScript name is installed.
    static Typeface* Find(const std::string& name);
    Typeface(Path file, int index) : _file(std::move(file)), _index(index) {}

    const Path& File() const { return _file; }
    // Among the faces of that file.
    int Index() const { return _index; }

    bool Has(char32_t character);
    // Its positions are in 1/ShapingScale of an em.
    hb_font_t* Shaper();
    static constexpr int ShapingScale = 4096;

    // The reference is good for ever.
    const GlyphShape& Shape(unsigned glyph);

private:
    friend struct GlyphShape;

    // Loads the glyph's outline at the resolution of the fields; null when it has none.
    FT_FaceRec_* LoadOutline(unsigned glyph);

    Path _file;
    int _index;
    hb_font_t* _shaper = nullptr;
    FT_FaceRec_* _outlines = nullptr;
    std::unordered_map<unsigned, GlyphShape> _shapes;
};

}  // namespace Engine
