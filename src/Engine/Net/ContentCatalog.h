// Assets that live on a server until they are needed. Main thread only.
//
// A catalog is {"entries": [{"file": "catalog/UI/Snow.json", "url": "https://...", "size": 120, "revision": "7",
// "labels": ["remote"]}]}. Its files are kept in the folder "downloads" of the data folder, and from there take the
// place of shipped assets that have not been loaded yet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Task.h"

namespace Engine::ContentCatalog {

// Replaces the catalog loaded before. It fails, changing nothing, when the file cannot be read, is malformed, or has an
// entry that would lie outside the download folder or is not fetched over HTTPS.
Task<> Load(Path file);

// The bytes still to fetch. These two throw invalid_argument for a label that no entry has.
std::int64_t DownloadSize(const std::string& label);

struct Download {
    // Fails with the first file that does not arrive whole. Those before it are kept.
    Task<> done;
    // From 0 to 1, by bytes.
    std::shared_ptr<const float> progress;
};
Download StartDownload(const std::string& label);

}  // namespace Engine::ContentCatalog
