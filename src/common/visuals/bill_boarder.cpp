/*
 * Copies the camera's rotation to the object in LateUpdate, while it is in use and has a camera.
 */
#include "common/visuals/bill_boarder.h"

#include "engine/render/camera.h"
#include "engine/scene/define_component.h"

namespace Tavrel::Common {

DEFINE_COMPONENT(BillBoarder, _isUse)

Camera* BillBoarder::TargetCamera() const {
    return _targetCam;
}

void BillBoarder::SetTargetCamera(Camera* camera) {
    _targetCam = camera;
}

void BillBoarder::Start() {
    _targetCam = Camera::Main();
}

void BillBoarder::LateUpdate() {
    // Taking the rotation, instead of aiming at the camera's position, keeps such objects parallel
    // to the screen wherever they stand in view.
    if (_isUse && _targetCam)
        GetTransform().SetRotation(_targetCam->GetTransform().Rotation());
}

} // namespace Tavrel::Common
