/*
 * Drives the physics step frame by frame and checks which trigger notices reach which object, then
 * checks ray queries and the overlap of shapes. The fixture's engine has to exist before Body and
 * Trigger build objects in it; both hand back a recorder that logs what the step reports.
 * NextFrame ties this together: it insists that no notice is waiting, runs one frame and empties
 * the log, so a recorder that has gathered notices must be read with Take before it is passed
 * there. Distances rest on a default sphere radius of 0.5.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "support/spawn.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct ContactRecorder : Component {
    void OnTriggerEnter(Collider& other) override {
        notices.push_back("enter " + other.GetGameObject().Name());
        // Runs after the notice is stored, so a handler that switches this object off does not
        // lose the record of the contact.
        if (onEnter)
            onEnter();
    }
    // Counted apart from the notices, because a lasting contact reports in each frame and would
    // break NextFrame's check for an empty list.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { notices.push_back("exit " + other.GetGameObject().Name()); }

    std::vector<std::string> Take() { return std::exchange(notices, {}); }
    void MoveTo(Vec3 position) { GetTransform().SetPosition(position); }
    // Dereferences without a check, so the object needs its SphereCollider first; Body adds one
    // before the recorder.
    SphereCollider& Sphere() { return *GetComponent<SphereCollider>(); }

    std::vector<std::string> notices;
    int stays = 0;
    std::function<void()> onEnter;
};

class PhysicsTest : public testing::Test {
protected:
    static ContactRecorder& Body(std::string name, std::string_view layer, Vec3 position) {
        GameObject& object = GameObject::Create(std::move(name));
        object.AddComponent<SphereCollider>();
        object.SetLayer(Layers::IndexOf(layer));
        object.GetTransform().SetPosition(position);
        return object.AddComponent<ContactRecorder>();
    }

    static ContactRecorder& Trigger(std::string name, std::string_view layer, Vec3 position) {
        ContactRecorder& recorder = Body(std::move(name), layer, position);
        recorder.Sphere().SetTrigger(true);
        return recorder;
    }

    std::vector<std::string> NextFrame(ContactRecorder& recorder) {
        EXPECT_THAT(recorder.notices, IsEmpty()) << "a notice came outside the physics step";
        engine.RunFrames(1);
        return recorder.Take();
    }

    Testing::TestEngine engine;
};

TEST_F(PhysicsTest, ATriggerBornOverlappingEntersStaysAndExitsOnBothObjects) {
    auto& hero = Body("hero", "Player", {});
    engine.RunFrames(2);
    auto& item = Trigger("item", "Item", {0.9F, 0, 0});
    EXPECT_THAT(NextFrame(item), ElementsAre("enter hero"));
    engine.RunFrames(3);
    // The frame of the enter is no stay, so three more frames give exactly 3. The frame of the
    // exit adds none either, as hero's count shows below.
    EXPECT_EQ(item.stays, 3);

    hero.MoveTo({40, 0, 0});
    EXPECT_THAT(NextFrame(item), ElementsAre("exit hero"));
    EXPECT_THAT(hero.Take(), ElementsAre("enter item", "exit item"));
    EXPECT_EQ(hero.stays, 3);
}

TEST_F(PhysicsTest, ContactsFollowRadiusScaleParentAndLayer) {
    Body("lamb", "Enemy", {3, 0, 0});
    Body("hero", "Player", {0, 0, 3});
    // Stands where the lamb stands but shares the layer of the range, so a notice from it would
    // mean that layers are ignored.
    Body("solid bullet", "AllyBullet", {3, 0, 0});
    GameObject& unit = GameObject::Create("unit");
    auto& range = Trigger("range", "AllyBullet", {});
    range.GetTransform().SetParent(&unit.GetTransform());
    EXPECT_THAT(NextFrame(range), IsEmpty());

    range.Sphere().SetRadius(2.6F);
    // The reach is 2.6 + 0.5 = 3.1, just past the lamb at 3. The hero is equally far away and
    // stays out by layer alone.
    EXPECT_THAT(NextFrame(range), ElementsAre("enter lamb"));
    range.GetGameObject().SetLayer(Layers::IndexOf("EnemyBullet"));
    // One step can end and begin contacts, and the exits come before the enters.
    EXPECT_THAT(NextFrame(range), ElementsAre("exit lamb", "enter hero"));
    unit.GetTransform().SetLocalScale(Vec3(0));
    EXPECT_THAT(NextFrame(range), ElementsAre("exit hero"));
    // A mirrored axis keeps its size: a scale of -1 must reach as far as 1 does, not collapse like
    // the zero above.
    unit.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(NextFrame(range), ElementsAre("enter hero"));
}

TEST_F(PhysicsTest, SwitchingOffExitsAndEveryReuseEntersAgain) {
    auto& lamb = Body("lamb", "Enemy", {});
    auto& punch = Trigger("punch", "AllyBullet", {});
    EXPECT_THAT(NextFrame(punch), ElementsAre("enter lamb"));

    punch.SetObjectActive(false);
    punch.SetObjectActive(true);
    // Off and on again between two steps still counts as a new use, so a reused object gets a
    // fresh enter although it never left.
    EXPECT_THAT(NextFrame(punch), ElementsAre("exit lamb", "enter lamb"));
    punch.SetObjectActive(false);
    EXPECT_THAT(NextFrame(punch), ElementsAre("exit lamb"));
    EXPECT_THAT(lamb.Take(), ElementsAre("enter punch", "exit punch", "enter punch", "exit punch"));

    punch.SetObjectActive(true);
    EXPECT_THAT(NextFrame(punch), ElementsAre("enter lamb"));
    Destroy(&lamb.GetGameObject());
    engine.RunFrames(3);
    // Destroying the other body sends no exit, so a handler cannot count on an exit for each
    // enter.
    EXPECT_THAT(punch.Take(), IsEmpty());
}

TEST_F(PhysicsTest, AFastBulletMeetsTheNearestBodyFirstAndATeleportMeetsNone) {
    // Created before the nearer body, so that order of creation cannot pass for order along the
    // path.
    auto& far = Body("far", "Enemy", {3, 0, 0});
    Body("near", "Enemy", {1.5F, 0, 0});
    auto& bullet = Trigger("bullet", "AllyBullet", {});
    bullet.Sphere().SetRadius(0.1F);
    engine.RunFrames(1);
    bullet.MoveTo({4.5F, 0, 0});
    // The bullet ends at 4.5, clear of both bodies (far reaches 3.5), so these enters come from
    // sweeping the path between the two positions.
    EXPECT_THAT(NextFrame(bullet), ElementsAre("enter near", "enter far"));
    EXPECT_THAT(NextFrame(bullet), testing::UnorderedElementsAre("exit near", "exit far"));

    bullet.MoveTo({-20, 0, 0});
    // A jump of 24.5 units in one frame passes over both bodies but is taken as a teleport and not
    // swept, unlike the 4.5 units before.
    EXPECT_THAT(NextFrame(bullet), IsEmpty());
    bullet.MoveTo({});
    EXPECT_THAT(NextFrame(bullet), IsEmpty());

    far.Take();
    // Switching off at the first body ends the sweep: the exit from near still arrives, and far,
    // further along the same path, hears nothing.
    bullet.onEnter = [&] { bullet.SetObjectActive(false); };
    bullet.MoveTo({4.5F, 0, 0});
    engine.RunFrames(3);
    EXPECT_THAT(bullet.Take(), ElementsAre("enter near", "exit near"));
    EXPECT_THAT(far.Take(), IsEmpty());
}

// A zone that shows up under a standing hero must be told apart from a hero who walks into it. Each way of meeting is
// played by a pair of its own, far from the others.
TEST_F(PhysicsTest, AContactSaysWhetherTheTriggerCameToTheBody) {
    using Meet = std::function<void(ContactRecorder & hero, ContactRecorder & zone, Vec3 at)>;
    const struct {
        const char* way;
        Vec3 zoneStart;
        bool startsOn;
        Meet meet;
        bool cameToHero;
    } ways[] = {
        {"the hero walks in",
         {3, 0, 0},
         true,
         [](auto& hero, auto&, Vec3 at) { hero.MoveTo(at + Vec3(2.5F, 0, 0)); },
         false},
        {"the zone moves onto him", {3, 0, 0}, true, [](auto&, auto& zone, Vec3 at) { zone.MoveTo(at); }, false},
        {"the zone is switched on over him",
         {0.5F, 0, 0},
         false,
         [](auto&, auto& zone, Vec3) { zone.SetObjectActive(true); },
         true},
        {"the zone grows to him", {3, 0, 0}, true, [](auto&, auto& zone, Vec3) { zone.Sphere().SetRadius(3); }, true},
    };
    for (const auto& [way, zoneStart, startsOn, meet, cameToHero] : ways) {
        const Vec3 at(0, 0, 100.0F * static_cast<float>(&way - &ways[0].way));
        auto& hero = Body("hero", "Player", at);
        auto& zone = Trigger("zone", "Item", at + zoneStart);
        zone.SetObjectActive(startsOn);
        std::vector<bool> came;
        // AppearedThisStep holds for a single step, so it has to be read inside the handler and
        // not after the frame.
        zone.onEnter = [&] {
            came.push_back(zone.Sphere().AppearedThisStep());
            EXPECT_FALSE(hero.GetComponent<SphereCollider>()->AppearedThisStep()) << way << ": the hero only moved";
        };
        // Uses up the step in which the pair itself appeared; without it a zone that is on from
        // the start would still count as new at the meeting.
        engine.RunFrames(2);
        ASSERT_THAT(zone.Take(), IsEmpty()) << way;
        meet(hero, zone, at);
        EXPECT_THAT(NextFrame(zone), ElementsAre("enter hero")) << way;
        EXPECT_THAT(came, ElementsAre(cameToHero)) << way;
        engine.RunFrames(1);
        EXPECT_FALSE(zone.Sphere().AppearedThisStep()) << way << ": after the step that placed it";
        // The handler refers to locals of this pass of the loop while the zone lives on in the
        // engine, so it must be dropped here.
        zone.onEnter = nullptr;
    }
}

TEST_F(PhysicsTest, CollidersMadeByAHandlerJoinTheNextStep) {
    auto& hero = Body("hero", "Player", {});
    Trigger("chest", "Item", {}).onEnter = [] {
        // These are created while the step is handing out notices; they must not disturb it, and
        // the hero meets all 100 one frame later.
        for (int i = 0; i < 100; ++i)
            Trigger("coin", "Item", {});
    };
    EXPECT_THAT(NextFrame(hero), ElementsAre("enter chest"));
    EXPECT_EQ(NextFrame(hero).size(), 100U);
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidOnTheirLayersWhereItStandsNow) {
    Testing::Spawn(
        R"({"layer": "Ground", "components": {"BoxCollider": {"_size": [200, 1, 200], "_center": [0, -0.5, 0]}}})");
    auto& wall = Testing::Spawn(
        R"({"layer": "Obstacle", "rotation": [0, 90, 0], "components": {"BoxCollider": {"_size": [8, 2, 1]}}})",
        {5, 0, 0});
    // The zone is a trigger and the lamb is on a layer outside the mask. Both stand nearer than
    // the wall and must be passed by.
    Trigger("zone", "Obstacle", {1, 0.4F, 0});
    Body("rock", "Obstacle", {8, 0.4F, 0});
    Body("lamb", "Enemy", {2, 0.4F, 0});
    const LayerMask solid = LayerMask::Of({"Ground", "Obstacle"});
    const Vec3 origin(0, 0.4F, 0);

    const auto ground = Physics::Raycast({8, 5, 0}, -VEC_UP, 10, LayerMask::Of({"Ground"}));
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->point, Vec3(8, 0, 0));
    EXPECT_EQ(ground->normal, VEC_UP);
    // The wall is 1 thick and turned by 90 degrees, so its near face is at 5 - 0.5 = 4.5. A
    // direction of length 7 must not scale the distance.
    EXPECT_NEAR(Physics::Raycast(origin, {7, 0, 0}, 20, solid).value().distance, 4.5F, 1e-4F);
    EXPECT_FALSE(Physics::Raycast(origin, VEC_RIGHT, 4, solid));
    EXPECT_FALSE(Physics::Raycast(origin, VEC_ZERO, 20, solid));

    wall.GetTransform().SetPosition({});
    // No frame runs after the move, so the query has to read the current transform. The ray now
    // starts inside the wall, which is not reported, and meets the rock at 8 - 0.5 = 7.5.
    EXPECT_NEAR(Physics::Raycast(origin, VEC_RIGHT, 20, solid).value().distance, 7.5F, 1e-4F);
}

TEST(ShapeTest, TurnedBoxesTouchByTheirFacesNotTheirBounds) {
    const Shape plank{.isBox = true, .halfSize = {3, 1, 0.1F}, .axes = glm::mat3_cast(FromEuler({0, 45, 0}))};
    // The first centre lies along the turned plank. The second is about 2.1 from its face, yet
    // inside its axis-aligned bounds, which reach about 2.2. The third is above the top: 1.6
    // exceeds 1 + 0.5.
    for (const auto& [center, touches] :
         {std::pair(Vec3(1.5F, 0, -1.5F), true), {{1.5F, 0, 1.5F}, false}, {{0, 1.6F, 0}, false}}) {
        const Shape ball{.center = center, .radius = 0.5F};
        const Shape cube{.center = center, .isBox = true, .halfSize = Vec3(0.5F)};
        EXPECT_EQ(plank.Overlaps(ball), touches);
        EXPECT_EQ(cube.Overlaps(plank), touches);
    }
}

} // namespace
