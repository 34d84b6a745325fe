#include "bake/AtlasBaker.h"
#include "bake/Baker.h"
#include "bake/Model/ModelBakers.h"
#include "bake/SoundBaker.h"
#include "bake/nuts/SkinBaker.h"

namespace Bake {

std::vector<Baker> AllBakers() {
    return {
        {".atlas.json", 1, BakeAtlas},
        {".svg", 1, {}},
        {".skin.json", 1, Nuts::BakeSkin},
        {".sound.json", 1, BakeSound},
        {".model", ModelVersion, BakeModel},
        {".diorama", ModelVersion, BakeDiorama},
        {".shapes", 1, {}},
    };
}

}  // namespace Bake
