#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/preferred_size.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// Arranges the active children that have a rectangle and do not ignore layout, in their order.
class LayoutGroup : public LayoutController, public IPreferredSize {
    DECLARE_COMPONENT(LayoutGroup, LayoutController)

public:
    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight() override { return PreferredSize().y; }

    // The two halves of a rebuild; in between, the children and then the group itself may fit their contents.
    virtual void SizeChildren() = 0;
    virtual void PlaceChildren() = 0;

protected:
    // Without the padding.
    virtual Vec2 ContentSize() const = 0;

    Rect InnerRect() const;
    Vec2 AlignmentFraction() const { return FractionOf(_alignment); }
    int ChildCount() const;

    template <class Visit>
    void ForEachChild(Visit visit) const {
        for (const GameObject* child : GetGameObject().Children())
            if (auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr)
                if (!rect->IgnoresLayout())
                    visit(*rect);
    }

private:
    Vec2 PreferredSize() const;

    // Left, bottom, right, top.
    Vec4 _padding{0};
    Alignment _alignment = Alignment::Center;
};

// A row or a column. Children keep their own size, unless they `stretch` across it or `share` its length equally.
class LinearLayoutGroup : public LayoutGroup {
    DECLARE_COMPONENT(LinearLayoutGroup, LayoutGroup)

public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    void SizeChildren() override;
    void PlaceChildren() override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}
    Vec2 ContentSize() const override;

private:
    float _spacing = 0;
    bool _stretch = false;
    bool _share = false;

    int _axis;
};

// From left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
    DECLARE_COMPONENT(HorizontalLayoutGroup, LinearLayoutGroup)

public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

// From top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
    DECLARE_COMPONENT(VerticalLayoutGroup, LinearLayoutGroup)

public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Equal cells, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
    DECLARE_COMPONENT(GridLayoutGroup, LayoutGroup)

public:
    void SizeChildren() override;
    void PlaceChildren() override;

protected:
    Vec2 ContentSize() const override;

private:
    int Columns() const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0};
    // 0 takes as many as fit.
    int _columns = 0;
    // Aligns a last row that is not full by itself, instead of keeping it in the columns.
    bool _alignLastRow = false;
};

} // namespace Engine
