/*
 * Does the type checking and logging behind the event bus's templates. The header's Add, Remove
 * and PostEvent come through Find, which compares the stored list's delegate type with the
 * caller's; only after that match does the header cast the list to its concrete type.
 */
#include "Scripts/Architecture/Handlers/GameEventHandler.h"

#include <cstdlib>

#include <cxxabi.h>

namespace Quillmere::Scripts {

void GameEventHandler::PostEvent(EventID id) {
    if (LogUtils::IsEnabled()) LogUtils::UIEventLog("post event " + EnumName(id));
    if (auto* list = Find<>(id, Use::Post)) list->event();
}

GameEventHandler::AnyList* GameEventHandler::Find(EventID id, const std::type_info& type, Use use) {
    const auto found = _observers.find(id);
    // A list whose callbacks are all gone counts as missing, so the next registration may bring
    // another payload type: Add then replaces the old list.
    if (found == _observers.end() || found->second->Empty()) return nullptr;
    AnyList& list = *found->second;
    if (list.Type() == type) return &list;

    if (use == Use::Post) throw std::logic_error(fmt::format("在事件{}中尝试触发的委托类型错误", EnumName(id)));
    throw std::logic_error(fmt::format("在事件{}中尝试{}的委托类型不同[<{}>!=<{}>]", EnumName(id),
                                       use == Use::Add ? "添加" : "移除", TypeName(list.Type()), TypeName(type)));
}

std::string GameEventHandler::TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so free must release the result; on failure it is null
    // and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

void GameEventHandler::LogChange(EventID id, Use use) {
    if (!LogUtils::IsEnabled()) return;
    LogUtils::UIEventLog(use == Use::Add ? fmt::format("register event {}", EnumName(id))
                                         : fmt::format("unregister event {} success", EnumName(id)));
}

void GameEventHandler::LogPost(EventID id, const std::string& payload) {
    LogUtils::UIEventLog(fmt::format("post event {}, arg1 is {}", EnumName(id), payload));
}

}  // namespace Quillmere::Scripts
