/*
 * Defines the tutorial steps as numbers that rise in playing order, and describes them to
 * Boost.Describe so that their names can be looked up at run time. The onboarding record stores
 * the number, so a step in use must keep its value.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::OnBoarding {

// The steps of the tutorial in order. Saves keep the number; quest rows write the name.
enum class E_TutoProgress : int {
    // The starting value, and the fallback when the stored step does not read; the onboarding
    // record takes it to mean that the first entry is still to come.
    None = 0,
    GameStarted = 1,
    // From here the steps are ten apart, so a new one can go between two others, say at 15,
    // without renumbering any that saves hold.
    GetWood = 10,
    // The spelling is part of the described name, so rows that name this step must match it letter
    // for letter.
    WoodAcquried = 20,
    BuildCampfire = 30,
    CampfireBuilt = 40,
    KillSheep = 50,
    SheepKilled = 60,
    UpgradePower_1 = 70,
    // The button part of an upgrade is a step of its own, between the upgrade's start at 70 and
    // its completion at 90.
    UpgradePower_1_Button = 80,
    PowerUpgraded_1 = 90,
    UpgradeCargo_1 = 100,
    UpgradeCargo_1_Button = 110,
    CargoUpgraded_1 = 120,
    KillSheep_2 = 130,
    SheepKilled_2 = 140,
    UpgradeWeaponTech_1 = 150,
    UpgradeWeaponTech_1_Button = 160,
    WeaponTechUpgraded_1 = 170,
    PickStone = 180,
    StonePicked = 190,
    BuildMonsterBox = 200,
    MonsterBoxBuilt = 210,
    UpgradeMonsterBall = 220,
    UpgradeMonsterBall_Button = 230,
    MonsterBallUpgraded = 240,
    CaptureSheep = 250,
    CaptureSheep_Button = 260,
    SheepCaptured = 270,
    EquipFellow = 280,
    FellowEquipped = 290,
    CaptureChicken = 300,
    ChickenCaptured = 310,
    UpgradeHealth_1 = 320,
    UpgradeHealth_1_Button = 330,
    HealthUpgraded_1 = 340,
    CaptureRabbit = 350,
    RabbitCaptured = 360,
    BuildIncubator = 370,
    IncubatorBuilt = 380,
    PickUpEgg = 390,
    EggPickedUp = 400,
    DeliverEgg = 410,
    EggDelivered = 420,
    EggHatched = 430,
};
// A step added above must be added here too: the enum compiles without it, but the description
// would not know its name.
BOOST_DESCRIBE_ENUM(E_TutoProgress, None, GameStarted, GetWood, WoodAcquried, BuildCampfire, CampfireBuilt, KillSheep,
                    SheepKilled, UpgradePower_1, UpgradePower_1_Button, PowerUpgraded_1, UpgradeCargo_1,
                    UpgradeCargo_1_Button, CargoUpgraded_1, KillSheep_2, SheepKilled_2, UpgradeWeaponTech_1,
                    UpgradeWeaponTech_1_Button, WeaponTechUpgraded_1, PickStone, StonePicked, BuildMonsterBox,
                    MonsterBoxBuilt, UpgradeMonsterBall, UpgradeMonsterBall_Button, MonsterBallUpgraded, CaptureSheep,
                    CaptureSheep_Button, SheepCaptured, EquipFellow, FellowEquipped, CaptureChicken, ChickenCaptured,
                    UpgradeHealth_1, UpgradeHealth_1_Button, HealthUpgraded_1, CaptureRabbit, RabbitCaptured,
                    BuildIncubator, IncubatorBuilt, PickUpEgg, EggPickedUp, DeliverEgg, EggDelivered, EggHatched)

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::E_TutoProgress;
} // namespace Tavrel
