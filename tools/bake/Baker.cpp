/*
 * Brings an output folder up to date with a source folder, redoing the work whose inputs have
 * changed. BakeAll loads the last run's ledger and lets threads take sources in turn; for each one
 * the oven picks a baker and either returns the old record or runs a job, which notes the paths it
 * reads and writes. After the threads have ended, the records form the new ledger, and outputs
 * that none of them names are deleted. Threads share the old ledger read-only and have a record
 * and an error slot per source, so there are no locks.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Log.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Engine::RealFiles;

// For each source: the baker's version, a fingerprint of every input, and the outputs.
constexpr auto LedgerFile = ".ledger.json";

// Changes when a file's content does, or a folder's list of entries.
std::string Fingerprint(const fs::path& path) {
    // Uses the time and size instead of reading the content. "missing" is a fingerprint too: an
    // input that was absent stays fresh until it appears. Folders count as size 0, since file_size
    // is not meant for them.
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error) return "missing";
    return fmt::format("{} {}", time.time_since_epoch().count(), fs::is_directory(path) ? 0 : fs::file_size(path));
}

// Skipping names with a leading dot keeps the ledger out of the clean-up of the output folder.
// Sorting gives sources and errors a steady order.
std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path().lexically_relative(root).string());
        }
    }
    std::ranges::sort(files);
    return files;
}

// The parsed document is dropped and the file is copied as it stands. Parsing still records the
// files it refers to as inputs, so a change in one of them checks this file again.
void Copy(Job& job) {
    // A broken document or reference should stop the build, not the game.
    if (job.Source().ends_with(".json")) job.ReadDocument(job.Source());
    job.Write(job.Source(), job.Read(job.Source()));
}

struct Oven {
    // A record holds if the version matches, each input has its old fingerprint and each output
    // still exists.
    bool IsFresh(const Json& record, const Baker& baker) const {
        if (record.value("version", 0) != baker.version) return false;
        for (const auto& input : record["inputs"].items()) {
            if (input.value() != Fingerprint(sourceRoot / input.key())) return false;
        }
        return std::ranges::all_of(
            record["outputs"], [&](const Json& output) { return fs::exists(outputRoot / output.get<std::string>()); });
    }

    // The source's record for the new ledger.
    Json Bake(const std::string& source) const {
        static const Baker copier{"", 1, Copy};
        const auto claimed = std::ranges::find_if(bakers, [&](const Baker& b) { return source.ends_with(b.suffix); });
        const Baker& baker = claimed == bakers.end() ? copier : *claimed;
        // A ledger that could not be parsed contains nothing, so all sources are baked.
        if (ledger.contains(source) && IsFresh(ledger[source], baker)) return ledger[source];

        Job job(sourceRoot, outputRoot, source, source.substr(0, source.size() - baker.suffix.size()));
        // Records the source as an input even if its baker is empty or does not read it.
        job.Locate(source);
        // With an empty function the record has no outputs, so the file is tracked but not copied.
        if (baker.bake) baker.bake(job);
        Json record = {{"version", baker.version}, {"inputs", Json::object()}, {"outputs", job.Outputs()}};
        for (const std::string& input : job.Inputs()) record["inputs"][input] = Fingerprint(sourceRoot / input);
        return record;
    }

    const fs::path& sourceRoot;
    const fs::path& outputRoot;
    const std::vector<Baker>& bakers;
    const Json& ledger;
};

}  // namespace

Job::Job(fs::path sourceRoot, fs::path outputRoot, std::string source, std::string stem)
    : _sourceRoot(std::move(sourceRoot)),
      _outputRoot(std::move(outputRoot)),
      _source(std::move(source)),
      _stem(std::move(stem)) {}

std::string Job::Read(const std::string& path) {
    const auto bytes = RealFiles().ReadIfExists(Locate(path));
    if (!bytes) throw Engine::AssetError(path, "", "no such file");
    return *bytes;
}

// The parser fetches files through Read, which makes each referenced file an input as well.
Engine::Document Job::ReadDocument(const std::string& path) {
    return Engine::Document::Parse(path, [this](const std::string& file) { return Read(file); });
}

// Locating the folder makes the folder itself an input, so adding or removing a file runs the job
// again.
std::vector<std::string> Job::List(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> files;
    for (const fs::path& path : RealFiles().List(Locate(folder))) {
        if (path.string().ends_with(suffix)) files.push_back(path.lexically_relative(_sourceRoot).string());
    }
    return files;
}

// The path need not exist, and may be a folder; the fingerprint copes with both.
fs::path Job::Locate(const std::string& path) {
    _inputs.insert(path);
    return _sourceRoot / path;
}

void Job::Write(const std::string& path, std::string_view bytes) {
    _outputs.insert(path);
    RealFiles().CreateFolders((_outputRoot / path).parent_path());
    RealFiles().Open(_outputRoot / path, Engine::OpenMode::Truncate)->Write(0, bytes);
}

std::vector<std::string> BakeAll(const fs::path& sourceRoot, const fs::path& outputRoot,
                                 const std::vector<Baker>& bakers) {
    RealFiles().CreateFolders(outputRoot);
    // Parsing without exceptions turns an absent or damaged ledger into a discarded value instead
    // of stopping the build.
    const Json ledger = Json::parse(RealFiles().ReadIfExists(outputRoot / LedgerFile).value_or(""), nullptr, false);
    const Oven oven{sourceRoot, outputRoot, bakers, ledger};

    const std::vector<std::string> sources = FilesUnder(sourceRoot);
    // Sized before the threads start and not resized while they run, so each can write to its own
    // slots.
    std::vector<Json> records(sources.size());
    std::vector<std::string> errors(sources.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < sources.size();) {
            try {
                records[i] = oven.Bake(sources[i]);
            } catch (const std::exception& error) {
                errors[i] = error.what();
                // An error may name another file, such as a drawing of an atlas, so the source is
                // put in front unless the message begins with it.
                if (!errors[i].starts_with(sources[i])) errors[i].insert(0, sources[i] + ": ");
            }
        }
    };
    std::vector<std::thread> threads(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& thread : threads) thread = std::thread(work);
    for (std::thread& thread : threads) thread.join();

    Json updated = Json::object();
    std::set<std::string> outputs;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // A failed source has no record. Its earlier outputs are therefore removed below, and the
        // next run tries it again.
        if (records[i].is_null()) continue;
        for (const Json& output : records[i]["outputs"]) outputs.insert(output.get<std::string>());
        updated[sources[i]] = std::move(records[i]);
    }
    for (const std::string& file : FilesUnder(outputRoot)) {
        if (!outputs.contains(file)) RealFiles().Remove(outputRoot / file);
    }
    // Comes last: a run cut short leaves the old ledger, whose fingerprints still differ for the
    // changed sources. An unchanged ledger is not rewritten.
    if (ledger.is_discarded() || updated != ledger) RealFiles().Replace(outputRoot / LedgerFile, updated.dump());

    std::erase(errors, "");
    return errors;
}

}  // namespace Bake
