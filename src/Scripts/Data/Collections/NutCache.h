// The sprites of one nut skin, looked up once so that turning a nut is a list read. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Scripts/Data/Models/NutColor.h"

namespace Quillmere::Scripts::Data::Collections {

class NutCache {
public:
    // Frame 0 first. Shared with the nuts, which keep theirs through a Release.
    using FrameList = std::shared_ptr<const std::vector<std::shared_ptr<const Engine::Sprite>>>;

    NutCache(int index, int frames, std::string atlasRef);

    // Blocks, unless it is prepared already. Throws for a sprite that the atlas lacks, and may then be tried again.
    void LoadSprites();
    void Release();
    bool Prepared() const { return _prepared; }

    // They load the skin if need be, and throw for a colour that it does not draw.
    FrameList GetBackFrames(NutColor color) { return GetFrames(_backFrames, color); }
    FrameList GetForwardFrames(NutColor color) { return GetFrames(_forwardFrames, color); }
    const std::shared_ptr<const Engine::Sprite>& StaticMask() const { return _staticMask; }

    const int Index;
    const int Frames;
    const std::string AtlasRef;

private:
    using Table = std::map<NutColor, FrameList>;

    FrameList GetFrames(const Table& table, NutColor color);

    Table _backFrames;
    Table _forwardFrames;
    std::shared_ptr<const Engine::Sprite> _staticMask;
    bool _prepared = false;
};

}  // namespace Quillmere::Scripts::Data::Collections
