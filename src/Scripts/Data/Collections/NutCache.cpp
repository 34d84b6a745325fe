/*
 * Looks up the sprites of one skin by name in its atlas and keeps them as a back and a forward
 * list for each colour, plus one mask. A request for frames loads the skin first if need be, while
 * StaticMask only hands out what is there, which is null before a load and after a Release.
 */
#include "Scripts/Data/Collections/NutCache.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Assets/Assets.h"
#include "Scripts/Data/Models/Entities/NutColorExtension.h"
#include "Scripts/Prelude.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Data::Collections {

NutCache::NutCache(int index, int frames, std::string atlasRef)
    : Index(index), Frames(frames), AtlasRef(std::move(atlasRef)) {}

void NutCache::LoadSprites() {
    if (_prepared) return;
    // A load that threw midway leaves some colours filled, so a retry starts from empty tables.
    Release();

    const auto atlas = Engine::Assets::Load<Atlas>(AtlasRef);
    LogUtils::DataLog("load atlas asset succeed");
    const auto colors = Models::Entities::NutColorExtension::GetSupportedColor();
    LogUtils::GameLog(fmt::format("color list siz is {}", colors.size()));

    for (const NutColor color : colors) {
        LogUtils::GameLog(fmt::format("try load frames, frame count is {}", Frames));
        const std::string name = EnumName(color);
        std::vector<std::shared_ptr<const Sprite>> back, forward;
        for (int i = 0; i < Frames; ++i) {
            // Frame numbers are padded to two digits: for a colour named X, frame 3 is X_FX_B_03
            // and X_FX_F_03.
            back.push_back(atlas->Get(fmt::format("{}_FX_B_{:02}", name, i)));
            forward.push_back(atlas->Get(fmt::format("{}_FX_F_{:02}", name, i)));
            LogUtils::GameLog(fmt::format("load sprite color - {}, frame - {}, back is {}, forward is {}", name, i,
                                          back.back()->name, forward.back()->name));
        }
        _backFrames[color] = std::make_shared<FrameList::element_type>(std::move(back));
        _forwardFrames[color] = std::make_shared<FrameList::element_type>(std::move(forward));
    }
    _staticMask = atlas->Get("StaticMask");
    // Set last, so that a throw above leaves the skin unprepared and the next call loads again.
    _prepared = true;
}

void NutCache::Release() {
    _backFrames.clear();
    _forwardFrames.clear();
    _staticMask = nullptr;
    _prepared = false;
}

NutCache::FrameList NutCache::GetFrames(const Table& table, NutColor color) {
    // `table` refers to one of the two member maps, so it sees what this load puts in.
    LoadSprites();
    const auto entry = table.find(color);
    if (entry == table.end()) throw std::runtime_error(fmt::format("in nut cache {}, try get list failed", Index));
    // One frame is demanded even when Frames is 0, so a caller can read frame 0 of the list it
    // gets.
    if (std::ssize(*entry->second) < std::max(Frames, 1)) {
        throw std::runtime_error(fmt::format("in nut cache {}, try get color {} failed", Index, EnumName(color)));
    }
    return entry->second;
}

}  // namespace Quillmere::Scripts::Data::Collections
