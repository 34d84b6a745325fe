/*
 * Keeps the plug-in functions in one table, keyed by library and entry name. Each is stored as a
 * std::any holding its function pointer, which lets the templates in the header check the
 * signature on the way out.
 */
#include "Device/Plugins.h"

#include <map>
#include <mutex>

#include <fmt/format.h>

namespace Device::Plugins {
namespace {

struct Table {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, std::any> entries;
};

Table& Exports() {
    // Never deleted, so it can still be used while other statics are being destroyed.
    static auto& table = *new Table;
    return table;
}

}  // namespace

EntryNotFound::EntryNotFound(const std::string& library, const std::string& entry)
    : std::runtime_error(fmt::format(R"(No plug-in "{}" has an entry "{}" of that signature.)", library, entry)) {}

std::any Detail::Find(const std::string& library, const std::string& entry) {
    const std::lock_guard lock(Exports().mutex);
    const auto found = Exports().entries.find({library, entry});
    // A copy, so the function is called without the lock. An empty one fails the caller's cast
    // just as a wrong signature does.
    return found == Exports().entries.end() ? std::any() : found->second;
}

void Detail::Export(const std::string& library, const std::string& entry, std::any function) {
    const std::lock_guard lock(Exports().mutex);
    Exports().entries[{library, entry}] = std::move(function);
}

}  // namespace Device::Plugins
