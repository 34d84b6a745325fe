/*
 * Pairs a loaded document with a name and hands both to ObjectBuilder to make copies.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/ObjectBuilder.h"

namespace Engine {

std::shared_ptr<const Template> Template::Load(const std::string& name) {
    // "common/Bulb" gives "Bulb". Without a slash, npos + 1 wraps to 0 and keeps the whole name.
    return std::make_shared<Template>(name.substr(name.rfind('/') + 1), Assets::LoadDocument(name));
}

Template::Template(std::string name, std::shared_ptr<const Document> document)
    : _name(std::move(name)), _document(std::move(document)) {}

GameObject& Template::Instantiate(GameObject* parent) const {
    return ObjectBuilder::Instantiate(*_document, _name + "(Clone)", parent);
}

namespace Catalog {

GameObject& Instantiate(const std::string& address, GameObject* parent) {
    return Load<Template>(address)->Instantiate(parent);
}

Task<Ref<GameObject>> InstantiateAsync(std::string address, GameObject* parent) {
    const Ref<GameObject> stillThere = parent;
    co_await WaitForTurn();
    // The raw pointer does not show that the parent is gone; the Ref does. A parent that was null
    // from the start asks for a root.
    if (parent && !stillThere) throw OperationCancelled();
    co_return Instantiate(address, parent);
}

}  // namespace Catalog
}  // namespace Engine
