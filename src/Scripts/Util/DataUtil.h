// Any thread.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace Quillmere::Scripts::Util::DataUtil {

// An independent copy. T must hold its data by value: a pointer among its members would stay shared.
template <std::copy_constructible T>
    requires(!std::is_pointer_v<T>)
T DeepCopy(const T& value) {
    return value;
}

template <class T>
std::shared_ptr<std::remove_const_t<T>> DeepCopy(const std::shared_ptr<T>& value) {
    return value ? std::make_shared<std::remove_const_t<T>>(DeepCopy(*value)) : nullptr;
}

}  // namespace Quillmere::Scripts::Util::DataUtil
