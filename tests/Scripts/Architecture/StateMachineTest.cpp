/*
 * Checks that a state machine copes with states that replace themselves while one of their hooks
 * is running. Each test state writes its calls into one shared list, and the order of that list is
 * what is checked.
 */
#include "Scripts/Architecture/StateMachine/StateMachine.h"
#include "Support/Support.h"

namespace Quillmere::Scripts {

namespace {

enum class Light { Red, Amber, Green };
ENUM_NAMES(Light, Red, Amber, Green)

// Red gives way to Amber from inside its own Enter.
struct Step : BaseStateModel<Light> {
    Step(Light light, std::vector<std::string>& notes) : light(light), notes(notes) {}

    Light State() const override { return light; }
    void Enter(StateContext) override {
        // The change runs to its end inside this call, so Amber's note comes before Red's own,
        // which the replaced state still writes.
        if (light == Light::Red) BaseStateMachine->Transition(std::make_shared<Step>(Light::Amber, notes));
        notes.push_back("entered " + EnumName(light));
    }
    void Update() override { notes.push_back("tick " + EnumName(light)); }
    void Exit(Light next) override { notes.push_back(EnumName(light) + " to " + EnumName(next)); }

    Light light;
    std::vector<std::string>& notes;
};

TEST(StateMachine, AStateMayReplaceItselfFromItsOwnHooks) {
    std::vector<std::string> notes;
    BaseStateMachine<Light> machine;
    // Does nothing before Init, whereas a Transition at that point throws.
    machine.Update();
    EXPECT_THROW(machine.Transition(std::make_shared<Step>(Light::Green, notes)), std::logic_error);

    machine.Init(std::make_shared<Step>(Light::Red, notes));
    // Init has already moved on to Amber, so the hook is set on Amber. It runs before the state's
    // Update, which then goes to the new state: the tick is Green's.
    machine.CurrentStateModel->OnUpdate = [&] { machine.Transition(std::make_shared<Step>(Light::Green, notes)); };
    machine.Update();
    EXPECT_THAT(notes, testing::ElementsAre("Red to Amber", "entered Amber", "entered Red", "Amber to Green",
                                            "entered Green", "tick Green"));
}

}  // namespace

}  // namespace Quillmere::Scripts
