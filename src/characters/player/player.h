#pragma once

#include "battle/capture/skill_aim_able.h"
#include "characters/allies/ally_owner.h"
#include "characters/character_base.h"
#include "characters/player/playable_character.h"
#include "save_data/status/weapon_status.h"
#include "statics/enums/ability_type.h"
#include "world/buildings/short_cut_useable.h"
#include "world/items/edible_item_collector.h"
#include "world/items/stackable_item_collector.h"
#include "world/places/purchasable_character.h"

#include <array>
#include <optional>

namespace Engine {
class ParticleSystem;
}
namespace Halvora::Statics {
struct WeaponData;
}
namespace Tavrel {
class SwordSpinner;
}
namespace Tavrel::ArcadeWorld::Battle {
class PurifyLight;
}
namespace Tavrel::ArcadeWorld::CharacterHUD {
class CharacterHUDBase;
}
namespace Tavrel::ArcadeWorld::Stackable {
class StackPlace_Base;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

class AtkRangeViewer;
class PlayerBagScaleController;
class PlayerWeaponTechManager;

// The hero. The joypad steers it; it attacks whatever comes into range, throws monster balls, gathers, carries and
// pays, and is reborn two seconds after it falls. Each group of operations below has a source file of its own,
// player_<group>.cpp.
class Player : public CharacterBase,
               public IPlayableCharacter,
               public IStackableItemCollector,
               public IPurchasableCharacter,
               public IEdibleItemCollector,
               public ISkillAimAble,
               public IAllyOwner,
               public IShortCutUseable {
    DECLARE_COMPONENT(Player, CharacterBase)

public:
    static constexpr float REBIRTH_TIME = 2.0F;
    static constexpr float RANGED_RANGE = 5.0F;
    static constexpr float MELEE_RANGE = 1.5F;

    void Update() override;
    void Validate() const override;
    void RecalculateOringStat();
    void OnChangedTimeScale(float timeScale) override;
    void Rebirth();

    // One answer for all the interfaces that ask.
    Transform& GetTransform() const override { return CharacterBase::GetTransform(); }
    Transform& GetRootTransform() const override { return GetTransform(); }
    Collider* GetCollider() const override { return CharacterBase::GetCollider(); }
    bool IsAlive() const override { return CharacterBase::IsAlive(); }
    Vec3 LookVector() const override { return CharacterBase::LookVector(); }
    void SetLookVector(Vec3 value) override { CharacterBase::SetLookVector(value); }

    // Control.

    // The camera whose yaw turns the stick's directions.
    Transform* ReferenceCamTF() const { return _referenceCamTF; }
    void SetReferenceCamTF(Transform* camera) { _referenceCamTF = camera; }
    void UpdateMoveFactor(float radian, float factor) override;
    // Letting go of the stick needs no answer: the hero's goal is never more than a step away.
    void BeginControl() override {}
    void FinishControl() override {}
    void FinishMoveFactor() override {}
    void SetIsMoving(bool moving) override;

    // A dead hero neither aims nor throws, though the release still ends the slow motion.
    void BeginSkillAiming(const SkillAimingStatus& initAimingPosition) override;
    void UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) override;
    void FinishSkillAiming(const SkillAimingStatus& finalAimingPosition) override;
    void CancelSkillAiming() override;

    bool UsingShorCut() const { return _usingShortCut; }
    void SetUsingShorCut(bool riding) { _usingShortCut = riding; }
    bool TryUseShortCut() override { return !_usingShortCut; }
    void BeforeUseShortCut() override;
    void PlayShortCutAnim(int playAnimHash) override;
    void EndUseShortCut() override;

    // Battle.

    void UpdateLookingTarget();
    void ShowAtkRange();
    void HideAtkRange();
    void CreateBasicAttackBullet(int param);
    void CreatePreAttackFX() {}
    void SummonSpinSwords(std::string_view id_Bullet);

    // Cargo.

    bool IsStacking() const override { return _isStacking; }
    void StartAbsorbingStackableItem(StackableItemBase& stackableItem) override;
    void FinishAbsorbingStackableItem(StackableItemBase& stackableItem) override;
    // The cargo pays first, and the account only for kinds that the cargo has none of.
    void RespondRequestItemFromPurchasePlace(E_StackableItemType requestType, int requestAmount,
                                             int& respondAmount) override;
    void EnterHome(Transform* tf_HomeChest);
    void ClearCargo_StackingMode(Transform* tf_PopDest);
    void ClearCargo_ToHomePlaceChest(Vec3 chestBoxWorldPosition);

