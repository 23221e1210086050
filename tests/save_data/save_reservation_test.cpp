/*
 * Drives save reservations frame by frame and checks in which frames the files are written and
 * when the callbacks run. A hook on the file writes notes the frame of each successful rename, or
 * fails the write while isDiskFull is set. Frames are counted from the fixture's start, so
 * expected lists hold offsets.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "save_data/records/save_data_cargo.h"
#include "save_data/records/save_data_event.h"
#include "save_data/save_data_manager.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace Tavrel::SaveData {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveReservations : public testing::Test {
protected:
    SaveReservations() {
        Files::InjectWriteFailures([this](Files::WriteStep step) {
            // Only the rename step is noted, so one write adds one entry however many steps the
            // hook sees.
            if (step == Files::WriteStep::Rename && !isDiskFull) {
                writeFrames.push_back(Time::FrameCount() - firstFrame);
            }
            return isDiskFull;
        });
    }
    // The hook captures this, so it must be removed before the members it uses are destroyed.
    ~SaveReservations() override { Files::InjectWriteFailures(nullptr); }

    SaveDataBase::Callback Count() {
        return [this] { ++callbacks; };
    }

    Testing::TestEngine engine;
    SaveData_Cargo record;
    // Must stay below engine: members are initialised in declaration order, and the count starts
    // once the engine exists.
    int64_t firstFrame = Time::FrameCount();
    std::vector<int64_t> writeFrames;
    int callbacks = 0;
    bool isDiskFull = false;
};

TEST_F(SaveReservations, CoalesceAndTheEarlierWins) {
    record.Load();
    record.ReserveSave(1, Count());
    record.ReserveSave(-5, Count());
    record.ReserveLoosySave(Count());
    engine.RunFrames(100);
    EXPECT_EQ(callbacks, 3);

    // Reserved at frame 100, this is still waiting at 150, when the plain save brings the write
    // forward to 151. Nothing follows at 700, where the loosy delay of 600 frames would have
    // ended.
    record.ReserveLoosySave();
    engine.RunFrames(50);
    record.ReserveSave();
    engine.RunFrames(850);
    // Reserved at frame 1000 and written at 1600; the callback may reserve again, which gives 1600
    // + 20 = 1620.
    record.ReserveLoosySave([&] { record.ReserveSave(20); });
    engine.RunFrames(1000);
    EXPECT_THAT(writeFrames, ElementsAre(1, 151, 1600, 1620));
}

TEST_F(SaveReservations, WaitForTheLoadAndOutlastAFailedWrite) {
    // The disk still works during these three frames, so a write before Load would be noted.
    record.ReserveSave(1, Count());
    engine.RunFrames(3);
    record.Load();
    isDiskFull = true;
    engine.RunFrames(3);
    EXPECT_THAT(writeFrames, IsEmpty());
    EXPECT_EQ(callbacks, 0);

    // The reservation outlives the failures of frames 4 to 6, and its callback waits for the write
    // that succeeds at 7.
    isDiskFull = false;
    engine.RunFrames(20);
    EXPECT_THAT(writeFrames, ElementsAre(7));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SaveReservations, TheManagerKeepsOneRecordOfAClassAndReportsWhenAllAreDone) {
    const Testing::LogCapture log;
    SaveDataManager::SaveAll();
    EXPECT_TRUE(SaveDataManager::TryRegistData(std::make_unique<SaveData_Cargo>()));
    EXPECT_FALSE(SaveDataManager::TryRegistData(std::make_unique<SaveData_Cargo>()));
    EXPECT_EQ(SaveDataManager::GetData<SaveData_Event>(), nullptr);
    EXPECT_THAT(log.warnings, ElementsAre("[SaveDataManager - OnSave] Invalid access !",
                                          "[SaveDataManager - OnTryRegistData] SaveData_Cargo is already contains !",
                                          "[SaveDataManager - OnGetData] SaveData_Event is not contained !"));

    SaveDataManager::TryRegistData(std::make_unique<SaveData_Event>());
    size_t writesWhenDone = 0;
    // The inner callback runs after both registered records are written, so it counts two writes,
    // not one.
    SaveDataManager::ReserveLoadAll(
        [&] { SaveDataManager::ReserveSaveAll([&] { writesWhenDone = writeFrames.size(); }); });
    engine.RunFrames(5);
    EXPECT_THAT(writeFrames, ElementsAre(2, 2));
    EXPECT_EQ(writesWhenDone, 2U);
}

} // namespace
} // namespace Tavrel::SaveData
