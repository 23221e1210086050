#pragma once

#include "battle/battle_fwd.h"
#include "characters/unit_attachment.h"
#include "characters/unit_fwd.h"
#include "common/is_given.h"
#include "common/pools/pool_object_with_name.h"
#include "common/time/game_timer.h"
#include "foundation/behaviour_base.h"
#include "foundation/pool/pool_object.h"
#include "statics/enums/unit_enums.h"

namespace Tavrel::ArcadeWorld::Battle {

// What bullets and effects share: each comes out of a pool, starts at a point or at an anchor of a unit, lives for a
// while in game time and goes back. Throughout, a zero position or look vector and a scale of 1 mean "not given".
class BattleObject : public Halvora::Util::BehaviourBase,
                     public IPoolObjectWithName,
                     public Halvora::Util::IPoolObject,
                     public IUnitAttachment {
public:
    bool IsAlive() const { return _isAlive; }
    // The unit that the present use was started for. Null without one, and once that unit is destroyed.
    CharacterBase* HostUnit() const { return _hostUnit; }
    Vec3 LookVector() const { return _lookVector; }

    // Ends it and returns it to its pool. Does nothing unless it is alive.
    virtual void Die() = 0;
    // A negative time keeps the present life span.
    void RestartLifeTime(float time = -1);

    void OnHostLeaving() override { Die(); }

protected:
    // The columns that say where an object starts, which both tables have.
    struct PlacementRules {
        E_AnchorPoint anchorPoint;
        bool isAttach;
        bool isInheriRotation;
        bool isInheriScale;
        float scaleMult;

        static PlacementRules Of(const auto& row) {
            return {row.AnchorPoint_Enum, row.IsAttach, row.IsInheriRotation, row.IsInheriScale, row.ScaleMult};
        }
    };

    BattleObject();

    // Leaves the object unturned, under `layer` or under the anchor that it is attached to.
    void Place(const PlacementRules& rules, Transform* layer, Vec3 startPosOverride, float scaleOverride);
    // Zero when neither the caller nor the host has a say.
    Vec3 ChooseLook(const PlacementRules& rules, Vec3 lookVectorOverride) const;
    void Face(Vec3 direction);
    void StopLiving();
    void ReturnToPool();

    Ref<CharacterBase> _hostUnit;
    GameTimer _lifeTimeTimer; // rings Die
    bool _isAlive = false;
    bool initialized = false;

private:
    Transform* FindAnchor(E_AnchorPoint anchorPoint) const;
    float ChooseScale(const PlacementRules& rules, float scaleOverride) const;

    Vec3 _lookVector = VEC_FORWARD;
    Vec3 _startPos = VEC_ZERO;
};

} // namespace Tavrel::ArcadeWorld::Battle
