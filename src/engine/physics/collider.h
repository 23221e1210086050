#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct Shape;

// A volume that follows its object. A solid one stops rays; it stops no movement, which is navigation's work. A
// trigger raises enter, stay and exit with every collider whose layer its own touches (see Physics).
class Collider : public Component {
    DECLARE_COMPONENT(Collider, Component)

public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Vec3 Center() const { return _center; }
    // Whether, in the step that is reporting, the collider meets the others as it now is for the first time: it was
    // switched on, or changed its shape or layer, since the step before. Its object's moves do not count. A contact
    // that begins in such a step came to the other collider, not the other way round.
    bool AppearedThisStep() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;
    void OnFieldsChanged() override { MarkReshaped(); }

protected:
    void MarkReshaped();

private:
    friend class Physics;

    virtual Shape WorldShape() const = 0;

    bool _isTrigger = false;
    Vec3 _center;

    ListSlot _slot;
    std::uint32_t _body = 0;
    std::uint32_t _placedAtChange = 0;
    std::int64_t _appearsInStep = -1;
    int _listedLayer = 0;
};

// Its radius grows with the largest of the object's scales.
class SphereCollider final : public Collider {
    DECLARE_COMPONENT(SphereCollider, Collider)

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Validate() const override;

private:
    Shape WorldShape() const override;

    float _radius = 0.5F;
};

// Turns and scales with its object.
class BoxCollider final : public Collider {
    DECLARE_COMPONENT(BoxCollider, Collider)

public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    void Validate() const override;

private:
    Shape WorldShape() const override;

    Vec3 _size = VEC_ONE;
};

} // namespace Engine
