/*
 * Registers the base's widget lists and handlers with the component system; Awake fills an unset
 * m_Transform from the object's own RectTransform.
 */
#include "ui_kit/widgets/ui_mono.h"

#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Halvora::UI {

DEFINE_COMPONENT(UIMono, m_Txt, m_TMP, m_Img, m_Btn, m_Rt, m_If, m_Go, m_Transform, OnButtonEvent, OnInputFieldEnd,
                 OnToggleEvent)

void UIMono::Awake() {
    if (!m_Transform)
        m_Transform = GetComponent<RectTransform>();
}

} // namespace Halvora::UI
