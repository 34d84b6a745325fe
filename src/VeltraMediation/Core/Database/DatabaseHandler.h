// The fill store: every ad that filled, so that later loads can price themselves. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/Database/AdFillRecord.h"

namespace VeltraMediation::Core {

class AsyncConnection;

// Statements run on a worker, in the order asked, and not before Init has made the table. When that fails the store is
// unusable, and answers -1 or an empty list. A statement that fails later fails its task.
class DatabaseHandler {
public:
    // "lib_ad_mediation_v2.db" in the data folder.
    static DatabaseHandler& GetInstance();

    // Later calls do nothing.
    void Init();

    // The number of rows inserted. Several go in together or not at all.
    Engine::Task<int> InsertAsync(AdFillRecord record);
    Engine::Task<int> InsertAsync(std::vector<AdFillRecord> records);

    // Among the format's `n` latest fills; 0 when there are none.
    Engine::Task<double> FindHighestValueAdFillRecordFromRecentNAsync(ADStyle adStyle, int n);
    // The `n` latest fills of the format on one network, the most valuable first.
    Engine::Task<std::vector<AdFillRecord>> QueryLatestNFillRecordWithPlatformDescAsync(ADStyle adStyle, int n,
                                                                                        Platform platform);

private:
    explicit DatabaseHandler(Engine::Path file);
    Engine::Task<> CreateTable();
    Engine::Task<std::vector<AdFillRecord>> Query(std::string statement);

    const Engine::Path _file;
    const std::unique_ptr<AsyncConnection> _db;
    const Engine::CompletionSource<bool> _usable;
    bool _isInit = false;
};

}  // namespace VeltraMediation::Core
