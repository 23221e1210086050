#pragma once

#include "foundation/behaviour_base.h"

namespace Engine {
class Camera;
}

namespace Tavrel::Common {

// Keeps its object turned like the camera: the main one, unless another is set after the start.
class BillBoarder final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(BillBoarder, Halvora::Util::BehaviourBase)

public:
    bool IsUse() const { return _isUse; }
    void SetIsUse(bool isUse) { _isUse = isUse; }
    Camera* TargetCamera() const;
    void SetTargetCamera(Camera* camera);

    void Start() override;
    void LateUpdate() override;

private:
    bool _isUse = false;
    Ref<Camera> _targetCam;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::BillBoarder;
} // namespace Tavrel
