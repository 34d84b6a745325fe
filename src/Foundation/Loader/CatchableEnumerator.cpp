#include "Foundation/Loader/CatchableEnumerator.h"

namespace Foundation::Loader {
namespace {

// Also leaves its failure in `outerFailure`, which is in the frame of the routine that waits for this one.
Engine::Routine Guard(CatchableEnumerator guarded, std::exception_ptr* outerFailure) {
    std::exception_ptr failure;
    while (!failure) {
        try {
            if (!guarded.routine.MoveNext()) co_return;
        } catch (...) {
            failure = std::current_exception();
            break;
        }
        const std::any& yielded = guarded.routine.Current();
        if (const auto* nested = std::any_cast<Engine::Routine>(&yielded)) {
            co_yield Guard({*nested, nullptr}, &failure);
        } else if (const auto* catchable = std::any_cast<CatchableEnumerator>(&yielded)) {
            co_yield Guard(*catchable, &failure);
        } else {
            co_yield yielded;
        }
    }
    if (guarded.onFailure) guarded.onFailure(failure);
    if (outerFailure) *outerFailure = failure;
}

}  // namespace

Engine::Routine CatchableEnumerator::Run() const {
    return Guard(*this, nullptr);
}

}  // namespace Foundation::Loader
