#include "Engine/Core/Object.h"

namespace Engine {
namespace {
std::uint64_t lastId = 0;
}

Object::Object() : _id(++lastId) {}

CancellationToken Object::DestroyToken() {
    if (!_lifetime) _lifetime.emplace();
    if (_destroyed) _lifetime->Cancel();
    return _lifetime->Token();
}

void Object::MarkDestroyed() {
    _destroyed = true;
    if (_lifetime) _lifetime->Cancel();
}

}  // namespace Engine
