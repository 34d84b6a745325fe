// Authored JSON. Any thread.
//
// A document may hold comments, and reuse others: an object with "$ref": "common/Buttons#green" stands for the value
// at that place (the file without ".json", then optionally "#" and keys joined by "/"; no file means this one). The
// object's other keys are merged over it, deeply, and a null removes a key.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "Engine/Core/Json.h"

namespace Engine {

// A missing or malformed asset. The message names the file, and the field when there is one.
struct AssetError : std::runtime_error {
    AssetError(const std::string& file, const std::string& field, const std::string& problem);
};

struct Document {
    using Reader = std::function<std::string(const std::string& file)>;

    // Parses `file` and resolves its references, getting every text from `read`.
    static Document Parse(const std::string& file, const Reader& read);

    std::string file;
    Json root;
};

}  // namespace Engine
