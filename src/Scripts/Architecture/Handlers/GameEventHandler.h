// The game's event bus. Main thread only.
//
//     auto& bus = GameEventHandler::Instance();
//     bus.Register(EventID::OnGoldUpdate, this, &GoldBar::Show);   // The payload's type is the method's.
//     bus.Register<int>(EventID::OnGoldUpdate, [](int gold) { ... });
//     bus.PostEvent(EventID::OnGoldUpdate, 5);
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "Scripts/Architecture/Handlers/EventID.h"
#include "Scripts/Architecture/Singleton.h"
#include "Scripts/Prelude.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts {

// An id keeps the payload type of its first callback for as long as it has any; using it with another type throws
// logic_error. A post calls, in order, the callbacks that were there when it began, and their exceptions reach the
// poster. The callbacks of a destroyed component drop out by themselves.
class GameEventHandler : public Singleton<GameEventHandler> {
public:
    void Register(EventID id, Action callback) { Add(id, std::move(callback)); }
    template <class T>
    void Register(EventID id, Delegate<T> callback) {
        Add(id, std::move(callback));
    }
    template <class Owner, class Result, class Class, class... T>
    void Register(EventID id, Owner* owner, Result (Class::*method)(T...)) {
        Add(id, Delegate<std::decay_t<T>...>(owner, method));
    }

    // Removes the latest registration of the callback.
    void Unregister(EventID id, const Action& callback) { Remove(id, callback); }
    template <class T>
    void Unregister(EventID id, const Delegate<T>& callback) {
        Remove(id, callback);
    }
    template <class Owner, class Result, class Class, class... T>
    void Unregister(EventID id, Owner* owner, Result (Class::*method)(T...)) {
        Remove(id, Delegate<std::decay_t<T>...>(owner, method));
    }

    void UnregisterAll(EventID id) { _observers.erase(id); }

    void PostEvent(EventID id);
    template <class T>
    void PostEvent(EventID id, T arg1) {
        if (LogUtils::IsEnabled()) LogPost(id, PayloadText(arg1));
        if (auto* list = Find<T>(id, Use::Post)) list->event(arg1);
    }

private:
    friend Singleton;
    GameEventHandler() = default;

    enum class Use { Add, Remove, Post };

    struct AnyList {
        virtual ~AnyList() = default;
        virtual const std::type_info& Type() const = 0;
        virtual bool Empty() const = 0;
    };

    template <class... T>
    struct List final : AnyList {
        const std::type_info& Type() const override { return typeid(Delegate<T...>); }
        bool Empty() const override { return event.Empty(); }

        Event<T...> event;
    };

    // Null when nobody listens. Throws when they listen with another type.
    AnyList* Find(EventID id, const std::type_info& type, Use use);
    template <class... T>
    List<T...>* Find(EventID id, Use use) {
        return static_cast<List<T...>*>(Find(id, typeid(Delegate<T...>), use));
    }

    template <class... T>
    void Add(EventID id, Delegate<T...> callback) {
        auto* list = Find<T...>(id, Use::Add);
        if (!list) _observers[id].reset(list = new List<T...>);
        list->event += std::move(callback);
        LogChange(id, Use::Add);
    }

    template <class... T>
    void Remove(EventID id, const Delegate<T...>& callback) {
        if (auto* list = Find<T...>(id, Use::Remove)) {
            LogChange(id, Use::Remove);
            list->event -= callback;
        }
    }

    template <class T>
    static std::string PayloadText(const T& payload) {
        if constexpr (NamedEnum<T>) {
            return EnumName(payload);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Strings::ToText(payload);
        } else if constexpr (std::same_as<T, Vec3>) {
            return LogUtils::PointText(payload);
        } else {
            return TypeName(typeid(T));
        }
    }

    static std::string TypeName(const std::type_info& type);
    static void LogChange(EventID id, Use use);
    static void LogPost(EventID id, const std::string& payload);

    std::unordered_map<EventID, std::unique_ptr<AnyList>> _observers;
};

}  // namespace Quillmere::Scripts
