// Native plug-in libraries, whose C functions are reached by library and entry name. Any thread.
//
//     Plugins::Find<void(int, const char*)>("beeper", "beep")(440, "hello");
#pragma once

#include <any>
#include <stdexcept>
#include <string>

namespace Device::Plugins {

// The library or the entry is missing, or the entry has another signature.
struct EntryNotFound : std::runtime_error {
    EntryNotFound(const std::string& library, const std::string& entry);
};

namespace Detail {
std::any Find(const std::string& library, const std::string& entry);
void Export(const std::string& library, const std::string& entry, std::any function);
}  // namespace Detail

template <class Signature>
Signature* Find(const std::string& library, const std::string& entry) {
    const std::any function = Detail::Find(library, entry);
    if (const auto* found = std::any_cast<Signature*>(&function)) return *found;
    throw EntryNotFound(library, entry);
}

// For a plug-in: Export("beeper", "beep", &Beep), or with +[](int pitch) { ... }. It replaces an earlier entry.
template <class Signature>
void Export(const std::string& library, const std::string& entry, Signature* function) {
    Detail::Export(library, entry, function);
}

}  // namespace Device::Plugins
