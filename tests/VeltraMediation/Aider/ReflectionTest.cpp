/*
 * Registers two small types by hand, a base with one instance field and a derived type with two
 * static overloads of one method, and looks them up by name. A plain int stands for the object,
 * since the field's getter and setter only cast the raw pointer.
 */
#include "Support/Support.h"
#include "VeltraMediation/Extension/Reflection/Reflection.h"

namespace VeltraMediation::Extension::Reflection {
namespace {

TEST(Reflection, FindsInheritedFieldsAndTheFirstMethodThatFits) {
    const FieldInfo count{
        "count", false, [](void* self) { return std::any(*static_cast<int*>(self)); },
        [](void* self, const std::any& value) { *static_cast<int*>(self) = std::any_cast<int>(value); }};
    const auto digits = [](void*, const auto& values) {
        return std::any(std::any_cast<int>(values[0]) * 10 + std::any_cast<int>(values[1]));
    };
    const Type& base = TypeHandler::Register({"Toys", "Toys.Base", nullptr, {count}});
    TypeHandler::Register({"Toys",
                           "Toys.Top",
                           &base,
                           {},
                           {{"Spin", true, {{"text", typeid(std::string)}}, [](auto...) { return std::any(-1); }},
                            {"Spin", true, {{"tens", typeid(int)}, {"ones", typeid(int), 7}}, digits}}});
    const Type& top = *TypeHandler::FindClass("", "Toys.Top");
    int object = 1;

    FieldHandler::SetInstanceFieldValue({top, &object}, "count", 5);
    EXPECT_EQ(object, 5);
    // The search starts at Top, yet the message names Base.
    EXPECT_THAT([&] { FieldHandler::GetStaticFieldValue(top, "count"); },
                testing::ThrowsMessage<std::runtime_error>("Field Base.count not found"));
    // The first overload wants a string, which 4 is not, so the second runs with its default: 4 *
    // 10 + 7.
    EXPECT_EQ(std::any_cast<int>(MethodHandler::InvokeStaticMethod(top, "Spin", {4})), 47);
    // A named argument replaces the default, giving 4 * 10 + 2, while an unknown name fits neither
    // overload.
    EXPECT_EQ(std::any_cast<int>(MethodHandler::InvokeStaticMethod(top, "Spin", {4}, {{"ones", 2}})), 42);
    EXPECT_THROW(MethodHandler::InvokeStaticMethod(top, "Spin", {4}, {{"other", 2}}), std::runtime_error);
    EXPECT_FALSE(TypeHandler::FindClass("Tools", "Toys.Top"));
}

}  // namespace
}  // namespace VeltraMediation::Extension::Reflection
