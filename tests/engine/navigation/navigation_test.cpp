/*
 * Walks agents over a 40 by 40 floor and checks where they end up. The fixture spawns the floor,
 * tests add trees, gates and agents, and frames run until positions can be compared within a
 * tolerance. Distances can be worked out by hand: at 3 units per second a frame covers 0.05.
 * Walkers keep about 0.25 from edges and obstacles, so 20 becomes 19.75, a tree of radius 0.6
 * holds them 0.85 away and a gate at z = 2 stops them near 1.6. An error logged during a test
 * fails it when the fixture is destroyed.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "support/log_capture.h"
#include "support/spawn.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using Testing::Spawn;

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, point) <= tolerance;
}

class NavigationTest : public testing::Test {
protected:
    NavigationTest() { Spawn(R"({"components": {"NavSurface": {"_size": [40, 40]}}})"); }
    ~NavigationTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // The huge acceleration brings an agent to full speed within its first frame, which the exact
    // distances in the tests rely on.
    static NavAgent& Agent(Vec3 position, int priority = 50) {
        const auto json = fmt::format(
            R"({{"components": {{"NavAgent": {{"_speed": 3, "_acceleration": 1000, "_priority": {}}}}}}})", priority);
        return *Spawn(json, position).GetComponent<NavAgent>();
    }
    static GameObject& Tree(Vec3 position) {
        return Spawn(R"({"components": {"NavObstacle": {"_radius": 0.6}}})", position);
    }
    // Right across the surface, along x.
    static GameObject& Gate(float z) {
        // The 44 units of depth turn to lie along x and overhang the 40-wide floor, so no gap is
        // left at the ends.
        return Spawn(R"({"rotation": [0, 90, 0], "components": {"NavObstacle": {"_size": [0.3, 2, 44]}}})", {0, 0, z});
    }
    static Vec3 Where(const NavAgent& agent) { return agent.GetTransform().Position(); }

    // As a stick does it: a fresh goal one unit ahead, every frame.
    void Steer(NavAgent& agent, Vec3 direction, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The goal stays well ahead of a 0.05 step, so the agent does not arrive on open
            // floor. Sampling within 2 brings the raised point down to the floor; value() throws
            // if none is near.
            agent.SetDestination(Navigation::SamplePosition(Where(agent) + Normalized(direction) + VEC_UP, 2).value());
            engine.RunFrames(1);
        }
    }

    Testing::TestEngine engine;
    Testing::LogCapture log;
};

TEST_F(NavigationTest, SamplesPointsAndEdges) {
    Tree({5, 0, 5});
    EXPECT_THAT(Navigation::SamplePosition({3, 1, -2}, 2).value(), IsNear(Vec3(3, 0, -2), 1e-4F));
    // The floor's edge is 1.25 away here, within the reach of 2; from 23 it is 3.25 away, so
    // nothing is found.
    EXPECT_THAT(Navigation::SamplePosition({21, 0, 0}, 2).value(), IsNear(Vec3(19.75F, 0, 0), 0.21F));
    EXPECT_FALSE(Navigation::SamplePosition({23, 0, 0}, 2));
    EXPECT_NEAR(glm::distance(Navigation::SamplePosition({5, 0, 5}, 2).value(), Vec3(5, 0, 5)), 0.85F, 0.25F);
    EXPECT_THAT(Navigation::FindClosestEdge({-17, 0, 0}).value(), IsNear(Vec3(-19.75F, 0, 0), 0.21F));
    EXPECT_THAT(Navigation::FindClosestEdge({-26, 1, 0}).value(), IsNear(Vec3(-19.75F, 0, 0), 0.21F));
    EXPECT_THAT(Navigation::WalkStraight({0, 0, 5}, {9, 0, 5}).value(), IsNear(Vec3(4.15F, 0, 5), 0.25F));

    const std::array targets{Vec3(9, 0, 5), Vec3(-3, 0, 2), Vec3(30, 0, 0)};
    std::array ends = targets;
    // The ends are replaced in place and must equal single walks. From a start off the floor they
    // stay untouched.
    Navigation::WalkStraightToEach({0, 0, 5}, ends);
    for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(ends[i], Navigation::WalkStraight({0, 0, 5}, targets[i]).value()) << i;
    ends = targets;
    Navigation::WalkStraightToEach({80, 0, 0}, ends);
    EXPECT_EQ(ends, targets);
}

TEST_F(NavigationTest, AGoalSetEveryFrameIsFollowedAtFullSpeedFromTheFirstFrame) {
    NavAgent& agent = Agent({-10, 0, -10});
    Steer(agent, VEC_RIGHT, 1);
    EXPECT_THAT(Where(agent), IsNear(Vec3(-9.95F, 0, -10), 1e-3F));
    // 300 frames of 0.05 make 15 units along (0.6, 0.8), that is 9 in x and 12 in z.
    Steer(agent, {3, 0, 4}, 300);
    EXPECT_THAT(Where(agent), IsNear(Vec3(-0.95F, 0, 2), 0.01F));

    const Vec3 goal = agent.Destination();
    const Vec3 held = Where(agent);
    // Zero velocity holds the agent for one frame; the goal is kept, so it then walks on by itself
    // and arrives.
    agent.SetVelocity({});
    engine.RunFrames(1);
    EXPECT_EQ(Where(agent), held);
    engine.RunSeconds(1);
    EXPECT_THAT(Where(agent), IsNear(goal, 0.03F));
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationTest, AClosedGateIsSlidAlongAndPassedOnlyWhenItOpens) {
    GameObject& gate = Gate(2);
    NavAgent& agent = Agent({});
    Steer(agent, {0.5F, 0, 1}, 240);
    EXPECT_NEAR(Where(agent).z, 1.6F, 0.21F);
    // Four seconds cover 12 units, of which 0.447 * 12 = 5.4 point along x, so the gate may take
    // almost nothing from the sideways share.
    EXPECT_GT(Where(agent).x, 5);
    EXPECT_FALSE(Navigation::FindPath({}, {0, 0, 9}).isComplete);

    // The goal lies behind the closed gate, so the agent ends its path at the nearest point in
    // front of it.
    agent.SetDestination({0, 0, 9});
    EXPECT_TRUE(engine.RunUntil([&] { return !agent.HasPath(); }));
    EXPECT_THAT(Where(agent), IsNear(Vec3(0, 0, 1.6F), 0.3F));

    gate.SetActive(false);
    const NavPath path = Navigation::FindPath({}, {0, 0, 9});
    EXPECT_TRUE(path.isComplete);
    EXPECT_NEAR(path.Length(), 9, 0.5F);
    Steer(agent, VEC_FORWARD, 60);
    EXPECT_GT(Where(agent).z, 4);
}

TEST_F(NavigationTest, AnAgentWalksRoundATreeThatGrowsInItsWayAndOutOfOneThatGrowsOnIt) {
    NavAgent& agent = Agent({-9, 0, 0});
    agent.SetDestination({9, 0, 0});
    engine.RunSeconds(1);
    // The tree appears in the middle of the walk. The remaining 15 units take 5 s in a straight
    // line, so the limit of 5.4 s allows just a small detour.
    Tree({});
    float closest = 9;
    EXPECT_TRUE(engine.RunUntil(
        [&] {
            closest = std::min(closest, glm::length(Where(agent)));
            return !agent.HasPath();
        },
        5.4));
    EXPECT_GT(closest, 0.6F);
    EXPECT_THAT(Where(agent), IsNear(Vec3(9, 0, 0), 0.03F));

    Tree({9, 0, 0});
    engine.RunFrames(1);
    EXPECT_NEAR(glm::distance(Where(agent), Vec3(9, 0, 0)), 0.85F, 0.25F);
}

TEST_F(NavigationTest, EveryWalkThroughAWoodArrivesWithoutLongDetours) {
    const auto anywhere = [] { return Vec3(Random::Range(-19.0F, 19.0F), 0, Random::Range(-19.0F, 19.0F)); };
    for (int i = 0; i < 120; ++i)
        Tree(anywhere());
    NavAgent& agent = Agent({});
    for (int walk = 0; walk < 60; ++walk) {
        const NavPath path = Navigation::FindPath(Where(agent), anywhere());
        // A random point may lie under a tree, so the end of the found path is taken as the goal.
        // The time limit adds 30 percent and 0.2 s to the path's own time: 30 units get 13.2 s.
        agent.SetDestination(path.corners.back());
        ASSERT_TRUE(engine.RunUntil([&] { return !agent.HasPath(); }, path.Length() / agent.Speed() * 1.3 + 0.2))
            << walk;
        ASSERT_THAT(Where(agent), IsNear(path.corners.back(), 0.05F)) << walk;
    }
}

TEST_F(NavigationTest, WalkingExactlyAlongTheSeamsOfPolygonsNeitherStallsNorJumps) {
    Gate(18);
    NavAgent& agent = Agent({});
    for (float offset = -16; offset < 8; offset += 0.5F) {
        for (const Vec3& direction : {VEC_RIGHT, VEC_FORWARD, Normalized(Vec3(1, 0, 1))}) {
            const Vec3 start(offset, 0, offset);
            agent.GetTransform().SetPosition(start);
            // 160 frames cover 8 units, and the farthest walk reaches 7.5 + 8 = 15.5, short of the
            // gate.
            Steer(agent, direction, 160);
            ASSERT_THAT(Where(agent), IsNear(start + direction * 8.0F, 0.01F)) << offset;
        }
    }
}

TEST_F(NavigationTest, AWarpDropsThePathAndKeepsItsHeightForTheFrame) {
    Gate(2);
    NavAgent& agent = Agent({});
    agent.SetDestination({10, 0, 0});
    engine.RunFrames(5);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({}));
    agent.GetTransform().SetPosition({22, 2, 10});
    agent.SetEnabled(true);
    // Enabling moves the agent sideways onto the floor but leaves its height of 2; the next frames
    // bring it down. The old goal must be gone, or the agent would walk off again.
    EXPECT_THAT(Where(agent), IsNear(Vec3(19.75F, 2, 10), 0.21F));
    EXPECT_EQ(agent.Destination(), Where(agent));
    engine.RunFrames(10);
    EXPECT_THAT(Where(agent), IsNear(Vec3(19.75F, 0, 10), 0.21F));

    agent.GetTransform().SetPosition({-5, 0, -5});
    Steer(agent, VEC_RIGHT, 20);
    EXPECT_THAT(Where(agent), IsNear(Vec3(-4, 0, -5), 0.01F));
}

TEST_F(NavigationTest, AgentsPassHeadOnAndMakeWayForALowerNumber) {
    NavAgent& left = Agent({-3, 0, 0});
    NavAgent& right = Agent({3, 0, 0});
    left.SetDestination({3, 0, 0});
    right.SetDestination({-3, 0, 0});
    float closest = 6;
    EXPECT_TRUE(engine.RunUntil(
        [&] {
            closest = std::min(closest, glm::distance(Where(left), Where(right)));
            return !left.HasPath() && !right.HasPath();
        },
        3));
    EXPECT_GT(closest, 0.6F);

    // The lower number has the right of way: 80 frames take the hero 4 units straight on, while
    // the agent resting near x = 3 has to step aside.
    NavAgent& hero = Agent({3.1F, 0, -2}, 10);
    Steer(hero, VEC_FORWARD, 80);
    EXPECT_THAT(Where(hero), IsNear(Vec3(3.1F, 0, 2), 0.01F));
    EXPECT_LT(Where(left).x, 2.7F);
}

TEST_F(NavigationTest, AHuddleSpreadsOutAndComesToRest) {
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 8; ++i)
        agents.push_back(&Agent({1, 0, 1}));
    // Agents that start on one spot must separate and then hold still; the loops compare each pair
    // once.
    engine.RunSeconds(3);
    const Vec3 resting = Where(*agents[0]);
    engine.RunSeconds(1);
    EXPECT_THAT(Where(*agents[0]), IsNear(resting, 1e-3F));
    for (std::size_t i = 0; i < agents.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(Where(*agents[i]), Where(*agents[j])), 0.65F);
}

TEST_F(NavigationTest, AWalkAlongTheRimSlidesOnAlongAFaceMetAtASlantAndStopsAtOneMetHeadOn) {
    // Its face toward the walker lies along z = 0.75.
    Spawn(R"({"components": {"NavObstacle": {"_size": [4, 2, 2]}}})", {0, 0, 2});
    struct Case {
        Vec3 from;
        Vec3 to;
        bool isBlocked;
        Vec3 end;
    };
    // A slide keeps the walk's full length: (0.5, 0.87) measures 1, so it ends 1 along the face
    // and not 0.5. With (0.2, 0.98) the lean is too small, and the walk is blocked where it
    // started.
    const Case cases[] = {
        {{0, 0, -5}, {1, 0, -5}, false, {1, 0, -5}},
        {{0, 0, 0.75F}, {0.5F, 0, 1.62F}, false, {1, 0, 0.75F}},
        {{0, 0, 0.75F}, {-0.5F, 0, 1.62F}, false, {-1, 0, 0.75F}},
        {{1.8F, 0, 0.75F}, {2.6F, 0, 1.35F}, false, {2.8F, 0, 0.75F}},
        {{0, 0, 0.75F}, {0, 0, 1.75F}, true, {0, 0, 0.75F}},
        // Leaning too little to slide, next to a corner: the floor round the corner is nearer what lies ahead.
        {{-1.8F, 0, 0.75F}, {-1.6F, 0, 1.73F}, true, {-1.8F, 0, 0.75F}},
        // A face met head on a sliver short of the walk's length does not stop it.
        {{1.5F, 0, -0.2F}, {1.204F, 0, 0.755F}, false, {1.206F, 0, 0.75F}},
    };
    for (const Case& walk : cases) {
        const auto reached = Navigation::WalkAlongRim(walk.from, walk.to);
        ASSERT_TRUE(reached);
        EXPECT_EQ(reached->isBlocked, walk.isBlocked) << walk.to.x << ", " << walk.to.z;
        EXPECT_THAT(reached->end, IsNear(walk.end, 0.1F)) << walk.to.x << ", " << walk.to.z;
    }
    EXPECT_FALSE(Navigation::WalkAlongRim({30, 0, 0}, {31, 0, 0}));
}

} // namespace
