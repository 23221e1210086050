/*
 * Sends the camera on visits to landmarks, then checks whom the Tracker follows and how often the
 * arrival callback ran. A visit given a duration hands the camera back to the hero, while one
 * without stays on its target.
 */
#include "common/camera/camera_helper.h"

#include "engine/scene/scene.h"
#include "support/booted_game.h"

namespace Tavrel {
namespace {

class CameraVisits : public Testing::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        // Lets the opening's own camera work end.
        engine.RunSeconds(6);
    }

    static Transform* Landmark(Vec3 position) {
        Transform& landmark = GameObject::Create("Landmark").GetTransform();
        landmark.SetPosition(position);
        return &landmark;
    }

    static Transform* Followed() { return Scene::FindComponent<Tracker>()->Target(); }

    int arrivals = 0;
    std::function<void()> arrive = [this] { ++arrivals; };
};

TEST_F(CameraVisits, AVisitReturnsToTheHeroItsDurationAfterArriving) {
    Transform* far = Landmark({40, 0, 0});
    CameraHelper::FocusCamera(far, 2, arrive);

    // The stay counts from arrival, not from the call: still there at 3.4 seconds and back by 3.6
    // means that the trip took between 1.4 and 1.6.
    engine.RunSeconds(1.4);
    EXPECT_EQ(arrivals, 0);
    engine.RunSeconds(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Followed(), far);
    engine.RunSeconds(0.2);
    EXPECT_EQ(Followed(), &Hero().GetTransform());
}

TEST_F(CameraVisits, OneThatIsCutShortStillCallsBackButNeverEndsItsSuccessor) {
    for (const double secondsBeforeTheNext : {0.1, 1.0}) {
        arrivals = 0;
        CameraHelper::FocusCamera(Landmark({4, 0, 0}), 1, arrive);
        engine.RunSeconds(secondsBeforeTheNext);
        Transform* next = Landmark({0, 0, 4});
        CameraHelper::FocusCamera(next);

        EXPECT_EQ(arrivals, 1);
        // Runs well past the first visit's one-second stay, whose end must not pull the camera
        // back to the hero.
        engine.RunSeconds(4);
        EXPECT_EQ(Followed(), next);
    }
}

TEST_F(CameraVisits, ASecondVisitToTheSameTargetCallsBackAndReturns) {
    Transform* landmark = Landmark({4, 0, 0});
    CameraHelper::FocusCamera(landmark);
    engine.RunSeconds(1);

    // The camera is already there, so a helper that ignored an unchanged target would neither call
    // back nor return.
    CameraHelper::FocusCamera(landmark, 1, arrive);
    engine.RunSeconds(1.1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Followed(), &Hero().GetTransform());
}

} // namespace
} // namespace Tavrel
