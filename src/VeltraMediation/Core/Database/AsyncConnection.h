// One SQLite database, worked on by one worker at a time, in the order asked.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Task.h"

struct sqlite3;
struct sqlite3_stmt;

namespace VeltraMediation::Core {

// A prepared statement. Every failure is a runtime_error with SQLite's message.
class Statement {
public:
    Statement(sqlite3& db, const std::string& sql);

    // To the parameters, in order.
    template <class... Values>
    Statement& Bind(const Values&... values) {
        int index = 0;
        (BindAt(++index, values), ...);
        return *this;
    }
    // False when there are no more rows.
    bool Step();

    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    void BindAt(int index, std::int64_t value);
    void BindAt(int index, double value);
    void BindAt(int index, const std::string& value);
    void Check(int code) const;

    sqlite3& _db;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

// Any thread. It must outlive its work.
class AsyncConnection {
public:
    explicit AsyncConnection(Engine::Path file);

    // Calls `work(sqlite3&)` on a worker. The first work opens the file, and fails when that does.
    template <class F, class Result = std::invoke_result_t<F&, sqlite3&>>
    Engine::Task<Result> Run(F work) {
        const Engine::CompletionSource<Result> source;
        Enqueue([this, source, work = std::move(work)] {
            try {
                source.SetResult(work(Open()));
            } catch (...) {
                source.SetException(std::current_exception());
            }
        });
        return source.GetTask();
    }

private:
    sqlite3& Open();
    void Enqueue(std::function<void()> job);
    void Drain();

    const Engine::Path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _db;
    std::mutex _mutex;
    std::deque<std::function<void()>> _jobs;
    bool _draining = false;
};

}  // namespace VeltraMediation::Core
