#include "Device/Java.h"
#include "Device/Plugins.h"
#include "Device/Services.h"
#include "StandIns/JavaClasses.h"
#include "Support/Support.h"

namespace Device {
namespace {

using testing::HasSubstr;

auto Fails(const std::string& part) {
    return testing::ThrowsMessage<Java::Exception>(HasSubstr(part));
}

TEST(Java, CallsAreMatchedByNameAndExactTypes) {
    StandIns::InstallJava();
    StandIns::DefineJavaClass("a.Box")
        .Add("kind", [](int) { return "int"; })
        .Add("kind", [](std::int64_t) { return "long"; })
        .Add("kind", [](bool, float) { return "two"; })
        .Add("kind", [](const std::optional<std::string>& text) { return text; });
    enum class Style { Banner };
    const Java::Class box("a.Box");

    // An enum travels as a Java int, so the first overload takes it.
    EXPECT_EQ(box.CallStatic<std::string>("kind", Style::Banner), "int");
    EXPECT_EQ(box.CallStatic<std::string>("kind", std::int64_t{1}), "long");
    EXPECT_EQ(box.CallStatic<std::string>("kind", true, 1.f), "two");
    EXPECT_EQ(box.CallStatic<std::string>("kind", "text"), "text");
    // Null reaches the string overload, which hands it back. Reading it as a plain string fails
    // further down, so a result that may be null needs the optional.
    EXPECT_EQ(box.CallStatic<std::optional<std::string>>("kind", nullptr), std::nullopt);

    // 1.0 is a double and is not narrowed to reach the overload with a float. The message spells
    // out the types that were looked for.
    EXPECT_THAT([&] { box.CallStatic("kind", true, 1.0); }, Fails("NoSuchMethodError: a.Box.kind(boolean, double)"));
    // The overload for int is found and runs, but its string result cannot be read as an int.
    EXPECT_THAT([&] { box.CallStatic<int>("kind", 1); }, Fails("ClassCastException"));
    EXPECT_THAT([&] { box.CallStatic<std::string>("kind", nullptr); }, Fails("ClassCastException"));
    EXPECT_THAT([] { Java::Class("a.Bag").CallStatic("kind"); }, Fails("ClassNotFoundException: a.Bag"));
    EXPECT_THAT([] { Java::Object().Call("kind"); }, Fails("NullPointerException"));
}

TEST(Java, AnObjectKeepsItsProxyAndCallsItUntilItIsReleased) {
    StandIns::InstallJava();
    StandIns::DefineJavaClass("a.Bell").Add(Java::Class::Constructor, [](std::shared_ptr<Java::Proxy> listener) {
        return StandIns::MakeJavaObject(
            Java::Methods("a.Bell").Add("ring", [listener](int times) { listener->Call("OnRing", times); }));
    });
    int rings = 0;
    auto listener = std::make_shared<Java::Proxy>("a.Listener");
    listener->On("OnRing", [&](int times) { rings += times; });
    const std::weak_ptr kept = listener;

    // The test gives up its own reference here, so kept.lock() below succeeds because the bell's
    // ring method still holds the proxy.
    const Java::Object bell = Java::Class("a.Bell").New(std::move(listener));
    bell.Call("ring", 2);
    kept.lock()->Release();
    // A released proxy ignores the call, so the sum stays 2 instead of reaching 5.
    bell.Call("ring", 3);
    EXPECT_EQ(rings, 2);
}

TEST(Java, AThreadIsAttachedOnceAndDetachedEvenAfterAFailure) {
    struct Machine : Java::VirtualMachine {
        Java::Value InvokeStatic(const std::string&, std::string_view method, Java::Arguments) override {
            if (method == "fail") throw Java::Exception("failed");
            trace += ".";
            return {};
        }
        void AttachThread() override { trace += "("; }
        void DetachThread() override { trace += ")"; }
        std::string trace;
    };
    const Java::Class box("a.Box");
    // With no virtual machine provided, the call fails before it reaches Java.
    EXPECT_THROW(box.CallStatic("work"), ServiceMissing);
    const auto machine = std::make_shared<Machine>();
    Provide<Java::VirtualMachine>(machine);

    EXPECT_THROW(box.CallStatic("fail"), Java::Exception);
    {
        const Java::AttachedThread attached;
        box.CallStatic("work");
        box.CallStatic("work");
    }
    // The first pair is the failing call, which throws before it adds a dot but is still detached.
    // The second pair spans both calls made under one AttachedThread.
    EXPECT_EQ(machine->trace, "()(..)");
}

TEST(Plugins, AnEntryIsFoundOnlyByItsLibraryNameAndSignature) {
    // The plus turns the lambda into a plain function pointer, whose type carries the signature
    // that Find must match.
    Plugins::Export("maths", "twice", +[](int value) { return 2 * value; });
    EXPECT_EQ(Plugins::Find<int(int)>("maths", "twice")(4), 8);
    EXPECT_THROW(Plugins::Find<int(int)>("other", "twice"), Plugins::EntryNotFound);
    EXPECT_THROW(Plugins::Find<int(float)>("maths", "twice"), Plugins::EntryNotFound);
}

}  // namespace
}  // namespace Device
