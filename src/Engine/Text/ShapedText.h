// A text turned into glyphs, and the places where it may be broken. It is measured in ems, so one shaping serves every
// font size that shrinking tries. Scripts run from left to right. Main thread only.
#pragma once

#include <vector>

#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/Typeface.h"

namespace Engine {

struct ShapedText {
    struct PlacedShape {
        const GlyphShape* shape;
        // From the start of its cluster.
        Vec2 offset;
        float thicken;
    };

    // Characters that are drawn as one and never parted: a letter with its marks.
    struct Cluster {
        // The first, in the rich text.
        std::size_t character = 0;
        std::size_t firstShape = 0;
        std::size_t shapeCount = 0;
        float advance = 0;
        bool blank = false;
        bool newline = false;
        bool mayStartLine = false;
    };

    struct Line {
        // Clusters: those from `visibleEnd` on are blanks, which take no room.
        std::size_t begin = 0, visibleEnd = 0, end = 0;
        float width = 0;
        bool cutsWord = false;
    };

    ShapedText(const RichText& text, const Font& font);

    // There is always a line, and a word that is wider than `width` is cut.
    std::vector<Line> Wrap(float width) const;

    std::vector<PlacedShape> shapes;
    std::vector<Cluster> clusters;
    int missingGlyphs = 0;
};

}  // namespace Engine
