/*
 * Drives a small state machine with states that write each start, finish and update into a shared
 * trace, so whole sequences can be compared in order. The fixture holds the states, their owner
 * and a machine that counts its changes. The tests cover the order of a change, including one that
 * a state asks for while it is starting, the errors logged for misuse, and what a state can still
 * do after the machine has been released.
 */
#include "foundation/simple_fsm/simple_state_machine.h"

#include <gmock/gmock.h>

#include "foundation/behaviour_base.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace Halvora::Util::SimpleFSM {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

enum class Key { None, Idle, Run, Broken, Absent };
BOOST_DESCRIBE_ENUM(Key, None, Idle, Run, Broken, Absent)

// Started with a key as its parameter, it moves on to that state at once.
class TracingState : public SimpleState<Key> {
public:
    TracingState(Key key, Trace& trace) : _key(key), _trace(trace) {}

    Key StateKey() const override { return _key; }
    using SimpleState::ChangeState;
    using SimpleState::StartCoroutine;

private:
    void _Start(Key previous, const std::any& param) override {
        _trace.push_back(EnumName(_key) + " from " + EnumName(previous));
        // A parameter that is not a Key would make the cast throw. The change runs inside this
        // start, before the outer ChangeState has returned.
        if (param.has_value()) {
            ChangeState(std::any_cast<Key>(param));
        }
    }
    void _Finish(Key next) override { _trace.push_back(EnumName(_key) + " to " + EnumName(next)); }
    void _Update() override { _trace.push_back(EnumName(_key)); }

    Key _key;
    // Only a reference, so the trace must outlive the states; the fixture declares it ahead of
    // them.
    Trace& _trace;
};

struct CountingMachine : SimpleStateMachine<Key> {
    int changes = 0;

    // Virtual, so changes that a state asks for are counted along with those the test makes.
    void ChangeState(Key key, const std::any& param = {}) override {
        ++changes;
        SimpleStateMachine::ChangeState(key, param);
    }
};

class StateMachine : public testing::Test {
protected:
    Testing::TestEngine engine;
    BehaviourBase& owner = GameObject::Create("Owner").AddComponent<BehaviourBase>();
    Trace trace;
    std::shared_ptr<TracingState> idle = std::make_shared<TracingState>(Key::Idle, trace);
    // Two ways to fail: Broken has an entry without a state, and Absent has no entry at all.
    CountingMachine::StateSet states{
        {Key::Idle, idle}, {Key::Run, std::make_shared<TracingState>(Key::Run, trace)}, {Key::Broken, nullptr}};
    // Declared last and so destroyed first, while the set and the owner it was given still exist.
    CountingMachine machine;
};

TEST_F(StateMachine, FinishesTheOldStateBeforeStartingTheNew) {
    machine.Init(&states, &owner, {});
    // No state has been entered yet, so this update must leave no trace.
    machine.Update();
    machine.ChangeState(Key::Idle);
    // Changing to the current state restarts it. The parameter then sends Idle on to Run from
    // within its start, which makes the third counted change.
    machine.ChangeState(Key::Idle, Key::Run);
    machine.Update();

    EXPECT_THAT(trace,
                ElementsAre("Idle from None", "Idle to Idle", "Idle from Idle", "Idle to Run", "Run from Idle", "Run"));
    EXPECT_EQ(machine.changes, 3);
}

TEST_F(StateMachine, ReportsMisuseAndStaysAsItIs) {
    const Testing::LogCapture log;
    // Without an owner Init is refused, so the change that follows finds no states and logs the
    // second error.
    machine.Init(&states, nullptr, {});
    machine.ChangeState(Key::Idle);
    machine.Init(&states, &owner, {});
    machine.ChangeState(Key::Idle);
    machine.ChangeState(Key::Broken);
    machine.ChangeState(Key::Absent);

    // Both failed changes must leave Idle current rather than finish it first.
    EXPECT_EQ(machine.CurrentStateKey(), Key::Idle);
    EXPECT_THAT(log.errors,
                ElementsAre(testing::HasSubstr("coroutineOwner"), testing::EndsWith("사용할 상태가 하나도 없습니다."),
                            testing::EndsWith("정상이 아닙니다. 변경할 상태: Broken"),
                            testing::EndsWith("찾을 수 없습니다. 변경할 상태: Absent")));
}

TEST_F(StateMachine, ReleaseEmptiesTheSetAndCutsTheStatesOff) {
    machine.Init(&states, &owner, {});
    machine.ChangeState(Key::Idle);
    // Release does not finish the current state: the trace keeps only the start of Idle.
    machine.Release();

    const Testing::LogCapture log;
    // The fixture's own pointer keeps this state alive after the set is emptied. Cut off from its
    // machine, it ignores a change silently but reports a coroutine.
    idle->ChangeState(Key::Run);
    idle->StartCoroutine({});
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(machine.CurrentStateKey(), Key::None);
    EXPECT_THAT(trace, ElementsAre("Idle from None"));
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("[SimpleFSM.SimpleState.StartCoroutine]")));
}

} // namespace
} // namespace Halvora::Util::SimpleFSM
