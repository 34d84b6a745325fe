// The records of one kind of experiment: an archive for each, named by a prefix and its name. Main thread only.
#pragma once

#include "Foundation/Archive/Archives.h"
#include "Foundation/Experiment/Logger.h"

namespace Foundation::Experiment {

template <class T>
struct ExperimentStore {
    // A copy of the record, or null.
    std::shared_ptr<T> Load(const std::string& name) const { return ArchiveOf(name)->Value(); }

    Engine::Task<> Save(const T& experiment) const {
        const auto archive = ArchiveOf(experiment.Name());
        archive->SetValue(std::make_shared<T>(experiment));
        return archive->Save();
    }

    void Delete(const std::string& name) const {
        if (Engine::Strings::Trim(name).empty()) return Logger::W("Experiment's name can not be null or empty.");
        Archive::Archives::DeleteArchive<Archive::IJsonArchive<T>>(prefix + name);
    }

    auto ArchiveOf(const std::string& name) const { return Archive::Archives::GetJsonArchive<T>(prefix + name); }

    const char* prefix;
};

}  // namespace Foundation::Experiment
