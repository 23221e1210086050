/*
 * Drives an Animator and a ClipPlayer in steps of a tenth of a second and compares joints, child
 * transforms and received calls with values worked out by hand. Make registers a JSON controller,
 * spawns the object and wakes it; a test then plays or fades to a state, runs some steps and reads
 * the outcome. Clip events call the listener's methods by name, at times given as fractions of the
 * clip's length.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/define_component.h"
#include "support/log_capture.h"
#include "support/spawn.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Number and Fraction go through Text, so the three kinds of call share one list and their order
// can be compared.
class ClipListener : public Component {
    DECLARE_COMPONENT(ClipListener, Component)

public:
    void Number(int value) { Text(std::to_string(value)); }
    void Fraction(float value) { Text(fmt::format("{}", value)); }
    void Text(const std::string& text) {
        heard.push_back(text);
        // The text is stored before the callback runs, so a callback that stops the animation
        // still leaves its trigger in the list.
        if (onHeard)
            onHeard();
    }
    void OnFieldsChanged() override { ++changes; }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void()> onHeard;
    Color tint;
    int changes = 0;
};
DEFINE_COMPONENT(ClipListener, tint, Number, Fraction, Text)

constexpr std::string_view UNIT_CONTROLLER = R"({
  "parameters": [{"name": "Pace", "value": 1}, {"name": "Armed", "value": 1}, {"name": "Stunned"}],
  "layers": [
    {"states": [
      {"name": "Idle", "loop": true},
      {"name": "Move", "clip": "Slide", "loop": true, "speedParameter": "Pace", "events": [{"call": "Text", "text": "step"}]}]},
    {"when": "Armed", "states": [
      {"name": "Idle", "empty": true},
      {"name": "Attack", "clip": "Lift", "mask": ["Arm"], "events": [
        {"time": 1, "call": "Text", "text": "end"},
        {"time": 0.5, "call": "Number", "intValue": 7}, {"time": 0.5, "call": "Fraction", "floatValue": 0.25}]},
      {"name": "Die", "clip": "Lift", "transitions": [{"to": "Idle", "when": "Stunned", "exitTime": 1}]}]}]})";

// Root > Arm > Hand. Over a second "Slide" takes every joint to x = 1; "Lift" holds every joint at y = 1.
Asset<Model> MakePuppet() {
    auto model = std::make_shared<Model>();
    model->joints = {{"Root", -1}, {"Arm", 0}, {"Hand", 1}};
    model->bones = {{}};
    model->clips = {{"Idle", 1}, {"Slide", 1}, {"Lift", 1}};
    for (int joint = 0; joint < 3; ++joint) {
        model->clips[1].tracks.push_back({.joint = joint, .times = {0, 1}, .values = {Vec4(0), Vec4(1, 0, 0, 0)}});
        model->clips[2].tracks.push_back({.joint = joint, .times = {0}, .values = {Vec4(0, 1, 0, 0)}});
    }
    return model;
}

class AnimationTest : public testing::Test {
protected:
    // Spawning the object inactive lets the model and the pointers be set before its components
    // wake. Tests that animate just children and fields pass no model.
    void Make(std::string_view controller, Asset<Model> model = nullptr) {
        engine.AddAsset("Test.animator.json", controller);
        object = &Testing::Spawn(R"({"active": false,
            "components": {"Animator": {"_controller": "Test"}, "MeshRenderer": {}, "ClipListener": {}},
            "children": [{"name": "Icon", "position": [1, 2, 3]}, {"name": "Glow", "active": false},
                         {"name": "Sword", "active": false, "components": {"BoneSocket": {"_bone": "Hand", "_offset": [0, 0, 2]}}}]})");
        object->GetComponent<MeshRenderer>()->SetModel(std::move(model));
        animator = object->GetComponent<Animator>();
        listener = object->GetComponent<ClipListener>();
        object->SetActive(true);
    }

    // Frames of a tenth of a second keep the times round.
    void Run(int tenths) {
        for (int i = 0; i < tenths; ++i)
            engine.Runtime().Step(0.1);
    }

    // Joint positions are relative to the object: the test that moves it to x = 10 still expects
    // the root joint at 0.2.
    void ExpectJointAt(int joint, Vec3 expected) {
        const Vec3 position = object->GetComponent<MeshRenderer>()->JointMatrix(joint)[3];
        EXPECT_LT(glm::distance(position, expected), 1e-3F) << position.x << ", " << position.y << ", " << position.z;
    }

    Transform& Icon() { return object->Find("Icon")->GetTransform(); }

    Testing::TestEngine engine;
    Testing::LogCapture log;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    ClipListener* listener = nullptr;
};

TEST_F(AnimationTest, EventsComeOnceInOrderAndAgainAfterARestart) {
    Make(UNIT_CONTROLLER, MakePuppet());
    animator->CrossFade("Attack", 0.25F);
    Run(4);
    EXPECT_THAT(listener->Take(), IsEmpty());
    // Running far past the end sends nothing twice. The controller lists "end" first, but delivery
    // goes by time, with the two events at 0.5 in their listed order.
    Run(20);
    EXPECT_THAT(listener->Take(), ElementsAre("7", "0.25", "end"));

    // Restarting the finished state makes its events due again: 0.6 s pass both events at 0.5,
    // then the jump to 0.8 skips those and leaves "end". Starting at 1 sends nothing, not even the
    // event at 1.
    animator->CrossFade(Animator::Hash("Attack"), 0, 1);
    Run(6);
    animator->Play("Attack", 1, 0.8F);
    Run(3);
    EXPECT_THAT(listener->Take(), ElementsAre("7", "0.25", "end"));
    animator->Play("Attack", 1, 1);
    Run(3);
    EXPECT_THAT(listener->Take(), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AnimationTest, AnInterruptedClipSendsNoMoreEventsButAPausedOneDoes) {
    Make(UNIT_CONTROLLER, MakePuppet());
    // The fade to Idle lasts 2 seconds, so Attack is still blending out when its end passes, yet
    // "end" must not come. "0.25" is due at the same instant as "7" and is dropped too.
    listener->onHeard = [&] { animator->CrossFade("Idle", 2, 1); };
    animator->Play("Attack");
    Run(20);
    EXPECT_THAT(listener->Take(), ElementsAre("7"));

    listener->onHeard = [&] { object->SetActive(false); };
    animator->Play("Attack");
    Run(20);
    EXPECT_THAT(listener->Take(), ElementsAre("7"));
    // Otherwise the next event would switch the object off again.
    listener->onHeard = nullptr;
    object->SetActive(true);
    Run(6);
    EXPECT_THAT(listener->Take(), ElementsAre("0.25", "end"));
}

TEST_F(AnimationTest, LoopsRunAtTheProductOfSpeedsAndTransitionsWaitForTheirConditions) {
    Make(UNIT_CONTROLLER, MakePuppet());
    animator->SetSpeed(0.5F);
    animator->SetFloat("Pace", 4);
    animator->Play("Move");
    // The speeds multiply to 0.5 * 4 = 2, so 1.2 s cover 2.4 loops, and "step" comes at the start
    // and after two wraps.
    Run(12);
    EXPECT_THAT(listener->Take(), ElementsAre("step", "step", "step"));

    animator->Play("Die");
    animator->SetBool("Stunned", true);
    // At half speed Die lasts 2 s, so 1.9 s are too few for its exit time of 1 though the
    // condition holds. Then the end passes with the condition unmet, and Die waits until it is met
    // again.
    Run(19);
    EXPECT_TRUE(animator->IsInState(Animator::Hash("Die"), 1));
    animator->SetBool("Stunned", false);
    Run(5);
    EXPECT_TRUE(animator->IsInState(Animator::Hash("Die"), 1));
    animator->SetBool("Stunned", true);
    Run(1);
    EXPECT_TRUE(animator->IsInState(Animator::Hash("Idle"), 1));
}

TEST_F(AnimationTest, LayersBlendThroughTheirMasksAndSocketsFollow) {
    Make(UNIT_CONTROLLER, MakePuppet());
    object->GetTransform().SetPosition({10, 0, 0});
    object->Find("Sword")->SetActive(true);
    animator->Play("Move");
    animator->CrossFade("Attack", 0.4F);
    Run(2);
    // After 0.2 s Slide has moved a joint by 0.2, and Attack's weight is 0.2 / 0.4 = 0.5. Root
    // lies outside the mask; Arm and Hand each blend to (0.1, 0.5), so Hand stands at x = 0.2 +
    // 0.1 + 0.1 and y = 0.5 + 0.5.
    ExpectJointAt(0, {0.2F, 0, 0});
    ExpectJointAt(2, {0.4F, 1, 0});
    Run(3);
    ExpectJointAt(2, {0.5F, 2, 0});
    EXPECT_LT(glm::distance(object->Find("Sword")->GetTransform().Position(), Vec3(10.5F, 2, 2)), 1e-3F);

    animator->SetBool("Armed", false);
    // Without the armed layer Hand follows Slide alone at once: three joints times 0.6.
    Run(1);
    ExpectJointAt(2, {1.8F, 0, 0});
}

TEST_F(AnimationTest, KeyframedStatesMoveChildrenAndLeaveThemAsTheyWere) {
    Make(R"({"layers": [{"states": [{"name": "Rest", "empty": true},
      {"name": "Pop", "transitions": [{"to": "Rest"}], "tracks": [
        {"path": "Icon", "property": "scale", "ease": "In", "keys": [[0, 1], [0.4, 5], [0.8, 1, "Linear"]]},
        {"path": "Icon", "property": "position.y", "keys": [[0, 0], [0.4, 8]]},
        {"path": "Glow", "property": "active", "keys": [[0, true], [0.5, false]]},
        {"property": "ClipListener.tint", "keys": [[0, "#FF0000"], [0.4, 0, 0, 1]]}]}]}]})");
    Run(2);
    animator->Play("Pop");
    Run(2);
    // Halfway to the key at 0.4 the "In" ease gives 0.25, so the scale is 1 + 4 * 0.25 = 2, while
    // the height runs evenly to 4 and leaves x and z alone.
    EXPECT_NEAR(Icon().LocalScale().z, 2, 1e-3F);
    EXPECT_EQ(Icon().LocalPosition(), Vec3(1, 4, 3));
    EXPECT_TRUE(object->Find("Glow")->IsActiveSelf());
    EXPECT_EQ(listener->tint, Color(0.5F, 0, 0.5F));
    EXPECT_EQ(listener->changes, 2);
    Run(4);
    // At 0.6 the last key's own "Linear" replaces the track's ease, hence 3, halfway from 5 to 1.
    EXPECT_NEAR(Icon().LocalScale().z, 3, 1e-3F);
    EXPECT_FALSE(object->Find("Glow")->IsActiveSelf());
    // The last key at 0.8 ends Pop, and the move to Rest puts the icon back where it was spawned.
    Run(3);
    EXPECT_EQ(Icon().LocalPosition(), Vec3(1, 2, 3));

    animator->Play("Pop");
    Run(2);
    object->SetActive(false);
    object->SetActive(true);
    Run(1);
    EXPECT_EQ(Icon().LocalScale(), VEC_ONE);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AnimationTest, AClipPlayerEndsOnItsLastKeyAndRestarts) {
    engine.AddAsset("Rise.clip.json", R"({"tracks": [{"property": "position", "keys": [[0, 0], [0.25, 0, 5, 0]]}],
                                         "events": [{"time": 1, "call": "Text", "text": "up"}]})");
    object =
        &Testing::Spawn(R"({"components": {"ClipPlayer": {"_clip": "Rise", "_autoPlay": true}, "ClipListener": {}}})");
    ClipPlayer& player = *object->GetComponent<ClipPlayer>();
    Run(5);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(object->GetTransform().Position(), Vec3(0, 5, 0));

    player.Play();
    Run(1);
    player.Stop();
    Run(5);
    // Stopped after 0.1 of 0.25 s, the height stays at 5 * 0.4 = 2, and no second "up" is sent.
    EXPECT_NEAR(object->GetTransform().Position().y, 2, 1e-3F);
    EXPECT_THAT(object->GetComponent<ClipListener>()->heard, ElementsAre("up"));
}

TEST_F(AnimationTest, MistakesAreReportedAndPlayGoesOn) {
    Make(R"({"layers": [{"speedParameter": "Haste", "states": [
      {"name": "Fly", "mask": ["Wing"], "transitions": [{"to": "Land"}],
       "events": [{"time": 0.5, "call": "Flap"}, {"time": 1, "call": "Number"}]},
      {"name": "Pop", "tracks": [{"path": "Hat", "property": "scale", "keys": [[0, 1]]},
                                 {"property": "ClipListener.hue", "keys": [[0, 1]]},
                                 {"property": "scale", "keys": [[1, 1], [0, 1]]}]}]}]})",
         MakePuppet());
    animator->Validate();
    animator->Play("Swim");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("order of time"), HasSubstr("Haste"), HasSubstr("Land"),
                                        HasSubstr("clip \"Fly\""), HasSubstr("Wing"), HasSubstr("Flap"),
                                        HasSubstr("Hat"), HasSubstr("hue"), HasSubstr("Swim")));
    // Fly goes on without its clip: the unknown call is passed over, and Number, given no value,
    // receives 0 at the end.
    Run(11);
    EXPECT_THAT(listener->Take(), ElementsAre("0"));
}

} // namespace
