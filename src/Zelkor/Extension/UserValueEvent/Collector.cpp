#include "Zelkor/Extension/UserValueEvent/Collector.h"

namespace Zelkor::Extension::UserValueEvent {

void Collector::UpdateConditions(std::vector<UserValueCondition> conditions) {
    _conditionsStorage.Data()->DataList = std::move(conditions);
    _conditionsStorage.Save();
}

void Collector::BindRecord() {
    Record().Init(_conditionsStorage.Data()->DataList);
    Record().CheckReportTime();
    // Even when nothing was sent: the first start is the one that the windows are measured from.
    _recordStorage.Save();
}

void Collector::Collect(double revenue, int networkId) {
    Record().AddValue(revenue, networkId);
    _recordStorage.Save();
}

void Collector::CheckActive(const std::string& eventName) {
    if (Record().CheckActive(eventName)) _recordStorage.Save();
}

void Collector::CheckReportTime() {
    if (Record().CheckReportTime()) _recordStorage.Save();
}

}  // namespace Zelkor::Extension::UserValueEvent
