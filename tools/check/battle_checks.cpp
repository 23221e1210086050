/*
 * Checks that the battle tables name existing templates, sounds and rows, that animation clips
 * carry the events an attack depends on, and that the hero's attacks strike before the next one
 * can begin. CheckEach runs one function over the rows of the type it takes, and CheckControllers
 * walks the states of the controllers. The strike check combines both sides: the tables give the
 * highest attack rate, and the placed hero's animator gives the time of each strike. Problems go
 * through a Report, while the returned numbers say how much was looked at.
 */
#include "check/content_checks.h"
#include "check/inspection.h"
#include "check/report.h"
#include "common/sound/sound_manager.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/collection_extensions.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/records/bullet_data.h"
#include "statics/records/effect_data.h"
#include "statics/records/remote_config.h"
#include "statics/records/sound_data.h"
#include "statics/records/weapon_data.h"

namespace Check {
namespace {

using Halvora::Util::CollectionExtensions;

// The clip event that counts as the moment of the strike, both for the event checks and for the
// timing.
constexpr std::string_view STRIKE = "SendTimingActionEvent";

void CheckSound(const SoundData& sound, const Report& report) {
    report.RequireSound(std::string(Tavrel::SoundManager::_C_SFX_PATH) + sound.key);
}

void CheckTuningValue(const RemoteConfig& tuning, const Report& report) {
    report.Require(CollectionExtensions::TryParse<float>(tuning.value).has_value(), "is no number");
}

void CheckEffect(const EffectData& effect, const Report& report) {
    report.RequireTemplate("ArcadeWorld/Effect/" + effect.Prefab, "Effect");
    report.Require(effect.ScaleMult > 0, "has no scale");
}

void CheckBullet(const BulletData& bullet, const Report& report) {
    report.RequireTemplate("ArcadeWorld/Bullet/" + bullet.Prefab, "Bullet");
    // The four references to other rows are optional: an empty name passes, but one that is filled
    // in must exist.
    report.RequireRowUnlessEmpty<BulletData>(bullet.HitBullet);
    report.RequireRowUnlessEmpty<BulletData>(bullet.DeadBullet);
    report.RequireRowUnlessEmpty<EffectData>(bullet.StartFx);
    report.RequireRowUnlessEmpty<EffectData>(bullet.HitFx);
    // The two sound fields are read differently. StartSfx is a single path below SFX/, while
    // HitSfx is a comma-separated list of SoundData keys: "a, b" needs the rows a and b.
    if (!bullet.StartSfx.empty())
        report.RequireSound("SFX/" + bullet.StartSfx);
    for (const std::string& name : CollectionExtensions::Split(bullet.HitSfx, ','))
        report.RequireRowUnlessEmpty<SoundData>(std::string(CollectionExtensions::Trim(name)));

    const bool damages = bullet.DamageMult > 0 && !bullet.IsHealBullet;
    const bool flies = bullet.FireType_Enum != Tavrel::E_Bullet_FireType::JustStay;
    // The conditions have the form "not A, or B", so a bullet outside the case passes. One that
    // heals or has no damage multiplier may aim at any camp, and one that just stays need not
    // inherit a rotation.
    report.Require(!damages || bullet.TargetCamp_Enum == Tavrel::E_TargetCamp::Opposite,
                   "deals damage, but not to the opposite camp");
    report.Require(!flies || bullet.IsInheriRotation, "flies without inheriting its rotation");
    report.Require(bullet.key != BulletData::MonsterBall || !bullet.IsHoming, "must not home");
}

// Gives the first event with this call, or null. The pointer leads into the state's own list and
// is good only as long as the state is.
const ClipEvent* FindEvent(const AnimatorState& state, std::string_view call) {
    const auto found = std::ranges::find(state.events, call, &ClipEvent::call);
    return found != state.events.end() ? &*found : nullptr;
}

// Only a clip's events fire a unit's bullets and end its actions.
void CheckEvents(const AnimatorState& state, const Report& report) {
    // The name decides which states must strike. The need for an end depends on the strike itself,
    // so a state of another name that strikes must also have one of the two ending events.
    if (state.name.starts_with("Attack"))
        report.Require(FindEvent(state, STRIKE) != nullptr, "never strikes");
    if (FindEvent(state, STRIKE))
        report.Require(FindEvent(state, "TerminateState") || FindEvent(state, "AttackFinished"), "never ends");

    for (const ClipEvent& event : state.events) {
        if (event.call == "CreateEffect")
            report.RequireRow<EffectData>(event.text);
        if (event.call == "PlaySound")
            report.RequireRow<SoundData>(event.text);
        // The event's text is only the stem of the key: "Step" needs the rows Step1 and Step2.
        if (event.call == "PlayRandomSound_4")
            for (const char* variant : {"1", "2"})
                report.RequireRow<SoundData>(event.text + variant);
    }
}

int CheckControllers() {
    const std::vector<std::string> paths = Resources::List(AnimatorController::EXTENSIONS[0]);
    for (const std::string& path : paths) {
        const auto controller = Resources::Load<AnimatorController>(path);
        // A controller that did not load has no states to look at, but its file still counts in
        // the result.
        if (!controller)
            continue;
        for (const AnimatorLayer& layer : controller->layers)
            for (const AnimatorState& state : layer.states)
                CheckEvents(state, Report(path + ", state " + state.name));
    }
    return static_cast<int>(paths.size());
}

// Works out the worst case: the fastest of the initial speed and all weapons, times the largest
// attack speed ability. The two maxima are taken separately, as any weapon can meet any ability
// level. Effect amounts are thousandths, so a base of 2 with an amount of 1500 gives 3 attacks a
// second.
float MostAttacksASecond() {
    constexpr float THOUSANDTH = 0.001F;
    float base = RemoteConfig::GetFloat(RemoteConfig::Player_Init_AtkSpd);
    for (const WeaponData* weapon : Rows<WeaponData>())
        base = std::max(base, weapon->AtkSpeed);
    // Starts at 1, so amounts below 1000, or no matching rows, leave the base as it is.
    float factor = 1;
    for (const AbilityLevelUpCostInfo* level : Rows<AbilityLevelUpCostInfo>())
        if (level->AbilityType_Enum == Tavrel::E_AbilityType::AttackSpeed)
            factor = std::max(factor, static_cast<float>(level->EffectAmount) * THOUSANDTH);
    return base * factor;
}

// An attack that begins before the last one has struck cancels it, so a hero who is too fast never hits.
void CheckStrikesComeInTime(Component& animator) {
    const auto controller = FieldOf<Asset<AnimatorController>>(animator, "_controller");
    const auto* renderer = animator.GetComponent<MeshRenderer>();
    if (!controller || !renderer || !renderer->GetModel())
        return;
    const float rate = MostAttacksASecond();
    for (const AnimatorLayer& layer : controller->layers) {
        for (const AnimatorState& state : layer.states) {
            const ClipEvent* strike = FindEvent(state, STRIKE);
            // A state without a clip name plays the clip that has the state's own name.
            const ModelClip* clip = renderer->GetModel()->FindClip(state.clip.empty() ? state.name : state.clip);
            if (!strike || !clip || !state.name.starts_with("Attack"))
                continue;
            // The event's time is a fraction of the clip, so it is multiplied by the length, which
            // the state may override, and divided by the playing speed. A strike at 0.4 of a 1
            // second clip at speed 2 comes after 0.2 seconds. At 3 attacks a second that is 0.6 of
            // the interval and passes; at 5 it is exactly 1 and fails.
            const float seconds = strike->time * (state.length > 0 ? state.length : clip->duration) / state.speed;
            Report(animator).Require(seconds * rate < 1, "{} strikes too late for {:.1f} attacks a second", state.name,
                                     rate);
        }
    }
}

} // namespace

int CheckBattle() {
    // Looks at the animators below each placed hero. These are not part of the returned count.
    for (const Component* hero : Placed("Player"))
        for (Component* animator : ComponentsIn(hero->GetGameObject(), "Animator"))
            CheckStrikesComeInTime(*animator);
    return CheckEach(CheckBullet) + CheckEach(CheckEffect) + CheckEach(CheckSound) + CheckEach(CheckTuningValue) +
           CheckControllers();
}

} // namespace Check
