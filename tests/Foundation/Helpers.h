#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Strings.h"
#include "Engine/Core/Workers.h"
#include "Foundation/Archive/Archives.h"
#include "Support/Support.h"

namespace Testing {

// What `action` throws, as text; empty when it returns.
std::string ErrorOf(auto action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// "6E 0A" as two bytes.
inline std::string Hex(std::string_view digits) {
    std::string bytes;
    for (const auto pair : Engine::Strings::Split(digits, ' ')) {
        bytes += static_cast<char>(std::stoi(std::string(pair), nullptr, 16));
    }
    return bytes;
}

// These reach the data folder past any injected fault.
inline std::optional<std::string> Stored(const std::string& file) {
    return Engine::RealFiles().ReadIfExists(DataFolder() / file);
}

inline void Store(const std::string& file, std::string_view bytes) {
    Engine::RealFiles().CreateFolders((DataFolder() / file).parent_path());
    Engine::RealFiles().Open(DataFolder() / file, Engine::OpenMode::Truncate)->Write(0, bytes);
}

inline std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& path : Engine::RealFiles().List(DataFolder() / folder)) names.push_back(path.filename());
    return names;
}

// A new instance, loaded from what the writers have left.
template <class Kind>
std::shared_ptr<Kind> Reopen(std::string_view name) {
    Engine::Workers::Settle();
    Foundation::Archive::Archives::ReleaseArchive<Kind>(name);
    return Foundation::Archive::Archives::GetArchive<Kind>(name);
}

struct Note {
    int number = 0;
    std::string text;

    void Fields(auto& field) {
        field("number", number);
        field("text", text);
    }
};

}  // namespace Testing
