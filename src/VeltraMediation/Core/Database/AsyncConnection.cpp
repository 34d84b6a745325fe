/*
 * Wraps SQLite statements so that failures become exceptions, and runs queued jobs one after
 * another on a worker. Enqueue starts a drain only when none is under way, and that drain takes
 * jobs until the queue is empty. Because one drain runs at a time, the jobs share the connection
 * without a lock of their own.
 */
#include "VeltraMediation/Core/Database/AsyncConnection.h"

#include <sqlite3.h>

#include "Engine/Core/Workers.h"

namespace VeltraMediation::Core {

Statement::Statement(sqlite3& db, const std::string& sql) : _db(db), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(&db, sql.c_str(), -1, &statement, nullptr));
    _statement.reset(statement);
}

bool Statement::Step() {
    const int code = sqlite3_step(_statement.get());
    // A row and the end of the rows are both successes, yet neither code is SQLITE_OK, so Check
    // would throw on them.
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string Statement::Text(int column) const {
    // A NULL column has no text and reads as "". The byte count is asked for after the text, since
    // fetching the text may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : "";
}

void Statement::BindAt(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement.get(), index, value));
}

void Statement::BindAt(int index, double value) {
    Check(sqlite3_bind_double(_statement.get(), index, value));
}

void Statement::BindAt(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not live until
    // Step.
    Check(sqlite3_bind_text64(_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Check(int code) const {
    if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(&_db));
}

AsyncConnection::AsyncConnection(Engine::Path file) : _file(std::move(file)), _db(nullptr, sqlite3_close) {}

sqlite3& AsyncConnection::Open() {
    if (!_db) {
        sqlite3* db = nullptr;
        if (const int code = sqlite3_open(_file.c_str(), &db); code != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and it must still be
            // closed. _db stays empty, so the next job tries to open again.
            sqlite3_close(db);
            throw std::runtime_error(sqlite3_errstr(code));
        }
        _db.reset(db);
    }
    return *_db;
}

void AsyncConnection::Enqueue(std::function<void()> job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (std::exchange(_draining, true)) return;
    }
    Engine::Workers::Post([this] { Drain(); });
}

void AsyncConnection::Drain() {
    std::unique_lock lock(_mutex);
    while (!_jobs.empty()) {
        {
            // The inner scope destroys the job before the lock is taken again, so neither running
            // it nor releasing its captures holds the mutex. A job may therefore enqueue another.
            const auto job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
        }
        lock.lock();
    }
    // Cleared under the same lock that saw the queue empty. A job added just before is still
    // drained, and one added just after posts a new drain.
    _draining = false;
}

}  // namespace VeltraMediation::Core
