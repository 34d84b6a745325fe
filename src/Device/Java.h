// The bridge to the phone's Java side: classes, objects and callbacks, all reached by name. Any thread.
//
//     const Java::Class vibrator("com.example.Vibrator");
//     const bool shook = vibrator.CallStatic<bool>("shake", std::int64_t{40}, 255);
//
// Arguments keep their width, as in Java: an int does not pass for a long. Enumerations go as ints.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Device::Java {

// A missing class or method, a value of the wrong type, or whatever the Java side throws.
struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Proxy;
class Value;
using Arguments = std::span<const Value>;

// An object of the Java side, as a back end implements it.
class Instance {
public:
    virtual ~Instance() = default;
    virtual Value Invoke(std::string_view method, Arguments arguments) = 0;
};

// A shared handle to a Java object, or null.
class Object {
public:
    Object() = default;
    explicit Object(std::shared_ptr<Instance> instance) : _instance(std::move(instance)) {}
    explicit operator bool() const { return _instance != nullptr; }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const;

private:
    Value Invoke(std::string_view method, Arguments arguments) const;

    std::shared_ptr<Instance> _instance;
};

// Anything that crosses the bridge. As<T> and Is<T> take bool, int, int64_t, float, double, string, optional<string>
// (a text that may be null), Object, shared_ptr<Proxy> (both may be null too) and Value (anything).
class Value {
public:
    Value(std::nullptr_t = nullptr) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    Value(T number) : _value(number) {}
    template <class T>
        requires std::is_enum_v<T>
    Value(T enumerator) : _value(static_cast<int>(enumerator)) {}
    Value(std::string text) : _value(std::move(text)) {}
    Value(std::string_view text) : _value(std::string(text)) {}
    Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
    Value(std::optional<std::string> text) : Value(text ? Value(std::move(*text)) : Value()) {}
    Value(Object object) {
        if (object) _value = std::move(object);
    }
    template <std::derived_from<Proxy> T>
    Value(std::shared_ptr<T> proxy) {
        if (proxy) _value = std::shared_ptr<Proxy>(std::move(proxy));
    }

    bool IsNull() const { return _value.index() == 0; }
    // As Java spells it: "long", "String".
    std::string_view TypeName() const;

    template <class T>
    bool Is() const {
        if constexpr (std::same_as<T, Value>) {
            return true;
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            return IsNull() || Is<std::string>();
        } else {
            return std::holds_alternative<T>(_value) ||
                   (IsNull() && (std::same_as<T, Object> || std::same_as<T, std::shared_ptr<Proxy>>));
        }
    }

    // Throws Exception unless Is<T>(). As<void> drops the value.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else if constexpr (!std::is_void_v<T>) {
            if (!Is<T>()) ThrowWrongType();
            if (IsNull()) return T{};
            return std::get<std::conditional_t<std::same_as<T, std::optional<std::string>>, std::string, T>>(_value);
        }
    }

private:
    [[noreturn]] void ThrowWrongType() const;

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Object, std::shared_ptr<Proxy>>
        _value;
};

// Typed functions that are called by name. Of several with one name, the first whose parameters fit runs.
class Methods {
public:
    // `owner` is the class or interface that errors name.
    explicit Methods(std::string owner) : _owner(std::move(owner)) {}
    const std::string& Owner() const { return _owner; }

    // Parameters are of the types that Value::As takes; the result is void or anything that makes a Value.
    template <class F>
    Methods& Add(std::string name, F function) {
        return AddTyped(std::move(name), std::function(std::move(function)));
    }

    // Throws Exception when no method fits.
    Value Invoke(std::string_view name, Arguments arguments) const;

private:
    // Gives nothing when the arguments do not fit.
    using Overload = std::function<std::optional<Value>(Arguments)>;

    template <class Result, class... Params>
    Methods& AddTyped(std::string name, std::function<Result(Params...)> function) {
        return AddOverload(std::move(name), [function = std::move(function)](Arguments arguments) {
            return [&]<std::size_t... I>(std::index_sequence<I...>) -> std::optional<Value> {
                if (arguments.size() != sizeof...(I) || !(arguments[I].template Is<std::decay_t<Params>>() && ...)) {
                    return std::nullopt;
                }
                if constexpr (std::is_void_v<Result>) {
                    function(arguments[I].template As<std::decay_t<Params>>()...);
                    return Value();
                } else {
                    return Value(function(arguments[I].template As<std::decay_t<Params>>()...));
                }
            }(std::index_sequence_for<Params...>());
        });
    }
    Methods& AddOverload(std::string name, Overload overload);

    std::string _owner;
    std::map<std::string, std::vector<Overload>, std::less<>> _overloads;
};

// A native object that implements a Java interface. Pass it as a shared_ptr; the Java side keeps it for as long as it
// needs it, and calls it on threads of its own.
class Proxy {
public:
    explicit Proxy(std::string interfaceName) : _methods(std::move(interfaceName)) {}
    virtual ~Proxy() = default;

    const std::string& InterfaceName() const { return _methods.Owner(); }

    // Implements a method, before the proxy is handed over: On("OnDenied", [this](bool forever) { ... }).
    template <class F>
    void On(std::string method, F function) {
        _methods.Add(std::move(method), std::move(function));
    }

    // Releases the Java half: calls that begin after this do nothing and give null.
    void Release() { _released = true; }

    // For the Java side.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const {
        const std::vector<Value> arguments{Value(std::forward<Args>(args))...};
        return (_released ? Value() : _methods.Invoke(method, arguments)).template As<Result>();
    }

private:
    Methods _methods;
    std::atomic<bool> _released = false;
};

// A Java class. It is looked up at each call, so a missing one fails the call.
class Class {
public:
    explicit Class(std::string name) : _name(std::move(name)) {}

    template <class Result = void, class... Args>
    Result CallStatic(std::string_view method, Args&&... args) const {
        return Invoke(method, std::vector<Value>{Value(std::forward<Args>(args))...}).template As<Result>();
    }

    template <class... Args>
    Object New(Args&&... args) const {
        return CallStatic<Object>(Constructor, std::forward<Args>(args)...);
    }

    // The name by which a back end is asked for a new object.
    static constexpr const char* Constructor = "<init>";

private:
    Value Invoke(std::string_view method, Arguments arguments) const;

    std::string _name;
};

template <class Result, class... Args>
Result Object::Call(std::string_view method, Args&&... args) const {
    return Invoke(method, std::vector<Value>{Value(std::forward<Args>(args))...}).template As<Result>();
}

// Keeps the calling thread attached to the virtual machine; scopes nest. A call from a thread that is not attached
// attaches it for that call alone.
class AttachedThread {
public:
    AttachedThread();
    ~AttachedThread();
    AttachedThread(const AttachedThread&) = delete;
    AttachedThread& operator=(const AttachedThread&) = delete;
};

// The back end, a service of the device.
class VirtualMachine {
public:
    virtual ~VirtualMachine() = default;

    virtual Value InvokeStatic(const std::string& className, std::string_view method, Arguments arguments) = 0;
    virtual void AttachThread() = 0;
    virtual void DetachThread() = 0;
};

}  // namespace Device::Java
