// Internal to the scene graph: turns a document into objects, in three steps so that references can point anywhere.
// It makes all objects and components, has the components read their fields, and only then wakes them.
#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

class ObjectBuilder {
public:
    static GameObject& Instantiate(const Document& document, std::string name, GameObject* parent);
    // Destroys the roots that are not persistent and builds the document's. `built` runs before they wake.
    static void ReplaceScene(const Document& document, const std::function<void()>& built);

    // What a path that starts with "/" names in the document being read; null when there is nothing.
    static GameObject* FindFromRoot(std::string_view path);

private:
    // Leaves nothing behind when it throws.
    void Build(const Document& document, const std::function<void(Field)>& makeRoots);
    void Make(const Field& fields, std::string name, GameObject* parent, bool isRoot);
    void MakeChildren(const Field& fields, GameObject* parent);
    void Wake(const std::function<void()>& beforeHooks);

    std::vector<GameObject*> _roots;
    std::vector<std::pair<Component*, Field>> _unread;
    bool _isScene = false;
};

}  // namespace Engine
