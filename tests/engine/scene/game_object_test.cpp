/*
 * Checks the life of objects and components: order of hooks, activation, destruction, transforms,
 * search by path and delayed calls. RunFrames steps the scene by a sixteenth of a second at a
 * time: components update, then routines, then late updates, and the end of the frame carries out
 * what Destroy has asked for. Tests with probes compare the journal they share, which TakeJournal
 * empties as it reads, so an expectation covers just the hooks since the last reading.
 */
#include "engine/scene/probe.h"

#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using GameObjectTest = BareSceneTest;

std::vector<std::string> TakeJournal() {
    return std::exchange(Probe::journal, {});
}

TEST_F(GameObjectTest, HooksRunThroughParentsAndDestructionWaitsForTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("A");
    // Inactive before the probes are added, so no hook may run until the branch is switched on.
    parent.SetActive(false);
    parent.AddComponent<Probe>();
    const Ref<Probe> child = &GameObject::Create("B", &parent.GetTransform()).AddComponent<Probe>();
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre());

    parent.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));

    Destroy(&parent);
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_FALSE(child);
    // The doomed objects still live through a full frame, their first Start included, and go at
    // its end. In each phase the parent comes before the child.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                           "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
}

TEST_F(GameObjectTest, AnObjectThatHidesItselfOnWakingLeavesItsChildrenAsleep) {
    struct Shy : Component {
        void Awake() override { SetObjectActive(false); }
    };
    GameObject& parent = GameObject::Create("A");
    parent.SetActive(false);
    parent.AddComponent<Shy>();
    GameObject::Create("B", &parent.GetTransform()).AddComponent<Probe>();

    parent.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre());
}

TEST_F(GameObjectTest, ReopeningFromADisableHookRestartsTheWholeBranch) {
    struct Reopener : Component {
        void OnDisable() override {
            // Disarmed before it reopens, so a later deactivation goes through.
            if (std::exchange(armed, false))
                SetObjectActive(true);
        }
        bool armed = true;
    };
    GameObject& popup = GameObject::Create("A");
    popup.AddComponent<Reopener>();
    GameObject::Create("B", &popup.GetTransform()).AddComponent<Probe>();
    TakeJournal();

    // B's routines have died, so it needs the hook in which it starts them.
    popup.SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("B.OnDisable", "B.OnEnable"));
}

TEST_F(GameObjectTest, WhatADestructionHookDoomsGoesInTheSameFrame) {
    struct Keeper : Component {
        void OnDestroy() override { Destroy(kept); }
        Ref<GameObject> kept;
    };
    const Ref<GameObject> kept = &GameObject::Create("Kept");
    auto& keeper = GameObject::Create("Keeper").AddComponent<Keeper>();
    keeper.kept = kept;

    // The hook asks for the second destruction while the end of the frame is carrying out the
    // first, and it must not be left for another frame.
    Destroy(&keeper);
    RunFrames();
    EXPECT_FALSE(kept);
}

