/*
 * Places a label's glyphs around a circle, turning each one without warping it. LateUpdate
 * rebuilds the layout and hands it to Bend only when the label's revision has changed or the
 * component was just enabled.
 */
#include "Scripts/UI/Tool/TextOnACircleCurve.h"

#include <cmath>

#include "Scripts/UI/Tool/Line2CirArcTransformer.h"

namespace Quillmere::Scripts::Utilities {

void TextOnACircleCurve::Read(Field fields) {
    if (fields("radius", radius) && radius <= 0) fields.At("radius").Fail("expected a positive number");
}

void TextOnACircleCurve::LateUpdate() {
    if (!_label || (!_forceUpdate && _label->Revision() == _bentRevision)) return;
    _forceUpdate = false;
    Bend(_label->Rebuild());
    // Taken after the rebuild, so the next frame compares with the layout just bent.
    _bentRevision = _label->Revision();
}

void TextOnACircleCurve::Bend(TextLayout& layout) const {
    const Rect bounds = layout.Bounds();
    // Text without width would give the transformer a segment of length zero to divide by.
    if (layout.Glyphs().empty() || bounds.Size().x <= 0) return;

    const Vec2 centre{0, -radius};
    const Line2CirArcTransformer arc({bounds.min.x, 0}, {bounds.max.x, 0}, centre, {0, 0});
    for (Glyph& glyph : layout.Glyphs()) {
        const Vec2 foot{(glyph.corners[0].x + glyph.corners[2].x) / 2, glyph.baseline};
        const Vec2 bentFoot = arc.MapLinePoint(foot);
        // Up points away from the centre, and right is the same vector turned clockwise by a
        // quarter.
        const Vec2 up = glm::normalize(bentFoot - centre);
        const Vec2 right{up.y, -up.x};
        for (Vec3& corner : glyph.corners) {
            corner = {bentFoot + right * (corner.x - foot.x) + up * (corner.y - foot.y), corner.z};
        }
    }
}

}  // namespace Quillmere::Scripts::Utilities
