// Where the phone's and the vendors' services are found. Whoever implements one provides it before the first scene;
// from then on any thread may ask for it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Device {

struct ServiceMissing : std::runtime_error {
    explicit ServiceMissing(const std::type_info& service)
        : std::runtime_error(std::string("The device does not provide the service ") + service.name() + ".") {}
};

namespace Detail {
template <class Service>
std::shared_ptr<Service>& Provider() {
    static auto& provider = *new std::shared_ptr<Service>;
    return provider;
}
}  // namespace Detail

// Name the interface: Provide<UrlOpener>(std::make_shared<Browser>()). It replaces an earlier provider.
template <class Service>
void Provide(std::type_identity_t<std::shared_ptr<Service>> provider) {
    Detail::Provider<Service>() = std::move(provider);
}

template <class Service>
Service& Get() {
    if (const auto& provider = Detail::Provider<Service>()) return *provider;
    throw ServiceMissing(typeid(Service));
}

}  // namespace Device
