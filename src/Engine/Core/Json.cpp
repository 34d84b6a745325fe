#include "Engine/Core/Json.h"

namespace Engine {

std::string ToJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
