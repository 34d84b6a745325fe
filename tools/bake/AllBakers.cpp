#include "bake/Baker.h"

namespace Bake {

std::vector<Baker> AllBakers() {
    return {};
}

}  // namespace Bake
