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

    // "faces" are PostScript names; one that is not installed is an error. "language" is a tag such as "ja".
    void Read(Field fields);

    // The first typeface that has the character, or null.
    Typeface* FaceFor(char32_t character) const;
    // The one that sets the line height.
    Typeface& Primary() const { return *_faces.front(); }
    const std::string& Language() const { return _language; }

private:
    std::vector<Typeface*> _faces;
    std::string _language = "en";
};

}  // namespace Engine
