// Fields, methods and types by name, for the types that have been registered. One thread at a time.
//
// An instance is a pointer to the registered type, or null for a static member. An empty `any` stands for null.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace VeltraMediation::Extension::Reflection {

// Which members a look-up sees.
enum class BindingFlags { Instance, Static, Any };

struct FieldInfo {
    std::string name;
    bool isStatic = false;
    std::function<std::any(void* instance)> get;
    std::function<void(void* instance, const std::any& value)> set;
};

struct ParameterInfo {
    std::string name;
    std::type_index type;
    std::optional<std::any> defaultValue;
};

struct MethodInfo {
    std::string name;
    bool isStatic = false;
    std::vector<ParameterInfo> parameters;
    std::function<std::any(void* instance, const std::vector<std::any>& arguments)> invoke;
};

struct Type {
    std::string Name() const { return fullName.substr(fullName.rfind('.') + 1); }

    std::string assemblyName;
    std::string fullName;
    // Its only base, which lies at the start of an instance.
    const Type* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

// An object together with its own type.
struct Instance {
    const Type& type;
    void* object;
};

namespace TypeHandler {

// The type lasts as long as the process.
const Type& Register(Type type);
// The first of that name; in any assembly when none is named. Null when there is none.
const Type* FindClass(const std::string& assemblyName, const std::string& className);

}  // namespace TypeHandler

// These look in the base types too, and throw when none has the field.
namespace FieldHandler {

const FieldInfo& GetField(const Type& type, const std::string& fieldName, BindingFlags bindingAttr);
std::any GetFieldValue(const Type& type, void* instance, const std::string& fieldName, BindingFlags bindingAttr);
void SetFieldValue(const Type& type, void* instance, const std::string& fieldName, const std::any& value,
                   BindingFlags bindingAttr);

inline std::any GetInstanceFieldValue(Instance instance, const std::string& fieldName) {
    return GetFieldValue(instance.type, instance.object, fieldName, BindingFlags::Instance);
}
inline void SetInstanceFieldValue(Instance instance, const std::string& fieldName, const std::any& value) {
    SetFieldValue(instance.type, instance.object, fieldName, value, BindingFlags::Instance);
}
inline std::any GetStaticFieldValue(const Type& type, const std::string& fieldName) {
    return GetFieldValue(type, nullptr, fieldName, BindingFlags::Static);
}
inline void SetStaticFieldValue(const Type& type, const std::string& fieldName, const std::any& value) {
    SetFieldValue(type, nullptr, fieldName, value, BindingFlags::Static);
}

}  // namespace FieldHandler

// These call the first method of that name that every argument fits, and throw when there is none. A named argument
// can only replace a default.
namespace MethodHandler {

using Arguments = std::vector<std::any>;
using NamedArguments = std::map<std::string, std::any>;

std::any InvokeMethod(const Type& type, void* instance, const std::string& methodName, const Arguments& args,
                      const NamedArguments& namedArgs, BindingFlags bindingAttr);

inline std::any InvokeInstanceMethod(Instance instance, const std::string& methodName, const Arguments& args,
                                     const NamedArguments& namedArgs = {}) {
    return InvokeMethod(instance.type, instance.object, methodName, args, namedArgs, BindingFlags::Instance);
}
inline std::any InvokeStaticMethod(const Type& type, const std::string& methodName, const Arguments& args,
                                   const NamedArguments& namedArgs = {}) {
    return InvokeMethod(type, nullptr, methodName, args, namedArgs, BindingFlags::Static);
}

}  // namespace MethodHandler
}  // namespace VeltraMediation::Extension::Reflection
