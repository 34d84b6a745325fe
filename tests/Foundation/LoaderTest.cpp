/*
 * Runs small modules through a ModuleLoader and compares the trace that its callbacks write:
 * starts, ends, progress and completion in order. Each kind of module takes its work as a
 * function, so a test decides whether a step ends at once, waits, throws or loads a scene. The
 * first pass happens inside the loader's Start; later ones need frames to run.
 */
#include "Foundation/Loader/CatchableEnumerator.h"
#include "Foundation/Loader/ModuleLoader.h"
#include "Helpers.h"

using namespace Engine;
using namespace Foundation::Loader;
using namespace Testing;
using testing::ElementsAre;

namespace {

template <class Base>
struct Named : Base {
    std::string name;
    int total = 10;

    std::string Name() const override { return name; }
    int Total() const override { return total; }
};

struct TaskModule : Named<Module> {
    std::function<Task<>()> work;
    Task<> LoadLogic() override { return work(); }
};

struct RoutineModule : Named<CoroutineModule> {
    std::function<Routine()> work;
    Routine LoadWithCoroutine() override { return work(); }
};

struct LoadingModule : Named<SceneModule> {
    std::function<std::shared_ptr<SceneLoad>()> work;
    std::shared_ptr<SceneLoad> LoadSceneAsync() override { return work(); }
};

// The type of `work` is read from T, so a lambda passed here converts to that module's own
// std::function.
template <class T>
std::shared_ptr<T> Make(std::string name, int total, decltype(T::work) work) {
    auto module = std::make_shared<T>();
    module->name = std::move(name);
    module->total = total;
    module->work = std::move(work);
    return module;
}

Task<> Succeed() {
    co_return;
}

// Not a coroutine, as it has no co_return: the exception leaves the call itself, before there is a
// task that could carry it.
Task<> ThrowAtOnce() {
    throw std::runtime_error("at once");
}

// ThrowAtDepth(2) nests two further routines, and the innermost throws after its first yield.
Routine ThrowAtDepth(int depth) {
    co_yield nullptr;
    if (depth == 0) throw std::runtime_error("deep");
    co_yield ThrowAtDepth(depth - 1);
    ADD_FAILURE() << "A routine went on after its nested one had failed.";
}

class Loader : public testing::Test {
protected:
    // "+a" is a start, "a" an end and "a!" a forgiven one; a number ends each pass.
    void Start(const ModuleLoader::LoaderConfig& config) {
        // The callbacks are attached before Start, or the first pass would be missing from the
        // trace.
        loader = config.Build();
        loader->OnModuleStartCallback += [this](Module& module) { _trace += "+" + module.Name() + " "; };
        loader->OnModuleEndCallback +=
            [this](Module& module, ErrorCode code) { _trace += module.Name() + (code == ErrorCode::Ok ? " " : "! "); };
        loader->ProgressCallback += [this](float ratio) { _trace += Strings::ToText(ratio) + " "; };
        loader->CompletedCallback += [this] { _trace += "done"; };
        loader->Start();
    }

    std::string TakeTrace() { return std::exchange(_trace, ""); }

