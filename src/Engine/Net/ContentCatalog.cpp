/*
 * Reads a catalog of remote files, works out which files of a label are still lacking, and fetches
 * them one after another into the download folder. Load replaces the shared list of entries once
 * the new one has been read whole. DownloadSize and StartDownload both go by Missing, which
 * returns copies, so a later Load does not disturb a running download. A file counts as present
 * when a receipt beside it holds the catalog's revision.
 */
#include "Engine/Net/ContentCatalog.h"

#include <algorithm>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Workers.h"
#include "Engine/Net/Http.h"

namespace Engine::ContentCatalog {
namespace {

constexpr int MaxNesting = 8;

Path DownloadFolder() {
    return Application::Info().dataFolder / "downloads";
}

// Refuses "/a", whose first step is empty, as well as "a//b" and "a/../b". A NUL would cut the
// name short in a system call.
bool StaysInside(const std::string& file) {
    return file.find('\0') == file.npos && std::ranges::none_of(Strings::Split(file, '/'), [](std::string_view step) {
               return step.empty() || step == "." || step == "..";
           });
}

struct Entry {
    void Read(Field fields) {
        fields.Require("file", file);
        fields.Require("url", url);
        fields.Require("size", size);
        fields("revision", revision);
        fields("labels", labels);
        if (!StaysInside(file)) fields.At("file").Fail("expected a plain relative path");
        if (!url.starts_with("https://")) fields.At("url").Fail("expected an HTTPS address");
        if (size < 0) fields.At("size").Fail("expected a number of bytes");
    }

    Path Target() const { return DownloadFolder() / file; }
    // The += appends without a separator: "Snow.json" gets the receipt "Snow.json.revision".
    Path Receipt() const { return Target() += ".revision"; }
    bool IsDownloaded() const { return Files().Exists(Target()) && Files().ReadIfExists(Receipt()) == revision; }

    void Fetch() const {
        const std::string bytes = Http::Get({url});
        if (std::ssize(bytes) != size) throw Http::Error(url + " is not of the size that the catalog gives.");
        Files().CreateFolders(Target().parent_path());
        Files().Replace(Target(), bytes);
        // Written last: if the process ends between the two writes, a new revision has no matching
        // receipt yet and is fetched again.
        Files().Replace(Receipt(), revision);
    }

    std::string file;
    std::string url;
    int size = 0;
    std::string revision;
    std::vector<std::string> labels;
};

std::vector<Entry>& Entries() {
    static auto& entries = *new std::vector<Entry>;
    return entries;
}

// As plain JSON: a server's text gets no "$ref" to read files with.
std::vector<Entry> ReadCatalog(const Path& file) {
    // Throwing from the parser's callback stops at the first level too deep, before the rest is
    // parsed.
    const auto limitNesting = [&](int depth, Json::parse_event_t, const Json&) {
        if (depth > MaxNesting) throw AssetError(file.string(), "", "nested too deeply");
        return true;
    };
    Document document;
    document.file = file.string();
    document.root = Json::parse(Files().ReadAll(file), limitNesting);

    std::vector<Entry> entries;
    Field::ReadDocument(document, [&](Field root) { root.Require("entries", entries); });
    return entries;
}

std::vector<Entry> Missing(const std::string& label) {
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) { return std::ranges::count(entry.labels, label) == 0; });
    // Checked before the downloaded entries are dropped, so that an empty result can only mean
    // that nothing is left to fetch.
    if (entries.empty()) throw std::invalid_argument("No entry of the catalog has the label " + label + ".");
    std::erase_if(entries, std::mem_fn(&Entry::IsDownloaded));
    return entries;
}

std::int64_t SizeOf(const std::vector<Entry>& entries) {
    std::int64_t size = 0;
    for (const Entry& entry : entries) size += entry.size;
    return size;
}

// Both parameters are taken by value, as the coroutine needs them after its caller has returned.
Task<> FetchAll(std::vector<Entry> entries, std::shared_ptr<float> progress) {
    const auto total = static_cast<float>(std::max<std::int64_t>(SizeOf(entries), 1));
    for (const Entry& entry : entries) {
        co_await Workers::Run([entry] { entry.Fetch(); }, Workers::Job::Long);
        *progress += static_cast<float>(entry.size) / total;
    }
    *progress = 1;
}

}  // namespace

Task<> Load(Path file) {
    Entries() = co_await Workers::Run([file] { return ReadCatalog(file); });
    // Load may run again with another catalog, but the folder is mounted once per process.
    static std::once_flag mounted;
    std::call_once(mounted, Assets::Mount, DownloadFolder());
}

std::int64_t DownloadSize(const std::string& label) {
    return SizeOf(Missing(label));
}

Download StartDownload(const std::string& label) {
    const auto progress = std::make_shared<float>(0.f);
    // Missing runs here and not inside the task, so an unknown label throws from this call.
    return {FetchAll(Missing(label), progress), progress};
}

}  // namespace Engine::ContentCatalog
