// A list of installed typefaces, each standing in for what the earlier ones lack. Main thread only.
//
// The shipped assets are fonts/Common, fonts/Japanese, fonts/Korean, fonts/TraditionalChinese and fonts/Thai. Each can
// show every language; they differ in the regional shapes that they prefer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Assets.h"

namespace Engine {

class Typeface;

class Font {
public:
    // fonts/Common.
    static std::shared_ptr<const Font> Default();

    struct Face {
        // "name" is a PostScript name; one that is not installed is an error.
        void Read(Field fields);

        Typeface* typeface = nullptr;
        // Widens the strokes by this part of the font size on each side, to match a heavier face.
        float thicken = 0;
        // Leaves Chinese, Japanese and Korean to later faces: one that has only some of a script would mix styles.
        bool skipIdeographs = false;
    };

    // "faces", and "language", a tag such as "ja".
    void Read(Field fields);

    // The first face that has the character, or null.
    const Face* FaceFor(char32_t character) const;
    const Face& Primary() const { return _faces.front(); }
    const std::string& Language() const { return _language; }

private:
    std::vector<Face> _faces;
    std::string _language = "en";
};

}  // namespace Engine