TEST_F(GameObjectTest, ADestructorFindsNoFreedChildren) {
    struct Counter : Component {
        explicit Counter(std::size_t* result) : children(result) {}
        ~Counter() override { *children = GetGameObject().Children().size(); }
        std::size_t* children;
    };
    // Starts at 1, so a destructor that never ran cannot pass for one that found no children.
    std::size_t children = 1;
    GameObject& parent = GameObject::Create("A");
    parent.AddComponent<Counter>(&children);
    GameObject::Create("B", &parent.GetTransform());

    Destroy(&parent);
    RunFrames();
    EXPECT_EQ(children, 0U);
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPoseAndRefusesALoop) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    // A mirrored, turned and enlarged parent makes the child's local values differ from its world
    // values, so keeping the pose takes a real conversion.
    parent.SetLocalScale({-2, 2, 2});
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetPosition({5, 0, 7});

    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 0, 7)), 1e-5F);
    EXPECT_EQ(child.WorldScale(), VEC_ONE);

    const std::uint32_t changes = child.ChangeCount();
    parent.SetLocalScale(VEC_ZERO);
    EXPECT_NE(child.ChangeCount(), changes);
    // Under a scale of zero any local position lands on the parent, so the child reads (1, 2, 3)
    // whatever it is given, and the conversion must not produce invalid numbers.
    child.SetPosition({9, 9, 9});
    EXPECT_EQ(child.Position(), Vec3(1, 2, 3));

    const Testing::LogCapture log;
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(GameObjectTest, APathFindsTheShallowestOfItsNamesakesAndGoesDownFromThere) {
    GameObject& root = GameObject::Create("Root");
    const auto add = [](std::string name, GameObject& parent) -> GameObject& {
        return GameObject::Create(std::move(name), &parent.GetTransform());
    };
    GameObject& arm = add("Arm", root);
    GameObject& deepHand = add("Hand", add("Sleeve", arm));
    GameObject& hand = add("Hand", add("Leg", root));
    GameObject& finger = add("Finger", hand);

    // Arm was added first, but its hand is three levels down and the one under Leg two, so depth
    // decides before order.
    EXPECT_EQ(root.Find("Hand"), &hand);
    EXPECT_EQ(arm.Find("Hand"), &deepHand);
    EXPECT_EQ(root.Find("Hand/Finger"), &finger);
    EXPECT_EQ(root.Find("Finger"), &finger);
    EXPECT_EQ(root.Find("Arm/Finger"), nullptr);
    EXPECT_EQ(root.Find("Root"), nullptr);
}

TEST_F(GameObjectTest, AWatchedTransformIsHandedOverOnceForEachStretchInWhichItOrAnAncestorMoved) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    Transform& child = GameObject::Create("Child", &parent).GetTransform();
    GameObject::Create("Unwatched", &parent);
    child.Watch(Transform::Watcher::Navigation);
    const auto take = [] {
        std::vector<std::string> names;
        Transform::TakeMoved(Transform::Watcher::Navigation, [&](Transform& moved) {
            moved.ChangeCount();
            names.push_back(moved.GetGameObject().Name());
        });
        return names;
    };
    // Handed over once on being watched, before any further move.
    EXPECT_THAT(take(), ElementsAre("Child"));
    EXPECT_THAT(take(), ElementsAre());

    // Three changes, two of them to the parent, make one stretch. Setting the position it already
    // has, further down, makes none.
    parent.SetPosition({1, 0, 0});
    parent.SetPosition({2, 0, 0});
    child.SetLocalScale({2, 2, 2});
    EXPECT_THAT(take(), ElementsAre("Child"));
    parent.SetPosition({2, 0, 0});
    EXPECT_THAT(take(), ElementsAre());

    // The child has moved again but is destroyed before the next reading, so it must drop out of
    // the list.
    child.SetLocalPosition({0, 1, 0});
    Destroy(&child.GetGameObject());
    RunFrames();
    EXPECT_THAT(take(), ElementsAre());
}

TEST_F(GameObjectTest, DelayedCallsOutliveDeactivationButNotCancellingOrDestruction) {
    std::vector<int> called;
    std::vector<Component*> owners;
    for (int i = 0; i < 3; ++i) {
        owners.push_back(&GameObject::Create("Owner").AddComponent<Component>());
        owners.back()->CallLater(0.25F, [&called, i] { called.push_back(i); });
    }
    owners[0]->SetObjectActive(false);
    owners[1]->CancelCalls();
    Destroy(owners[2]);

    // A quarter of a second is four frames. Three reach 0.1875 and call nothing; five more reach
    // 0.5 and call the one owner that was merely deactivated.
    RunFrames(3);
    EXPECT_THAT(called, ElementsAre());
    RunFrames(5);
    EXPECT_THAT(called, ElementsAre(0));
}

} // namespace
} // namespace Engine
