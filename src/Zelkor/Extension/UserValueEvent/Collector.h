// Owns the two user-value files, and stores the record whenever it may have changed. Main thread only.
#pragma once

#include "Zelkor/Core/Storage/JsonStorage.h"
#include "Zelkor/Extension/UserValueEvent/UserValueRecord.h"

namespace Zelkor::Extension::UserValueEvent {

class Collector {
public:
    // Reads nothing yet.
    Collector(std::string recordFile, std::string conditionsFile)
        : _recordStorage(std::move(recordFile)), _conditionsStorage(std::move(conditionsFile)) {}

    void UpdateConditions(std::vector<UserValueCondition> conditions);
    // Binds the stored conditions and sends what has become due. Once, before the three below.
    void BindRecord();

    void Collect(double revenue, int networkId);
    void CheckActive(const std::string& eventName);
    void CheckReportTime();

private:
    UserValueRecord& Record() { return *_recordStorage.Data(); }

    Core::Storage::JsonStorage<UserValueRecord> _recordStorage;
    Core::Storage::JsonStorage<UserValueConditions> _conditionsStorage;
};

}  // namespace Zelkor::Extension::UserValueEvent
