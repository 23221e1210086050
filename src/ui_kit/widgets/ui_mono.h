#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Engine {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
} // namespace Engine

namespace Halvora::UI {

// A base for screens that keep their widgets in lists and tell buttons apart by number. The game's own screens bind
// theirs by name, on UIBase.
class UIMono : public Component {
    DECLARE_COMPONENT(UIMono, Component)

public:
    using Event_UIVisible = std::function<void()>;
    using Event_UISetWithInt = std::function<void(int v)>;
    using Event_UISetWithInt2 = std::function<void(int v1, int v2)>;
    using Event_UISetWithBool = std::function<void(bool v)>;
    using Event_ButtonClick = std::function<void()>;
    using Event_ButtonClickWithBool = std::function<void(bool bFlag)>;
    using Event_ButtonClickWithInt = std::function<void(int type)>;
    using Event_ButtonClickWithInt2 = std::function<void(int type1, int type2)>;
    using Event_ButtonClickWithIB = std::function<void(int type, bool bFlag)>;
    using Event_ButtonClickWithString = std::function<void(const std::string& str)>;
    using Event_ButtonClickWithString2 = std::function<void(const std::string& str, const std::string& str2)>;

    std::vector<Ref<Text>> m_Txt;
    std::vector<Ref<Text>> m_TMP;
    std::vector<Ref<Image>> m_Img;
    std::vector<Ref<Button>> m_Btn;
    std::vector<Ref<RectTransform>> m_Rt;
    std::vector<Ref<InputField>> m_If;
    std::vector<Ref<GameObject>> m_Go;
    Ref<RectTransform> m_Transform;

    virtual void OnButtonEvent(int /*buttonId*/) {}
    virtual void OnInputFieldEnd(InputField* /*inputField*/) {}
    virtual void OnToggleEvent(Toggle* /*toggle*/) {}

    // For callbacks that must be callable but have nothing to do.
    static void NULL_Event_UIVisible() {}
    static void NULL_Event_UISetWithInt(int /*v*/) {}
    static void NULL_Event_UISetWithInt2(int /*v1*/, int /*v2*/) {}
    static void NULL_Event_ButtonClickWithIB(int /*type*/, bool /*bFlag*/) {}
    static void NULL_Event_UISetWithBool(bool /*v*/) {}
    static void NULL_Event_ButtonClickWithString(const std::string& /*str*/) {}

    void Awake() override;
};

} // namespace Halvora::UI
