// An authored tree of objects. Main thread only.
//
//     {
//       "position": [0, 1, 0], "rotation": [0, 0, 45], "scale": 2, "layer": "UI", "active": true,
//       "Lamp": {"power": 3, "bulb": "arm/bulb"},
//       "children": {"arm": {"children": {"bulb": {"$ref": "common/Bulb"}}}}
//     }
//
// Every key is optional. One that starts with a capital is a component, in the order of waking. A child is named by
// its key, up to a "#" that tells namesakes apart, and is on its parent's layer unless it says otherwise.
#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {

class Template {
public:
    static std::shared_ptr<const Template> Load(const std::string& name);
    Template(std::string name, std::shared_ptr<const Document> document);

    // The last part of the asset's name.
    const std::string& Name() const { return _name; }

    // Builds "NAME(Clone)" with its authored local pose, as the last child of `parent` or as a root. Its components
    // are awake when this returns. A mistake in the data throws AssetError and leaves nothing behind.
    GameObject& Instantiate(GameObject* parent = nullptr) const;

private:
    std::string _name;
    std::shared_ptr<const Document> _document;
};

namespace Catalog {

GameObject& Instantiate(const std::string& address, GameObject* parent = nullptr);
// Finishes in a later frame, in the order of the requests. Cancelled if `parent` is destroyed meanwhile.
Task<Ref<GameObject>> InstantiateAsync(std::string address, GameObject* parent = nullptr);

}  // namespace Catalog
}  // namespace Engine
