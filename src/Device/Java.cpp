/*
 * Carries calls by name across the bridge, in both directions. Object and Class attach the thread
 * for the length of a call and pass it to the back end; Methods picks the native function for a
 * call that comes the other way. Failures on this side are thrown as Exception, worded like Java's
 * own.
 */
#include "Device/Java.h"

#include <array>

#include <fmt/format.h>

#include "Device/Services.h"

namespace Device::Java {
namespace {

// How many AttachedThread scopes are open on this thread.
thread_local int attachments = 0;

}  // namespace

Value Object::Invoke(std::string_view method, Arguments arguments) const {
    if (!_instance) throw Exception(fmt::format("java.lang.NullPointerException: {} called on null", method));
    const AttachedThread attached;
    return _instance->Invoke(method, arguments);
}

std::string_view Value::TypeName() const {
    // In the order of the variant's alternatives, since index() picks the name. The assertion
    // checks the count, not the order.
    static constexpr std::array names{"null", "boolean", "int", "long", "float", "double", "String", "Object", "Proxy"};
    static_assert(names.size() == std::variant_size_v<decltype(_value)>);
    return names[_value.index()];
}

void Value::ThrowWrongType() const {
    throw Exception(fmt::format("java.lang.ClassCastException: unexpected {}", TypeName()));
}

Methods& Methods::AddOverload(std::string name, Overload overload) {
    _overloads[std::move(name)].push_back(std::move(overload));
    return *this;
}

Value Methods::Invoke(std::string_view name, Arguments arguments) const {
    if (const auto found = _overloads.find(name); found != _overloads.end()) {
        for (const Overload& overload : found->second) {
            // An empty result means that the arguments did not fit. A void function gives a null
            // Value, which still counts as a result and ends the search.
            if (auto result = overload(arguments)) return std::move(*result);
        }
    }
    std::string types;
    for (const Value& argument : arguments) types.append(types.empty() ? "" : ", ").append(argument.TypeName());
    throw Exception(fmt::format("java.lang.NoSuchMethodError: {}.{}({})", _owner, name, types));
}

Value Class::Invoke(std::string_view method, Arguments arguments) const {
    const AttachedThread attached;
    return Get<VirtualMachine>().InvokeStatic(_name, method, arguments);
}

AttachedThread::AttachedThread() {
    if (attachments == 0) Get<VirtualMachine>().AttachThread();
    // Counted after attaching, so a failed attach leaves the count at 0. Two nested scopes go 0,
    // 1, 2, 1, 0 and attach and detach once.
    ++attachments;
}

AttachedThread::~AttachedThread() {
    if (--attachments == 0) Get<VirtualMachine>().DetachThread();
}

}  // namespace Device::Java
