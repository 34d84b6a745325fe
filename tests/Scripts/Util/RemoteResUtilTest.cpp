/*
 * Runs the remote catalog update and download against a local HTTPS server whose files the tests
 * can change. A check compares the published hash with the stored one and fetches the catalog when
 * needed; the size query and the download then work from that catalog. Afterwards the files load
 * by name like other assets. The server answers on its own thread, so its data is guarded by a
 * mutex.
 */
#include "Engine/Net/Http.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Util/RemoteResUtil.h"
#include "Support/LoopbackServer.h"

namespace Quillmere::Scripts::Util {
namespace {

using namespace RemoteResUtil;
using namespace Testing;

// The server answers in real time, so there is no limit in virtual time.
template <class T>
T Finish(Task<T> task) {
    while (!task.IsCompleted()) RunFrames();
    return task.Result();
}

struct RemoteContent : testing::Test {
    RemoteContent() {
        // Needed before the first request, because the server's certificate is its own. The
        // members, and with them the server, already exist when this body runs.
        Http::TrustCaFile(LoopbackServer::CertificateFile());
        WriteAsset("resources/Settings/ContentServer.json", Json{{"host", server.Host()}}.dump());
        Serve("/snow", "cold");
    }

    void Serve(const std::string& path, std::string body) {
        const std::lock_guard lock(mutex);
        files[path] = std::move(body);
    }

    // Offers a catalog with one entry. The size is only what the catalog claims: the default of 4
    // matches the body "cold", and another value makes the file look incomplete.
    void Publish(const std::string& hash, const std::string& file, int size = 4) {
        const Json entry = {
            {"file", file}, {"url", "https://" + server.Host() + "/snow"}, {"size", size}, {"labels", {"remote"}}};
        Serve("/Quillmere/Android/Catalog/Production/catalog_remote.hash", hash);
        Serve("/Quillmere/Android/Catalog/Production/catalog_remote.json", Json{{"entries", {entry}}}.dump());
    }

    static std::string StoredHash() { return Preferences::Default().Get<std::string>("RemoteCatalogHashKey"); }

    // The handler uses these members, so they are declared before the server: they are built
    // before it starts and destroyed after it is gone.
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::atomic<int> catalogFetches = 0;
    LoopbackServer server{LoopbackServer::Scheme::Https,
                          [this](const httplib::Request& request, httplib::Response& response) {
                              const std::lock_guard lock(mutex);
                              // Counts requests for the catalog itself but not for its hash, which
                              // shows whether a check was answered from the cache.
                              catalogFetches += request.path.ends_with(".json");
                              response.status = files.contains(request.path) ? 200 : 404;
                              if (files.contains(request.path)) response.body = files[request.path];
                          }};
};

TEST_F(RemoteContent, IsFetchedOnceAndThenLoadsLikeAnyAsset) {
    // Nothing is published yet, so the server answers 404 and both calls report failure.
    EXPECT_FALSE(Finish(CheckAndUpdateCatalog()));
    EXPECT_FALSE(Finish(GetDownloadSizeAsync()).first);

    Publish("1", "catalog/Snow.txt");
    EXPECT_TRUE(Finish(CheckAndUpdateCatalog()));
    // The hash has not changed, so the second check succeeds without fetching the catalog again.
    EXPECT_TRUE(Finish(CheckAndUpdateCatalog()));
    EXPECT_EQ(catalogFetches, 1);
    EXPECT_EQ(Finish(GetDownloadSizeAsync()).second, 4);

    std::vector<float> progress;
    EXPECT_TRUE(Finish(DownloadRemoteResAsync([&](float part) { progress.push_back(part); })));
    EXPECT_THAT(progress, testing::Each(0));
    EXPECT_EQ(Finish(GetDownloadSizeAsync()).second, 0);
    EXPECT_EQ(Catalog::Load<TextAsset>("Snow")->text, "cold");
}

TEST_F(RemoteContent, ADamagedCacheIsFetchedAgainAndACutFileIsRefused) {
    Publish("1", "catalog/Snow.txt", 40);
    EXPECT_TRUE(Finish(CheckAndUpdateCatalog()));
    // The stored hash still matches, so only reading the cached catalog can reveal the damage; a
    // second fetch must follow.
    Files().WriteAll(BuildSettings::RemoteCatalogCachePath(), "{\"entr");

    EXPECT_TRUE(Finish(CheckAndUpdateCatalog()));
    EXPECT_EQ(catalogFetches, 2);
    // The catalog promises 40 bytes and the server sends 4. The download fails and leaves no file
    // behind.
    EXPECT_FALSE(Finish(DownloadRemoteResAsync()));
    EXPECT_FALSE(Engine::Assets::Exists("catalog/Snow.txt"));
}

TEST_F(RemoteContent, ACatalogThatReachesOutsideTheDownloadFolderIsNotTaken) {
    // A path that climbs out directly, one that does so after entering a folder, an absolute one
    // and an empty one.
    for (const std::string file : {"../device.json", "a/../../b", "/etc/passwd", ""}) {
        Publish("bad", file);
        EXPECT_FALSE(Finish(CheckAndUpdateCatalog())) << file;
        // The hash must not be stored for a refused catalog, or a later check would treat it as
        // already taken.
        EXPECT_EQ(StoredHash(), "");
    }
}

}  // namespace
}  // namespace Quillmere::Scripts::Util
