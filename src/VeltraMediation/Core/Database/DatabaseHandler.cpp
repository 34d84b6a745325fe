/*
 * Keeps ad fills in an SQLite table and answers questions about the latest ones. Init starts the
 * creation of the table, whose outcome goes into _usable. Inserts and queries wait for that
 * outcome first, so they can be called before the table exists but don't finish until Init has
 * been called. The SQL itself then runs as jobs on the connection's worker.
 */
#include "VeltraMediation/Core/Database/DatabaseHandler.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Foundation/Archive/UnreadableFiles.h"
#include "VeltraMediation/Core/Database/AsyncConnection.h"
#include "VeltraMediation/Extension/Analytics/AnalysisModule.h"

namespace VeltraMediation::Core {
namespace {

// ReadAll reads SELECT * by position, so the order of these columns must match the indexes there.
// IF NOT EXISTS leaves an older table as it is, so a column changed here doesn't reach existing
// files.
constexpr const char* CreateStatement = R"(
    CREATE TABLE IF NOT EXISTS AdFillRecord (
        "id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "key" TEXT, "style" INTEGER, "placement_id" TEXT,
        "platform" INTEGER, "unit_id" TEXT, "value" REAL, "timestamp" INTEGER))";
constexpr const char* InsertStatement = R"(
    INSERT INTO AdFillRecord ("key", "style", "placement_id", "platform", "unit_id", "value", "timestamp")
    VALUES (?, ?, ?, ?, ?, ?, ?))";

int InsertAll(sqlite3& db, const std::vector<AdFillRecord>& records) {
    // One transaction for the whole list, so a failure part way leaves none of its rows behind.
    Statement(db, "BEGIN").Step();
    try {
        for (const AdFillRecord& record : records) {
            Statement(db, InsertStatement)
                .Bind(record.Key, static_cast<std::int64_t>(record.AdStyle), record.PlacementId,
                      static_cast<std::int64_t>(record.Platform), record.UnitId, record.Value, record.Timestamp)
                .Step();
        }
        Statement(db, "COMMIT").Step();
    } catch (...) {
        // Without this the connection would stay inside the transaction and the next BEGIN would
        // fail. It uses sqlite3_exec, which returns its error instead of throwing, so the first
        // exception is the one passed on.
        sqlite3_exec(&db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return static_cast<int>(records.size());
}

std::vector<AdFillRecord> ReadAll(Statement rows) {
    std::vector<AdFillRecord> records;
    while (rows.Step()) {
        // Column 0 is the id, which the insert leaves to the database. The rest follow in the
        // order of CreateStatement.
        records.push_back({rows.Integer(0), rows.Text(1), static_cast<ADStyle>(rows.Integer(2)), rows.Text(3),
                           static_cast<Platform>(rows.Integer(4)), rows.Text(5), rows.Real(6), rows.Integer(7)});
    }
    return records;
}

}  // namespace

std::string AdFillRecord::ToString() const {
    return fmt::format(
        "Id: {}, Key: {}, AdStyle: {}, PlacementId: {}, Platform: {}, UnitId: {}, Value: {}, Timestamp: {}", Id, Key,
        Engine::EnumName(AdStyle), PlacementId, static_cast<int>(Platform), UnitId, Engine::Strings::ToText(Value),
        Timestamp);
}

DatabaseHandler::DatabaseHandler(Engine::Path file)
    : _file(file), _db(std::make_unique<AsyncConnection>(std::move(file))) {}

DatabaseHandler& DatabaseHandler::GetInstance() {
    // Never destroyed, because queued jobs hold a plain pointer to the connection and may still
    // run while the process exits.
    static auto& instance = *new DatabaseHandler(Engine::Application::Info().dataFolder / "lib_ad_mediation_v2.db");
    return instance;
}

void DatabaseHandler::Init() {
    // The flag is set before the work starts, so a second call can't complete _usable twice.
    if (!std::exchange(_isInit, true)) CreateTable();
}

Engine::Task<> DatabaseHandler::CreateTable() {
    bool created = false;
    bool damaged = false;
    try {
        co_await _db->Run([&damaged](sqlite3& db) {
            try {
                return Statement(db, CreateStatement).Step();
            } catch (const std::exception&) {
                // Read on the worker, before another statement on this connection can replace the
                // code. If the file can't even be opened, this lambda isn't entered and damaged
                // stays false.
                const int code = sqlite3_errcode(&db);
                damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
                throw;
            }
        });
        created = true;
    } catch (const std::exception& error) {
        Extension::Analytics::AnalysisModule::SendEvent("zuv_err",
                                                        {{"err", Engine::Strings::CutUtf16(error.what(), 99)}});
        // This run goes on without the store. A damaged file is moved aside, so that the next run starts a new one.
        Foundation::Archive::UnreadableFiles unreadable;
        unreadable.Add(_file, error);
        if (damaged) Engine::LogExceptions([&] { unreadable.SetAside(); });
    }
    // Both outcomes are reported, since inserts and queries are suspended until this is set.
    _usable.SetResult(created);
}

Engine::Task<int> DatabaseHandler::InsertAsync(AdFillRecord record) {
    return InsertAsync(std::vector{std::move(record)});
}

Engine::Task<int> DatabaseHandler::InsertAsync(std::vector<AdFillRecord> records) {
    if (!co_await _usable.GetTask()) co_return -1;
    co_return co_await _db->Run([records = std::move(records)](sqlite3& db) { return InsertAll(db, records); });
}

Engine::Task<double> DatabaseHandler::FindHighestValueAdFillRecordFromRecentNAsync(ADStyle adStyle, int n) {
    if (!co_await _usable.GetTask()) co_return -1;
    // The inner query picks the newest rows by id and the outer one sorts them by value. With n =
    // 2 and values 9, 3, 5 in order of insertion, the rows are 5 and 3, so the answer is 5 and not
    // 9.
    const auto records = co_await Query(fmt::format(
        "SELECT * FROM (SELECT * FROM AdFillRecord WHERE style = {} ORDER BY Id DESC LIMIT {}) ORDER BY value DESC",
        static_cast<int>(adStyle), n));
    co_return records.empty() ? 0 : records.front().Value;
}

Engine::Task<std::vector<AdFillRecord>> DatabaseHandler::QueryLatestNFillRecordWithPlatformDescAsync(
    ADStyle adStyle, int n, Platform platform) {
    if (!co_await _usable.GetTask()) co_return {};
    // The platform is filtered before the limit, so n counts fills of that platform alone and not
    // of the whole format.
    co_return co_await Query(
        fmt::format("SELECT * FROM (SELECT * FROM AdFillRecord WHERE style = {} AND platform = {}  "
                    "ORDER BY Id DESC LIMIT {}) ORDER BY value DESC",
                    static_cast<int>(adStyle), static_cast<int>(platform), n));
}

Engine::Task<std::vector<AdFillRecord>> DatabaseHandler::Query(std::string statement) {
    // The statement text is moved into the job, which may run after this function has returned.
    return _db->Run([statement = std::move(statement)](sqlite3& db) { return ReadAll(Statement(db, statement)); });
}

}  // namespace VeltraMediation::Core
