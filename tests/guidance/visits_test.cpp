#include "battle/stage_gates/stage_blocker.h"
#include "characters/enemies/enemy_spawn_group.h"
#include "common/camera/camera_helper.h"
#include "common/camera/visit_frame.h"
#include "engine/core/enum_names.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "guidance/quests/quest_instance.h"
#include "guided_game.h"
#include "statics/records/quest_data.h"
#include "ui_kit/widgets/hud_cover.h"
#include "world/places/purchase_place.h"

#include <fmt/core.h>

#include <array>
#include <numbers>
#include <set>

// The camera's visits that the quests and the tutorial make show their places clear of the HUD on every shape of
// screen, with the HUD as full as it gets.
namespace Tavrel {
namespace {

constexpr std::array SHAPES{glm::ivec2(540, 960), glm::ivec2(450, 1050), glm::ivec2(720, 960)};
// Of the screen's width: the ground that shows at least between a visited place and a widget or the screen's side.
constexpr float LEAST_GAP = 0.01F;
// Longer than the slowest glide and the change of view that comes with it.
constexpr double SETTLING_SECONDS = 3;

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.Max().x, rect.Max().y);
}

// How much ground shows between the two, the most along either axis; negative when they overlap.
float Gap(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(b.min - a.Max(), a.min - b.Max());
    return std::max(apart.x, apart.y);
}

class Visits : public Testing::GuidedGame {
protected:
    void SetUp() override {
        GuidedGame::SetUp();
        engine.RunSeconds(6);
        for (const auto show :
             {&OnBoardingManager::SetVisible_UI_Ability, &OnBoardingManager::SetVisible_UI_WeaponInventory,
              &OnBoardingManager::SetVisible_UI_AllyInventory, &OnBoardingManager::SetVisible_UI_MonsterBall,
              &OnBoardingManager::SetVisible_UI_Cargo, &OnBoardingManager::SetVisible_UI_WorldMap})
            show(true);
        // Beside the main quest, the first quest of each giver, all on the list at once.
        for (const int giverQuest : {101, 111, 121, 131, 141})
            QuestManager::ReceiveQuest(giverQuest);
        BackToTheHero();
    }

    void BackToTheHero() {
        CameraHelper::SetCamera_MovingPlayer();
        ASSERT_TRUE(
            engine.RunUntil([] { return !CameraHelper::Visited() && CameraHelper::IsSettled(); }, SETTLING_SECONDS));
    }

    // Where the place of the visit under way is shown once the camera rests there; none when no visit began.
    std::optional<Rect> Settled() {
        if (!CameraHelper::Visited())
            return std::nullopt;
        EXPECT_TRUE(engine.RunUntil([] { return CameraHelper::IsSettled(); }, SETTLING_SECONDS));
        const auto* frame = CameraHelper::Visited()->GetGameObject().GetComponent<VisitFrame>();
        EXPECT_NE(frame, nullptr) << CameraHelper::Visited()->GetGameObject().Name() << " has no frame";
        const Camera* camera = Camera::Main();
        return frame ? frame->ShownRect([&](Vec3 point) { return camera->WorldToScreenPoint(point); }) : std::nullopt;
    }

    // What the shown place is too near or under, or empty when it is clear.
    static std::string Crowding(const Rect& shown) {
        const Vec2 screen = Screen::Size();
        const float least = LEAST_GAP * screen.x;
        if (Gap(shown, {{-screen.x, 0}, screen}) < least || Gap(shown, {{screen.x, 0}, screen}) < least ||
            Gap(shown, {{0, -screen.y}, screen}) < least || Gap(shown, {{0, screen.y}, screen}) < least)
            return "the screen's side";
        for (const Rect& cover : HudCover::Rects())
            if (Gap(shown, cover) < least)
                return "the widget at " + Describe(cover);
        for (const ReachableButton& button : UiSystem::ReachableButtons())
            if (Gap(shown, button.area) < least)
                return "the button " + button.object->Name();
        return {};
    }

    void ExpectClear(const std::string& what) {
        const std::optional<Rect> shown = Settled();
        ASSERT_TRUE(shown) << what << ": the place is not in sight";
        const std::string crowding = Crowding(*shown);
        EXPECT_EQ(crowding, "") << what << " at " << Describe(*shown);
        BackToTheHero();
    }
};

TEST_F(Visits, EveryVisitOfTheTutorialAndOfTheQuestsShowsItsPlaceClearOfTheHudOnEachShape) {
    for (const glm::ivec2& shape : SHAPES) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::SetSize(shape);
        engine.RunSeconds(0.5);

        int tutorialVisits = 0;
        ForEachEnumMember<E_TutoProgress>([&](std::string_view name, E_TutoProgress step) {
            OnBoardingManager::SetTutoProgress(step);
            engine.RunFrames(2);
            if (CameraHelper::Visited()) {
                ++tutorialVisits;
                ExpectClear(std::string(name));
            }
        });
        EXPECT_GT(tutorialVisits, 0);

        std::set<const EnemySpawnGroup*> visited;
        for (const Halvora::Statics::QuestData* row : Halvora::Statics::QuestData::GetAllData()) {
            const QuestInstance quest(*row, 0);
            const EnemySpawnGroup* group =
                quest.IsAboutMonster() ? WorldManager::FindEnemySpawnGroup(quest.Condition_Param()) : nullptr;
            if (group && visited.insert(group).second && QuestManager::FocusOnMonsters(quest))
                ExpectClear(fmt::format("quest {} at {}", row->id, group->GetGameObject().Name()));
        }
        EXPECT_GT(visited.size(), 0U);
    }
}

