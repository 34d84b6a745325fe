#include "bake/AtlasBaker.h"
#include "bake/Baker.h"
#include "bake/Model/ModelBakers.h"
#include "bake/SoundBaker.h"
#include "bake/nuts/SkinBaker.h"

namespace Bake {
namespace {

// The web view's loader copies a picture and a script with every page. Ours use neither, so theirs are empty.
void BakePage(Job& job) {
    job.Write(job.Source(), job.Read(job.Source()));
    job.Write(job.Stem() + ".jpg", "");
    job.Write(job.Stem() + ".js", "");
}

}  // namespace

std::vector<Baker> AllBakers() {
    return {
        {".atlas.json", 1, BakeAtlas},
        {".svg", 1, {}},
        {".html", 1, BakePage},
        {".skin.json", 1, Nuts::BakeSkin},
        {".sound.json", 1, BakeSound},
        {".model", ModelVersion, BakeModel},
        {".diorama", ModelVersion, BakeDiorama},
        {".shapes", 1, {}},
    };
}

}  // namespace Bake
