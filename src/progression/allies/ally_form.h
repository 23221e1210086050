#pragma once

#include "progression/allies/ally_manager.h"
#include "progression/cards/card_form.h"

namespace Tavrel::ForAlly {

using Halvora::Statics::AllyData;

using AllyForm_Base = Cards::FormOf<AllyKind, Cards::CardForm>;

// An ally's card. One that is not owned is a silhouette under a question mark.
class AllyForm final : public AllyForm_Base {
    DECLARE_COMPONENT(AllyForm, Cards::CardForm)

public:
    using AllyForm_Base::SetForm;
    void SetForm(const AllyData* data) { Hold(data, data ? AllyKind::Owned(data->id) : nullptr); }
    // As a reward: in colour, but without level, gauge or badge.
    void SetForm(const ItemFormFillInfo& fillInfo);

protected:
    void Draw(const Card& card) override;

private:
    void SetKnown(bool isKnown);

    Ref<UIFrag_UnknownMark> _unknownFrame;
};

using AllyOwnForm_Base = Cards::CardCell<AllyForm>;

// An ally's cell in the list. Touching it opens the details, whether it is owned or not.
class AllyOwnForm final : public AllyOwnForm_Base {
    DECLARE_COMPONENT(AllyOwnForm, UIBase)

public:
    void OnTouch();
};

using AllyEquipForm_Base = Cards::SlotTileOf<AllyKind>;

// The tile of an ally slot. Touching its ally opens the details.
class AllyEquipForm final : public AllyEquipForm_Base {
    DECLARE_COMPONENT(AllyEquipForm, Cards::SlotTile)

public:
    void OnTouch();
};

} // namespace Tavrel::ForAlly

namespace Tavrel {
using ForAlly::AllyEquipForm;
using ForAlly::AllyForm;
using ForAlly::AllyOwnForm;
} // namespace Tavrel