    std::shared_ptr<ModuleLoader> loader;
    LogCapture log;

private:
    std::string _trace;
};

TEST_F(Loader, StartsEachModuleInThePassThatFindsTheLastOneDone) {
    const CompletionSource<> slow;
    Start(ModuleLoader::WithConfig()
              .After(Make<TaskModule>("a", 10, Succeed))
              .After(Make<TaskModule>("b", 20, [&] { return slow.GetTask(); }))
              .After(Make<TaskModule>("c", 10, ThrowAtOnce))
              .After(Make<TaskModule>("d", 10, Succeed)));
    // a is done and b is waiting: 10 of 50 gives 0.2.
    EXPECT_EQ(TakeTrace(), "+a a +b 0.2 ");
    loader->Start();
    RunFrames();
    // The second Start added nothing. The one frame made a pass that reports the end of a again
    // and stops at b.
    EXPECT_EQ(TakeTrace(), "a 0.2 ");
    slow.SetResult();
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "a b +c c! +d d 1 done");
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(Loader, AFailureCanInterruptIt) {
    auto config = ModuleLoader::WithConfig();
    config.interruptedWhenOccurError = true;
    Start(config.After(Make<TaskModule>("a", 1, ThrowAtOnce)).After(Make<TaskModule>("b", 1, Succeed)));
    RunFrames(3);
    // The failed module gets no end, and neither progress nor completion follows.
    EXPECT_EQ(TakeTrace(), "+a ");
}

TEST_F(Loader, ANestedRoutinesFailureIsTheModules) {
    ModuleLoader::SetDebugLog(true);
    Start(ModuleLoader::WithConfig()
              .After(Make<RoutineModule>("a", 1, [] { return ThrowAtDepth(2); }))
              .After(Make<TaskModule>("b", 1, Succeed)));
    RunFrames(5);
    loader->Start();
    // Just the end is compared, because the passes spent waiting for the routine leave progress in
    // the trace too.
    EXPECT_THAT(TakeTrace(), testing::EndsWith("a! +b b 1 done"));
    EXPECT_THAT(log.Lines(), ElementsAre("ModuleLoader: 开始执行任务a", "ModuleLoader: 加载Module[a]出错:deep",
                                         "ModuleLoader: 开始执行任务b", "ModuleLoader: 任务b执行完毕",
                                         "ModuleLoader: Module loader already started yet!"));
}

TEST_F(Loader, ASceneWaitsForItsActivation) {
    WriteAsset("scenes/Next.json", R"({"children": {}})");
    const auto scene = Make<LoadingModule>("s", 20, [] { return SceneManager::LoadAsync("Next"); });
    scene->ActiveScene();
    Start(ModuleLoader::WithConfig().After(scene));
    // The load counts as finished without the scene being active. The request made before the load
    // has no effect; the one made after it activates the scene.
    RunFrames(10);
    EXPECT_THAT(TakeTrace(), testing::EndsWith("s 1 done"));
    EXPECT_EQ(SceneManager::ActiveScene(), "");
    scene->ActiveScene();
    RunFrames(2);
    EXPECT_EQ(SceneManager::ActiveScene(), "Next");
}

TEST_F(Loader, SceneProgressIsScaledAndAMissingSceneCountsInFull) {
    struct HalfLoaded : SceneLoad {
        float Progress() const override { return 0.45f; }
    };
    Start(ModuleLoader::WithConfig()
              .After(Make<LoadingModule>("missing", 20, [] { return SceneManager::LoadAsync("Missing"); }))
              .After(Make<LoadingModule>("half", 20, [] { return std::make_shared<HalfLoaded>(); })));
    // The missing scene counts with its full 20 and the other adds 0.45 × 20 = 9, so 29 of 40
    // gives 0.725.
    EXPECT_EQ(TakeTrace(), "+missing missing! +half 0.725 ");
}

TEST(CatchableEnumerator, AnInnerCatcherAndTheOuterOneBothHear) {
    std::string heard;
    const auto hear = [&](std::string who) {
        // `who` is copied because hear has returned by the time the handler runs; `heard` outlives
        // the routine and can be a reference.
        return [&heard, who](std::exception_ptr error) { heard += who + Describe(error); };
    };
    // Taken by value, so that the coroutine keeps its own enumerator across suspensions.
    const auto yield = [](CatchableEnumerator inner) -> Routine { co_yield inner; };
    RunningRoutine::Start(CatchableEnumerator{yield({ThrowAtDepth(0), hear("inner ")}), hear(", outer ")}.Run());
    RunFrames(2);
    EXPECT_EQ(heard, "inner deep, outer deep");
}

}  // namespace
