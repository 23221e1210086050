/*
 * Loads the tuning asset and checks its curves and pictures, then checks what a bare instance
 * reports when something is absent. The log capture in both tests turns a reported error into a
 * checked result.
 */
#include "common/so_config_data.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/test_engine.h"

namespace Tavrel::Common {
namespace {

TEST(TuningAsset, HasEveryPictureAndCurvesThatArrive) {
    const Testing::TestEngine engine;
    const Testing::LogCapture log;
    const Asset<const SO_ConfigData> config = SO_ConfigData::Load();
    ASSERT_TRUE(config);

    // Progress curves must hit 0 and 1 exactly, or a movement driven by them would jump at the
    // start or miss its goal.
    for (const AnimationCurve& progress :
         {config->Airborne_MoveCurve, config->BowShot_MoveCurve, config->HPBar_MinusCurve,
          config->MonsterBall_AbsorveMoveCurve, config->ItemPopOutRotCurve}) {
        EXPECT_EQ(progress.Evaluate(0), 0);
        EXPECT_EQ(progress.Evaluate(1), 1);
    }
    for (const AnimationCurve& arc :
         {config->Airborne_JumpCurve, config->BowShot_JumpCurve, config->ItemPopOutYCurve}) {
        EXPECT_EQ(arc.Evaluate(0), 0);
        // The top may lie a little off 0.45, so 0.9 to 1.1 is accepted here, while both ends must
        // be exactly 0.
        EXPECT_NEAR(arc.Evaluate(0.45f), 1, 0.1);
        EXPECT_EQ(arc.Evaluate(1), 0);
    }
    EXPECT_TRUE(config->RarityFrame(E_Rarity::Epic) && config->RarityIcon(E_Rarity::Epic) && config->PowerStoneIcon(4));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(TuningAsset, AnUnknownRarityIsReported) {
    // Built directly rather than through Load, so it has no rarity frame to hand out.
    const SO_ConfigData config;
    const Testing::LogCapture log;
    EXPECT_EQ(config.GetColorByRarity(E_Rarity::NONE), config.Color_RedError);
    EXPECT_FALSE(config.RarityFrame(E_Rarity::Epic));
    EXPECT_THAT(log.errors, testing::ElementsAre("[Config.GetColorByRarity] 정의되지 않은 레어도입니다. =NONE",
                                                 testing::HasSubstr("UIFrame_Rarity")));
}

} // namespace
} // namespace Tavrel::Common