// A ring on the ground, which is all that a round picture that lies there draws, and the box round a model.
class Drawn {
public:
    explicit Drawn(const Camera& camera) : _camera(camera) {}

    void AddGroundRing(Vec3 middle, float radius) {
        constexpr int POINTS = 48;
        for (int point = 0; point < POINTS; ++point) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / POINTS;
            Add(middle + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
        }
    }

    void AddBox(const Bounds& box) {
        for (int corner = 0; corner < 8; ++corner)
            Add({(corner & 1) != 0 ? box.max.x : box.min.x, (corner & 2) != 0 ? box.max.y : box.min.y,
                 (corner & 4) != 0 ? box.max.z : box.min.z});
    }

    void Add(Vec3 world) {
        const Vec2 shown(_camera.WorldToScreenPoint(world));
        _rect = _rect ? _rect->Union({shown, Vec2(0)}) : Rect{shown, Vec2(0)};
    }

    std::optional<Engine::Rect> Shown() const { return _rect; }

private:
    const Camera& _camera;
    std::optional<Engine::Rect> _rect;
};

// All that is drawn of the place and shows: its models, its marks on the ground, its pictures, and a pay pad that it
// stands on; not the units that it holds.
std::optional<Rect> DrawnOf(const GameObject& place) {
    Drawn drawn(*Camera::Main());
    const auto isUnit = [&](const GameObject& object) {
        for (const GameObject* above = &object; above && above != &place; above = above->Parent())
            if (above->GetComponent<CharacterBase>())
                return true;
        return false;
    };
    for (MeshRenderer* model : place.GetComponentsInChildren<MeshRenderer>())
        if (!isUnit(model->GetGameObject()))
            drawn.AddBox(model->WorldBounds());
    for (const SpriteRenderer* mark : place.GetComponentsInChildren<SpriteRenderer>())
        if (!isUnit(mark->GetGameObject()) && mark->facing == Facing::Ground && mark->size)
            drawn.AddGroundRing(mark->GetTransform().Position(),
                                mark->size->x * mark->GetTransform().WorldScale().x / 2);
    std::vector<Image*> pictures = place.GetComponentsInChildren<Image>();
    for (const PurchasePlace* pad : Scene::FindComponents<PurchasePlace>())
        if (glm::distance(pad->GetTransform().Position(), place.GetTransform().Position()) < 0.1F)
            for (Image* picture : pad->GetGameObject().Find("Pad")->GetComponentsInChildren<Image>())
                pictures.push_back(picture);
    for (const Image* picture : pictures) {
        const RectTransform& rect = *picture->GetComponent<RectTransform>();
        const Engine::Rect local = rect.LocalRect();
        for (const Vec2& corner :
             {local.min, local.Max(), Vec2(local.min.x, local.Max().y), Vec2(local.Max().x, local.min.y)})
            drawn.Add(rect.LocalToWorld(corner));
    }
    return drawn.Shown();
}

TEST_F(Visits, WhatIsDrawnOfAVisitedPlaceStaysInsideItsFrameAsItMoves) {
    // The focus ring and its arrow play for this long; the ring of a field arrow ripples for less.
    constexpr double PLAYING = 3.5;
    constexpr double LOOK = 0.05;
    constexpr float TOLERANCE = 1;
    const auto expectHeld = [&](const std::string& what) {
        ASSERT_TRUE(Settled()) << what;
        const GameObject& place = CameraHelper::Visited()->GetGameObject();
        const VisitFrame& frame = *place.GetComponent<VisitFrame>();
        for (double spent = 0; spent < PLAYING && CameraHelper::Visited(); spent += LOOK) {
            const std::optional<Rect> shown =
                frame.ShownRect([](Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); });
            const std::optional<Rect> drawn = DrawnOf(place);
            ASSERT_TRUE(shown) << what;
            if (!drawn)
                break;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(drawn->min + TOLERANCE, shown->min)) &&
                        glm::all(glm::lessThanEqual(drawn->Max() - TOLERANCE, shown->Max())))
                << what << " after " << spent << " s: drawn " << Describe(*drawn) << ", framed " << Describe(*shown);
            engine.RunSeconds(LOOK);
        }
        BackToTheHero();
    };

    for (const Halvora::Statics::QuestData* row : Halvora::Statics::QuestData::GetAllData()) {
        const QuestInstance quest(*row, 0);
        if (quest.IsAboutMonster() && WorldManager::FindEnemySpawnGroup(quest.Condition_Param()) &&
            QuestManager::FocusOnMonsters(quest)) {
            expectHeld("the monsters of quest " + std::to_string(row->id));
            break;
        }
    }

    // Near enough for the leading arrow to hover over the ring, not so near that it hides.
    const Vec3 campfire = Placed("Arrow_BuildCampfire")->GetTransform().Position();
    PlaceHero(campfire - VEC_FORWARD * 1.2F);
    OnBoardingManager::SetTutoProgress(E_TutoProgress::BuildCampfire);
    engine.RunFrames(2);
    expectHeld("the campfire's arrow");

    StageBlocker& gate = *Scene::FindComponent<StageBlocker>();
    CameraHelper::FocusCamera(&gate.GetTransform(), 2);
    engine.RunFrames(1);
    expectHeld("the gate " + gate.GetGameObject().Name());
}

} // namespace
} // namespace Tavrel
