#include "Foundation/Archive/ArchiveCreator.h"

#include "Foundation/Archive/PreferenceArchive.h"

namespace Foundation::Archive {
namespace {

class SqliteArchiveImpl final : public BasicArchive<ISqliteArchive> {
public:
    SqliteArchiveImpl(ArchiveKind kind, std::string name) : BasicArchive(kind, std::move(name)) {}

    std::any LoadingOnBackground() override { return {}; }
    void PostLoading(std::any) override {}
    void DeleteFiles() override { Engine::Files().Remove(FilePath()); }
};

}  // namespace

std::shared_ptr<IPreferenceArchive> ArchiveCreator<IPreferenceArchive>::Create(const std::string& name) {
    return std::make_shared<PreferenceArchive>(kind, name);
}

std::shared_ptr<ISqliteArchive> ArchiveCreator<ISqliteArchive>::Create(const std::string& name) {
    return std::make_shared<SqliteArchiveImpl>(kind, name);
}

}  // namespace Foundation::Archive
