#pragma once

#include <stdexcept>

namespace Languages::Library {

// The library was asked for something that it does not have: a picture, or a language by an unknown code.
struct NotSupported : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Languages::Library
