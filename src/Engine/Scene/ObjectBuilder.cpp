/*
 * Builds trees of objects from documents. Instantiate and ReplaceScene both go through Build,
 * where Make and MakeChildren recurse over the document and queue each component with its fields,
 * and the components read those once all objects exist. Wake then activates the result. While this
 * goes on, `reading` names the builder at work, so that paths in the fields can be resolved.
 */
#include "Engine/Scene/ObjectBuilder.h"

#include <map>

#include <fmt/format.h>

namespace Engine {
namespace {

// Null outside Build. Builds can nest, when reading a field instantiates another document, so each
// one puts the outer builder back.
const ObjectBuilder* reading = nullptr;

auto& Factories() {
    // Created on first use, so that registration also works from static initializers, whatever
    // their order.
    static auto& factories = *new std::map<std::string, std::function<std::shared_ptr<Component>()>>;
    return factories;
}

}  // namespace

void Detail::RegisterComponent(std::string name, std::function<std::shared_ptr<Component>()> create) {
    Factories()[std::move(name)] = std::move(create);
}

GameObject& Detail::ResolveObject(const Field& field, std::string_view path) {
    // The scope is the object that Make attached the component to. From there "arm/bulb" is looked
    // up below that object, while "/arm/bulb" is looked up from the root as "arm/bulb".
    auto* scope = static_cast<GameObject*>(field.Scope());
    if (!scope) field.Fail("only a template or a scene can refer to an object");
    GameObject* object = path.starts_with('/') ? ObjectBuilder::FindFromRoot(path.substr(1)) : scope->FindChild(path);
    if (!object) field.Fail(fmt::format("there is no object at \"{}\"", path));
    return *object;
}

GameObject& ObjectBuilder::Instantiate(const Document& document, std::string name, GameObject* parent) {
    ObjectBuilder builder;
    // Counts as a root even under a parent: Build's cleanup and Wake both begin at `_roots`.
    builder.Build(document, [&](Field root) { builder.Make(root, std::move(name), parent, true); });
    builder.Wake([] {});
    return *builder._roots.front();
}

void ObjectBuilder::ReplaceScene(const Document& document, const std::function<void()>& built) {
    // All hooks run first, so that each of them still finds the rest of its scene.
    std::vector<std::shared_ptr<GameObject>> leaving;
    std::ranges::copy_if(GameObject::Roots(), std::back_inserter(leaving),
                         [](const auto& root) { return !root->_persistent; });
    for (const auto& root : leaving) root->RunDestroyHooks();
    for (const auto& root : leaving) root->Dismantle();

    ObjectBuilder builder;
    builder._isScene = true;
    // The old roots are dismantled by now, so if this throws, neither the old scene nor the new
    // one is left.
    builder.Build(document, [&](Field root) { builder.MakeChildren(root, nullptr); });
    builder.Wake(built);
}

GameObject* ObjectBuilder::FindFromRoot(std::string_view path) {
    if (!reading) return nullptr;
    if (!reading->_isScene) return reading->_roots.front()->FindChild(path);
    const std::string_view name = path.substr(0, path.find('/'));
    for (GameObject* root : reading->_roots) {
        // For "Lamp/arm/bulb" the name is "Lamp" and the rest starts at 5, "arm/bulb". For "Lamp"
        // alone, min gives 4 instead of 5, as substr throws beyond the end. The first root of that
        // name wins.
        if (root->name == name) return root->FindChild(path.substr(std::min(name.size() + 1, path.size())));
    }
    return nullptr;
}

void ObjectBuilder::Build(const Document& document, const std::function<void(Field)>& makeRoots) {
    const Connection restore([outer = std::exchange(reading, this)] { reading = outer; });
    try {
        Field::ReadDocument(document, [&](Field root) {
            makeRoots(root);
            // Runs after makeRoots, so a field can refer to an object that comes later in the
            // document.
            for (const auto& [component, fields] : _unread) {
                fields("enabled", component->_enabled);
                fields.Blame([&] { component->Read(fields); });
            }
        });
    } catch (...) {
        for (GameObject* root : _roots) root->DestroyImmediate();
        throw;
    }
}

void ObjectBuilder::Make(const Field& fields, std::string name, GameObject* parent, bool isRoot) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    // Held inactive until Wake. The authored "active" goes into `_activeSelf` instead.
    object._active = false;
    // Recorded before any field is read, so that Build can destroy the object if one of them
    // fails.
    if (isRoot) _roots.push_back(&object);

    fields("active", object._activeSelf);
    fields("layer", object.layer);
    fields("position", object.transform.localPosition);
    fields("scale", object.transform.localScale);
    if (Vec3 degrees; fields("rotation", degrees)) object.transform.localRotation = FromEuler(degrees);

    for (const auto& member : fields.Value().items()) {
        const std::string& type = member.key();
        const auto component = !type.empty() && type[0] >= 'A' && type[0] <= 'Z' ? fields.Find(type) : std::nullopt;
        if (!component) continue;
        // "Lamp#2" is looked up as "Lamp", which lets one object carry several components of a
        // type.
        const auto factory = Factories().find(type.substr(0, type.find('#')));
        if (factory == Factories().end()) component->Fail("unknown component");
        object.Attach(factory->second());
        _unread.emplace_back(object._components.back().get(), component->WithScope(&object));
    }
    MakeChildren(fields, &object);
}

void ObjectBuilder::MakeChildren(const Field& fields, GameObject* parent) {
    const auto children = fields.Find("children");
    if (!children) return;
    for (const auto& [key, child] : children->Members()) Make(child, key.substr(0, key.find('#')), parent, !parent);
}

void ObjectBuilder::Wake(const std::function<void()>& beforeHooks) {
    std::vector<std::shared_ptr<Component>> components;
    // The whole tree is marked before any component is refreshed. The shared pointers keep
    // components alive even if an earlier one's hook destroys them.
    for (GameObject* root : _roots) root->MarkActive(components);
    beforeHooks();
    for (const auto& component : components) component->Refresh();
}

}  // namespace Engine
