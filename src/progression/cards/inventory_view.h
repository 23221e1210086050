#pragma once

#include "ui_kit/ui_base.h"

namespace Engine {
class ScrollView;
}

namespace Tavrel::Cards {

// The lower half of a collection's screen: a scrolling list of cards, which gives way to the selected one while it is
// being placed. It follows its collection from Show to Hide.
class InventoryView : public UIBase {
    DECLARE_COMPONENT(InventoryView, UIBase)

public:
    void Init() { RefreshUI(); }
    void Show();
    void Hide() { Unsubscribe(); }
    virtual void RefreshUI() = 0;

    void EnterChooseMode(int selectedId);
    void ExitChooseMode();

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void ShowSelected(int id) = 0;
    virtual void HideSelected() = 0;

    // One cell for each item, named by `nameOf`. Cells are made as they are needed, and spare ones are hidden.
    template <class Cell, class Item, class NameOf>
    void FillCells(std::vector<Ref<Cell>>& cells, const std::vector<Item>& items, std::string_view cellPath,
                   NameOf nameOf) {
        while (cells.size() < items.size()) {
            GameObject* cell = CreateCell(cellPath);
            if (!cell)
                return;
            cells.emplace_back(cell->GetComponent<Cell>());
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->SetVisible(i < items.size());
            if (i >= items.size())
                continue;
            cells[i]->GetGameObject().SetName(nameOf(items[i]));
            cells[i]->SetForm(items[i]);
        }
    }

    template <class Cell, class StatusPtr>
    static void RefreshCellOf(const std::vector<Ref<Cell>>& cells, const StatusPtr& status) {
        for (Cell* cell : cells)
            if (status && cell->Status() == status)
                return cell->RefreshUI();
    }

private:
    GameObject* CreateCell(std::string_view path);

    Ref<ScrollView> _scrollView;
    Ref<GameObject> _chooseSlotModeExitButton;
    Ref<Transform> _formUIContainer;
};

} // namespace Tavrel::Cards
