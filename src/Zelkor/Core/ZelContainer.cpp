/*
 * Fills a map from type to object once, then answers look-ups from it. The first Resolve or
 * AutoRegister runs the whole registration: settings, modules, extensions, launchers. The order
 * matters, because each stage can look up what the stages before it have published.
 */
#include "Zelkor/Core/ZelContainer.h"

#include <stdexcept>
#include <string>

#include "Zelkor/Core/TypeRegistry.h"
#include "Zelkor/Core/Zel.h"

namespace Zelkor::Core {
namespace {

using Log::LogLevel;

// One that cannot start must not keep the others from it.
void InitQuietly(auto& part) {
    try {
        part.Init();
    } catch (const std::exception&) {}
}

}  // namespace

// Has to come before the first Resolve, which uses up the one registration even when there is no
// registry.
void ZelContainer::UseRegistry(TypeRegistry registry) {
    _registry = std::make_shared<TypeRegistry>(std::move(registry));
}

void ZelContainer::AutoRegister() {
    if (_isInitialized) return;
    // Set before the work, because a part that calls Resolve while it is made or started comes
    // back here. It then gets what is published so far, and no second registration begins.
    _isInitialized = true;
    if (!_registry) return;
    RegisterSettings();
    RegisterModules();
    RegisterExtension();
    for (const auto& launch : _registry->launchers) launch();
}

void ZelContainer::RegisterSettings() {
    for (const auto& [type, load] : _registry->settings) {
        Zel::Log("RegisterSetting : " + FullName(type), LogLevel::Debug);
        if (auto asset = load()) {
            Add(type, std::move(asset));
        } else {
            Zel::Log("RegisterSetting : Not Found : " + FullName(type), LogLevel::Warn);
        }
    }
}

void ZelContainer::RegisterModules() {
    // Three passes: all modules are made, then published, then started. An Init can therefore find
    // every published module, while a module being made finds none of the others.
    std::vector<TypeRegistry::Module> modules;
    for (const auto& create : _registry->modules) modules.push_back(create());

    for (const auto& [type, module, apis] : modules) {
        _modules.push_back(module);
        const std::string name = FullName(type);
        Zel::Log("RegisterModule : " + name, LogLevel::Debug);
        if (!module->ModuleSetting()) {
            Zel::Log("RegisterModule : Continue : " + name + " : ModuleSetting Not Found", LogLevel::Debug);
            continue;
        }
        // Callers count on finding a disabled module all the same.
        if (!module->ModuleSetting()->Enable) {
            Zel::Log("RegisterModule : Continue : " + name + " : Module Disabled", LogLevel::Debug);
        }
        for (const auto& api : apis) {
            Zel::Log("RegisterAPI : " + FullName(api.type), LogLevel::Debug);
            // Unlike Add, this lets a later module take over an interface from an earlier one. The
            // earlier one stays in _modules and is still started.
            _instances.insert_or_assign(api.type, api.instance);
        }
    }

    // A module whose Init throws stays published, so Resolve goes on returning it.
    for (const auto& module : _modules) InitQuietly(*module);
}

void ZelContainer::RegisterExtension() {
    // Extensions are made, published and started one at a time, so each finds only those listed
    // before it. One without an enabled setting is neither published nor started.
    for (const auto& create : _registry->extensions) {
        const auto [extension, entry] = create();
        if (!extension.ExtensionSetting() || !extension.ExtensionSetting()->Enable) continue;
        Zel::Log("RegisterExtension : " + FullName(entry.type), LogLevel::Debug);
        Add(entry.type, entry.instance);
        InitQuietly(extension);
    }
}

std::shared_ptr<void> ZelContainer::Resolve(std::type_index type) {
    AutoRegister();
    const auto found = _instances.find(type);
    if (found == _instances.end()) {
        Zel::Log("没有找到" + FullName(type), LogLevel::Warn);
        return nullptr;
    }
    // A type can be held with a null instance; the separate warning tells this from a type that
    // was never added.
    if (!found->second) Zel::Log(FullName(type) + " 为空", LogLevel::Warn);
    return found->second;
}

void ZelContainer::Add(std::type_index type, std::shared_ptr<void> instance) {
    if (!_instances.try_emplace(type, std::move(instance)).second) {
        throw std::invalid_argument("The container already holds a " + FullName(type));
    }
}

}  // namespace Zelkor::Core
