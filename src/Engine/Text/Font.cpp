/*
 * Reads an ordered list of faces and picks one for a character by walking it from the front, so
 * the order in the asset decides which face wins.
 */
#include "Engine/Text/Font.h"

#include "Engine/Text/Typeface.h"

namespace Engine {

std::shared_ptr<const Font> Font::Default() {
    return Assets::Load<Font>("fonts/Common");
}

void Font::Face::Read(Field fields) {
    const Field name = fields.At("name");
    typeface = Typeface::Find(name.As<std::string>());
    if (!typeface) name.Fail("the font \"" + name.As<std::string>() + "\" is not installed (see packages.txt)");
    fields("thicken", thicken);
    fields("skipIdeographs", skipIdeographs);
}

void Font::Read(Field fields) {
    fields.Require("faces", _faces);
    // Primary() takes the front of the list unchecked, so an empty one is refused here.
    if (_faces.empty()) fields.At("faces").Fail("expected at least one face");
    fields("language", _language);
}

const Font::Face* Font::FaceFor(char32_t character) const {
    constexpr char32_t firstIdeograph = 0x2E80;
    for (const Face& face : _faces) {
        // Everything from the limit up is passed over, even if the face has it: U+3042 is, U+0041
        // is not.
        if (face.skipIdeographs && character >= firstIdeograph) continue;
        if (face.typeface->Has(character)) return &face;
    }
    return nullptr;
}

}  // namespace Engine
