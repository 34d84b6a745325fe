// How a kind of source under assets/ becomes what the game loads.
//
// A baker claims the files whose names end in its suffix; a file that none claims is copied. Jobs run side by side on
// several threads, and again only when their source, something they read through the job, or the baker's version has
// changed.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Document.h"

namespace Bake {

// One source file being baked. Paths are relative: to assets/ for reading, to the output folder for writing.
class Job {
public:
    Job(std::filesystem::path sourceRoot, std::filesystem::path outputRoot, std::string source, std::string stem);

    const std::string& Source() const { return _source; }
    // The source without the baker's suffix: "catalog/Sound/Up" for "catalog/Sound/Up.sound.json".
    const std::string& Stem() const { return _stem; }

    std::string Read(const std::string& path);
    // A JSON source, with its "$ref"s resolved.
    Engine::Document ReadDocument(const std::string& path);
    // The files of a folder that end in `suffix`, sorted. The job depends on the listing.
    std::vector<std::string> List(const std::string& folder, std::string_view suffix);
    // The full path of an input, to hand to another program. The job depends on that file.
    std::filesystem::path Locate(const std::string& path);

    void Write(const std::string& path, std::string_view bytes);

    const std::set<std::string>& Inputs() const { return _inputs; }
    const std::set<std::string>& Outputs() const { return _outputs; }

private:
    std::filesystem::path _sourceRoot;
    std::filesystem::path _outputRoot;
    std::string _source;
    std::string _stem;
    std::set<std::string> _inputs;
    std::set<std::string> _outputs;
};

struct Baker {
    std::string_view suffix;
    // Raise it with every change of the baker that changes its output.
    int version = 1;
    // Throws Engine::AssetError for a bad source. Empty for files that are only other jobs' inputs.
    std::function<void(Job&)> bake;
};

// Every baker. The first whose suffix fits claims a file.
std::vector<Baker> AllBakers();

// Brings `outputRoot` up to date, removing what no source makes any more. Returns one message for each bad source.
std::vector<std::string> BakeAll(const std::filesystem::path& sourceRoot, const std::filesystem::path& outputRoot,
                                 const std::vector<Baker>& bakers);

}  // namespace Bake
