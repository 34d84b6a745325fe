// Hands log lines to adapters. Any thread.
#pragma once

#include "Foundation/IO/LogAdapters.h"

namespace Foundation::IO {

class IPrinter {
public:
    virtual ~IPrinter() = default;

    virtual void Printf(LogLine line) const = 0;
    // Lines below this priority are dropped.
    virtual Priority LoggableLevel() const = 0;
    virtual bool RequiredStacktrace() const = 0;
};

class LoggerPrinter final : public IPrinter {
public:
    // In `asyncMode` lines reach the adapters later, in order, off the calling thread, and their exceptions are
    // dropped.
    explicit LoggerPrinter(LogAdapters adapters, Priority level = Priority::Verbose, bool asyncMode = false);

    void Printf(LogLine line) const override;
    Priority LoggableLevel() const override { return _level; }
    bool RequiredStacktrace() const override { return _requiredStacktrace; }

private:
    LogAdapters _logAdapters;
    Priority _level;
    bool _asyncMode;
    bool _requiredStacktrace;
    bool _requiredThreadInfo;
};

}  // namespace Foundation::IO
