#pragma once

#include "progression/cards/card_fragments.h"

#include <memory>

namespace Tavrel::Cards {

// The frame, picture and level that both a card and a slot tile show.
class CardFace : public UIBase {
    DECLARE_COMPONENT(CardFace, UIBase)

public:
    bool Visible() const { return IsObjectActive(); }
    void SetVisible(bool visible) { SetObjectActive(visible); }

    void Validate() const override;

protected:
    // False, with only the frame drawn, when the picture is missing.
    bool DrawFace(const Card& card);
    void HideFace();

    Ref<UIFrag_RarityFrame> _rarityFrame;
    Ref<UIFrag_ItemIcon> _itemIcon;
    Ref<UIFrag_Level> _levelView;
};

// A whole card: its face, the gauge of copies and the equipped badge.
class CardForm : public CardFace {
    DECLARE_COMPONENT(CardForm, CardFace)

public:
    void ClearForm();
    bool IsEquipped() const { return _equipIcon && _equipIcon->Visible(); }
    void SetIsEquipped(bool isEquipped) {
        if (auto* badge = Linked(_equipIcon, "_equipIcon"))
            badge->SetVisible(isEquipped);
    }

protected:
    virtual void Draw(const Card& card);

private:
    Ref<UIFrag_EquipIcon> _equipIcon;
    Ref<UIFrag_CountGauge> _countGauge;
};

// What stands in one equip slot: a face, and a mark when there are enough copies for its next level.
class SlotTile : public CardFace {
    DECLARE_COMPONENT(SlotTile, CardFace)

public:
    int SlotIndex() const { return _slotIndex; }
    void SetSlotIndex(int slotIndex) { _slotIndex = slotIndex; }

    virtual void ShowOwned(int id) = 0;
    virtual void ClearForm();

protected:
    void Draw(const Card& card);

private:
    int _slotIndex = -1;
    // Optional.
    Ref<GameObject> GO_Upgradable;
};

// Gives a card or a tile the row and the status of the weapon or ally that it shows.
template <class Kind, class Form>
class FormOf : public Form {
public:
    using Row = typename Kind::Row;
    using StatusPtr = std::shared_ptr<typename Kind::Status>;

    const Row* Data() const { return _data; }
    const StatusPtr& Status() const { return _status; }

    void SetForm(const StatusPtr& status) { Hold(status ? Kind::LookUp((*status).*Kind::ID) : nullptr, status); }

    void RefreshUI() {
        if (_data)
            this->Draw(Kind::Describe(*_data, _status.get()));
    }

protected:
    void Hold(const Row* data, StatusPtr status) {
        _data = data;
        _status = std::move(status);
        RefreshUI();
    }

private:
    const Row* _data = nullptr;
    StatusPtr _status;
};

// A slot tile of one collection.
template <class Kind>
class SlotTileOf : public FormOf<Kind, SlotTile> {
public:
    using FormOf<Kind, SlotTile>::SetForm;

    void SetForm(int id_acquire) { ShowOwned(id_acquire); }
    void ShowOwned(int id) override { SetForm(Kind::Owned(id)); }

    void ClearForm() override {
        this->Hold(nullptr, nullptr);
        SlotTile::ClearForm();
    }
};

// A touchable cell of a list, which passes everything on to its card.
template <class Form>
class CardCell : public UIBase {
public:
    // Without its card a cell shows and holds nothing.
    void SetForm(const auto& content) {
        if (Form* form = this->Linked(_form, "_form"))
            form->SetForm(content);
    }
    void ClearForm() {
        if (Form* form = this->Linked(_form, "_form"))
            form->ClearForm();
    }
    void RefreshUI() {
        if (Form* form = this->Linked(_form, "_form"))
            form->RefreshUI();
    }
    auto Data() const { return _form ? _form->Data() : decltype(_form->Data()){}; }
    auto Status() const { return _form ? _form->Status() : decltype(_form->Status()){}; }
    bool Visible() const { return IsObjectActive(); }
    void SetVisible(bool visible) { SetObjectActive(visible); }

protected:
    Ref<Form> _form;
};

} // namespace Tavrel::Cards
