// An A/B experiment as game code sees it. The game runs none at present. Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quillmere::Scripts {

enum class ExperimentMode { Local, Remote };

// A player in no group, or in one past D, counts as in A. Until the experiment is open, every query asks again.
class ExperimentView {
public:
    static constexpr std::array<std::string_view, 4> ExpGroups = {"A", "B", "C", "D"};

    ExperimentView(std::string name, ExperimentMode mode) : ExpName(std::move(name)), ExpMode(mode) {}
    virtual ~ExperimentView() = default;

    virtual void Init();
    virtual bool IsExpA() { return IsIn(ExpGroups[0]); }
    virtual bool IsExpB() { return IsIn(ExpGroups[1]); }
    virtual bool IsExpC() { return IsIn(ExpGroups[2]); }
    virtual bool IsExpD() { return IsIn(ExpGroups[3]); }

    virtual std::string_view ExpGroup() const = 0;

    std::string ExpName;
    ExperimentMode ExpMode;
    bool InitSucceed = false;

private:
    virtual void SetGroup(std::string_view group) = 0;
    bool IsIn(std::string_view group);
};

namespace Architecture::Experiment {

// All instances share one group: that of the last to be initialised.
class BaseExperiment : public ExperimentView {
public:
    using ExperimentView::ExperimentView;
    std::string_view ExpGroup() const override { return _expGroup; }

private:
    void SetGroup(std::string_view group) override { _expGroup = group; }

    static inline std::string_view _expGroup = ExpGroups[0];
};

}  // namespace Architecture::Experiment
}  // namespace Quillmere::Scripts
