/*
 * Runs Java calls as native functions by looking up the class name in a table and passing the
 * method and arguments to that class's entry. Static calls go through the virtual machine,
 * instance calls through an object that owns its methods. The table has no lock, so definitions
 * must be finished before other threads call.
 */
#include "StandIns/JavaClasses.h"

#include <map>

#include "Device/Services.h"

namespace StandIns {
namespace {

namespace Java = Device::Java;

std::map<std::string, Java::Methods>& Classes() {
    static auto& classes = *new std::map<std::string, Java::Methods>;
    return classes;
}

class LocalMachine : public Java::VirtualMachine {
public:
    Java::Value InvokeStatic(const std::string& className, std::string_view method,
                             Java::Arguments arguments) override {
        const auto found = Classes().find(className);
        // Calling an undefined class fails with a Java exception, as it would on a device.
        if (found == Classes().end()) throw Java::Exception("java.lang.ClassNotFoundException: " + className);
        return found->second.Invoke(method, arguments);
    }

    // The classes are native code, which any thread can run as it is.
    void AttachThread() override {}
    void DetachThread() override {}
};

class LocalInstance : public Java::Instance {
public:
    explicit LocalInstance(Java::Methods methods) : _methods(std::move(methods)) {}

    Java::Value Invoke(std::string_view method, Java::Arguments arguments) override {
        return _methods.Invoke(method, arguments);
    }

private:
    Java::Methods _methods;
};

}  // namespace

Java::Methods& DefineJavaClass(const std::string& name) {
    // A map keeps its nodes in place, so the reference stays valid while other classes are
    // defined. Defining the same name again overwrites the table behind that reference.
    return Classes().insert_or_assign(name, Java::Methods(name)).first->second;
}

Java::Object MakeJavaObject(Java::Methods methods) {
    return Java::Object(std::make_shared<LocalInstance>(std::move(methods)));
}

void InstallJava() {
    Device::Provide<Java::VirtualMachine>(std::make_shared<LocalMachine>());
}

}  // namespace StandIns
