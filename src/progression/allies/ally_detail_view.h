#pragma once

#include "progression/cards/card_detail_view.h"
#include "save_data/status/ally_status.h"
#include "statics/records/ally_data.h"

namespace Tavrel::ForAlly {

using Halvora::Statics::AllyData;

class AllyDetailView_Base : public Cards::CardDetailView {
    DECLARE_COMPONENT(AllyDetailView_Base, Cards::CardDetailView)

public:
    Ref<GameObject> GO_WhereInfos, GO_BottomButtons, GO_UpInfos;
    Ref<Text> TMP_WhereLive, TMP_WhereLiveTitle;
};

// The details of one ally. Of one that is not owned it only tells where the monster lives.
class AllyDetailView final : public AllyDetailView_Base {
    DECLARE_COMPONENT(AllyDetailView, AllyDetailView_Base)

public:
    void Validate() const override;
    void Show(const AllyData* data, Callback onClose = {});
    void RefreshUI() override;

private:
    void ChooseSlot() override;
    void Unequip() override;
    bool TryUpgrade() override;
    void DrawUnknown();

    Ref<UIFrag_UnknownMark> _unknownFrame;

    std::shared_ptr<AllyStatus> _curAllyStatus;
    const AllyData* _curAllyData = nullptr;
};

} // namespace Tavrel::ForAlly

namespace Tavrel {
using ForAlly::AllyDetailView;
} // namespace Tavrel