    Battle::PurifyLight* LampLight() const { return _lampLight; }
    void EnterSourceLight();
    void ExitSourceLight();

    // Items.

    void EatItem(E_EdibleItemType itemType, const EdibleItemParam* param) override;
    bool IsCarryingChest() const { return _carryingChestID != NO_CHEST; }
    // Above a carried chest, which the HP bar would cover.
    Vec3 GetWorldPos_ForHUDShow() const override;
    void PickUpChest(int chestID, EdibleItemBase* chest_EdibleItem);
    void DropChest();
    // Hands the carried chest in. One that no slot accepts stays in the hero's hands.
    void AcquireChest_HomePlace(Vec3 homeChestPos);

protected:
    void OnInit() override;
    void OnRelease() override;
    void OnAlive() override;
    void OnDead() override;
    void _OnChangeState(E_UnitState key, Object* param) override;
    void _OnTerminateState() override;
    void _OnDamaged(int amount, CharacterBase* attackerUnit, bool isCrit, bool isSubWeaponAttack) override;
    void OnHealed(int amount) override;
    void OnAdd_EnemyInAtkRangeCount(CharacterBase* opposite) override;
    void OnRemove_EnemyInAtkRangeCount(CharacterBase* opposite) override;

private:
    static constexpr int NO_CHEST = -1;

    void RegistStates();
    void InitCompanions();
    void Subscribe();
    void BeginNewGame();
    static void GatherAllies();
    void ChangeAbilityLevelTask(E_AbilityType type, int level);
    void ChangeLevel(int levelValue);
    void ShowHpBar();
    // Where a walk toward the stick, or turned a little aside from it, gets to.
    struct WayOn {
        Vec3 end;
        Vec3 way;
        // Of the angle between the way and the stick.
        float along = 0;
        // To which side of the stick it steps, 1 or -1, or 0 when it lies ahead.
        float side = 0;
        bool isBlocked = false;
    };
    using WaysOn = std::array<std::optional<WayOn>, 5>;
    // How far the hero may stray from the way that he is going, as he looks for a way on toward the stick.
    enum class Leeway { KeepsToHisSide, TakesAnySide, TurnsBack };
    WaysOn WaysOnToward(float heading) const;
    bool SetOff(const WaysOn& ways, float heading, Leeway leeway);

    void EquipWeaponTask(const std::shared_ptr<WeaponStatus>& equipingMainWeaponStatus);
    void UnEquipMainWeaponTask(const std::shared_ptr<WeaponStatus>& equipingMainWeaponStatus);
    void ApplyMainWeapon(const Halvora::Statics::WeaponData* data);
    void UpdateBattleIdleAnim(const Halvora::Statics::WeaponData* data);
    void UpdateAtkRange(const Halvora::Statics::WeaponData* data);

    void SpitOutAndClear_AllCargoItem();
    Routine Co_ClearCargo(Vec3 chestBoxWorldPosition);

    void EatChest(const EdibleItemParam* param);
    void EatWeapon(const EdibleItemParam* param);
    EdibleItemBase* LetGoOfChest();

    Ref<GameObject> _mainWeapon;
    Ref<GameObject> _mainWeapon_AltHand;
    Ref<AtkRangeViewer> _atkRangeViewer;
    Ref<Battle::PurifyLight> _lampLight;
    Ref<Stackable::StackPlace_Base> _stackPlace;
    Ref<SwordSpinner> _swordSpinner;
    Ref<PlayerWeaponTechManager> _weaponTechManager;
    Ref<PlayerBagScaleController> _bagScaleController;
    Ref<ParticleSystem> _levelUpFX;
    bool _isStacking = false;

    Common::GameTimer _rebirthTimer;
    int _carryingChestID = NO_CHEST;
    Ref<EdibleItemBase> _carryingChest_EdibleItem;
    Ref<CharacterHUD::CharacterHUDBase> _hud;
    Ref<Transform> _referenceCamTF;
    bool _usingShortCut = false;
    // The side, 1 or -1, to which the stick's goal last stepped aside, or 0 when it lay ahead.
    float _sideStep = 0;
    // The way that he last set off, of unit length, or zero before he has; and the stick's heading then.
    Vec3 _way{};
    float _wayHeading = 0;
    // He has turned back since the stick last pointed a new way.
    bool _hasTurnedBack = false;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
