// The fonts of the game-data asset. Main thread only.
#pragma once

#include <memory>

#include "Engine/Text/Font.h"

namespace Quillmere::Scripts::Data::Collections::Assets {

struct LocaleAssets {
    void Read(Engine::Field fields);

    std::shared_ptr<const Engine::Font> fontsCommon;
    std::shared_ptr<const Engine::Font> fontsJp;
    std::shared_ptr<const Engine::Font> fontsKr;
    std::shared_ptr<const Engine::Font> fontsTc;
    std::shared_ptr<const Engine::Font> fontsThai;
};

}  // namespace Quillmere::Scripts::Data::Collections::Assets
