// The types that the container makes, in the order in which it makes them.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "Zelkor/Core/Module.h"

namespace Zelkor::Core {

struct TypeRegistry {
    // An object as the container holds it: already cast to the type it is asked for by.
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    struct Module {
        std::type_index type;
        std::shared_ptr<IModule> instance;
        std::vector<Entry> apis;
    };
    struct Extension {
        IExtension& instance;
        Entry entry;
    };
    struct Asset {
        std::type_index type;
        std::function<std::shared_ptr<void>()> load;
    };

    template <class T>
    void AddSetting() {
        settings.push_back(
            {typeid(T), [] { return std::const_pointer_cast<T>(Setting::SerializeSetting::LoadSetting<T>()); }});
    }

    // At the end when there is no Next.
    template <class T, class Next>
    void AddSettingBefore() {
        AddSetting<T>();
        const auto last = std::prev(settings.end());
        std::rotate(std::ranges::find(settings.begin(), last, std::type_index(typeid(Next)), &Asset::type), last,
                    settings.end());
    }

    // T is published under each of Apis.
    template <class T, class... Apis>
    void AddModule() {
        modules.push_back([] {
            const auto module = std::make_shared<T>();
            return Module{typeid(T), module, {{typeid(Apis), std::shared_ptr<Apis>(module)}...}};
        });
    }

    template <class T>
    void AddExtension() {
        extensions.push_back([] {
            const auto extension = std::make_shared<T>();
            return Extension{*extension, {typeid(T), extension}};
        });
    }

    std::vector<Asset> settings;
    std::vector<std::function<Module()>> modules;
    std::vector<std::function<Extension()>> extensions;
    // Run when all else is registered.
    std::vector<std::function<void()>> launchers;
};

}  // namespace Zelkor::Core
