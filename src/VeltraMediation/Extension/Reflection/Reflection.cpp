/*
 * Finds members by walking type descriptions that were registered by hand, then calls the
 * functions stored in them. A search starts at the given type and climbs the chain of bases, so a
 * derived field hides a base field of the same name. Methods are also tested against the
 * arguments, and one that does not fit lets the search go on to the next, in the bases too.
 */
#include "VeltraMediation/Extension/Reflection/Reflection.h"

#include <deque>
#include <stdexcept>

namespace VeltraMediation::Extension::Reflection {
namespace {

using MethodHandler::Arguments;
using MethodHandler::NamedArguments;

// Appending to a deque leaves references to its elements valid. The references that Register
// returns and the base pointers between types rely on this; a vector would move its elements as it
// grows.
std::deque<Type>& Types() {
    static auto& types = *new std::deque<Type>;
    return types;
}

bool Matches(const auto& member, const std::string& name, BindingFlags flags) {
    return member.name == name && (flags == BindingFlags::Any || member.isStatic == (flags == BindingFlags::Static));
}

// One value for each parameter, or nothing when the arguments do not fit.
std::optional<Arguments> Bind(const MethodInfo& method, Arguments values, NamedArguments named) {
    if (values.size() > method.parameters.size()) return std::nullopt;
    // Each missing value is appended in its turn, so the size test holds for every parameter past
    // the given ones. With parameters a, b = 2 and c = 3, the argument 1 and a named c of 9 give
    // 1, 2, 9.
    for (std::size_t i = 0; i < method.parameters.size(); ++i) {
        const ParameterInfo& parameter = method.parameters[i];
        if (i == values.size()) {
            if (!parameter.defaultValue) return std::nullopt;
            const auto given = named.extract(parameter.name);
            values.push_back(given ? given.mapped() : *parameter.defaultValue);
        }
        // Types must be identical, with no conversion: an int does not fit a long parameter. An
        // empty value fits any type.
        if (values[i].has_value() && parameter.type != values[i].type()) return std::nullopt;
    }
    // A name still left here is unknown or belongs to a parameter already given by position. The
    // map is this call's own copy, so the next candidate starts with all the names.
    if (!named.empty()) return std::nullopt;
    return values;
}

}  // namespace

const Type& TypeHandler::Register(Type type) {
    return Types().emplace_back(std::move(type));
}

const Type* TypeHandler::FindClass(const std::string& assemblyName, const std::string& className) {
    for (const Type& type : Types()) {
        if (type.fullName == className && (assemblyName.empty() || type.assemblyName == assemblyName)) return &type;
    }
    return nullptr;
}

const FieldInfo& FieldHandler::GetField(const Type& type, const std::string& fieldName, BindingFlags bindingAttr) {
    for (const FieldInfo& field : type.fields) {
        if (Matches(field, fieldName, bindingAttr)) return field;
    }
    if (!type.base) throw std::runtime_error("Field " + type.Name() + "." + fieldName + " not found");
    return GetField(*type.base, fieldName, bindingAttr);
}

std::any FieldHandler::GetFieldValue(const Type& type, void* instance, const std::string& fieldName,
                                     BindingFlags bindingAttr) {
    return GetField(type, fieldName, bindingAttr).get(instance);
}

void FieldHandler::SetFieldValue(const Type& type, void* instance, const std::string& fieldName, const std::any& value,
                                 BindingFlags bindingAttr) {
    GetField(type, fieldName, bindingAttr).set(instance, value);
}

std::any MethodHandler::InvokeMethod(const Type& type, void* instance, const std::string& methodName,
                                     const Arguments& args, const NamedArguments& namedArgs, BindingFlags bindingAttr) {
    for (const Type* owner = &type; owner; owner = owner->base) {
        for (const MethodInfo& method : owner->methods) {
            if (!Matches(method, methodName, bindingAttr)) continue;
            // The first fit wins, in order of registration and with derived types before bases;
            // there is no ranking of closer matches.
            if (const auto values = Bind(method, args, namedArgs)) return method.invoke(instance, *values);
        }
    }
    throw std::runtime_error("Method " + type.Name() + "." + methodName + " not found");
}

}  // namespace VeltraMediation::Extension::Reflection
