#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <functional>
#include <optional>

namespace Tavrel::Common {

// What of a place the camera keeps in sight when it visits it, in the place's own units: a disc on the ground round
// it, such as a ring, and a box that stands in its middle, such as the marker over it. The visit frames them clear of
// the HUD.
class VisitFrame final : public Component {
    DECLARE_COMPONENT(VisitFrame, Component)

public:
    // The upright rectangle round both on the screen, given where a point shows there; none while part of them is
    // behind the eye.
    std::optional<Rect> ShownRect(const std::function<Vec3(Vec3)>& toScreen) const;
    void Validate() const override;

private:
    float _radius = 1;
    Vec3 _size;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::VisitFrame;
} // namespace Tavrel
