#pragma once

#include <functional>
#include <mutex>

#include "Engine/Core/FileSystem.h"

namespace Testing {

// The real file system with faults on demand, installed for as long as it lives.
class FaultyFiles : public Engine::FileSystem {
public:
    enum class Operation { Open, Read, Write, Truncate, Sync, Rename, Remove, CreateFolders, List };
    using Rule = std::function<bool(Operation, const Engine::Path&)>;

    FaultyFiles();
    ~FaultyFiles() override;

    // `rule` is asked before every operation, one call at a time; when it says true the operation throws IoError, a
    // write after storing half of its bytes. A rename is known by its target. Null ends the faults.
    void FailWhen(Rule rule);

    std::unique_ptr<Engine::File> Open(const Engine::Path& path, Engine::OpenMode mode) override;
    bool Exists(const Engine::Path& path) override;
    void Rename(const Engine::Path& from, const Engine::Path& to) override;
    void Remove(const Engine::Path& path) override;
    void CreateFolders(const Engine::Path& path) override;
    std::vector<Engine::Path> List(const Engine::Path& folder) override;

private:
    class FaultyFile;
    void Check(Operation operation, const Engine::Path& path);

    std::mutex _mutex;
    Rule _rule;
};

}  // namespace Testing
