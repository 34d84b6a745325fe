#include "bake/AtlasBaker.h"
#include "bake/Baker.h"

namespace Bake {

std::vector<Baker> AllBakers() {
    return {
        {".atlas.json", 1, BakeAtlas},
        {".svg", 1, {}},
    };
}

}  // namespace Bake
