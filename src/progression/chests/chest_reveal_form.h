#pragma once

#include "common/time/game_timer.h"
#include "progression/chests/chest_icon.h"
#include "save_data/status/chest_status.h"
#include "ui_kit/ui_base.h"

namespace Halvora::Statics {
struct ChestData;
}

namespace Tavrel::Chest {

class ChestRevealForm_Base : public UIBase {
    DECLARE_COMPONENT(ChestRevealForm_Base, UIBase)

public:
    Ref<Button> BTN_Frame_Completed;
    Ref<GameObject> GO_Visible, GO_Frame_Revealing, GO_RemainTime;
    Ref<Image> IMG_Icon_Chest;
    Ref<Text> TMP_Complete, TMP_RemainTime;
};

// The tile of one chest slot: its egg, with the time that is left or the button that takes the reward.
class ChestRevealForm final : public ChestRevealForm_Base {
    DECLARE_COMPONENT(ChestRevealForm, ChestRevealForm_Base)

public:
    static constexpr std::string_view PATH_ICON = PATH_CHEST_ICON;

    // A tile that lacks a part shows no egg.
    void Init();
    void UpdateVisible(int unlockedCount);
    // Null for an empty slot.
    void SetData(const std::shared_ptr<ChestStatus>& status);
    void UpdateState();

    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    bool IsWaiting() const;
    void CheckRevealCompleted();
    void UpdateRemainTimeText();

    int _slotIndex = -1;

    std::shared_ptr<ChestStatus> _chestStatus;
    const Halvora::Statics::ChestData* _chestData = nullptr;
    GameTimer _revealTimer;
    int _shownSeconds = -1;
    bool _isInit = false;
};

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestRevealForm;
} // namespace Tavrel
