#pragma once

#include "ui_kit/progress/progress_bar.h"

namespace Engine {
class Text;
}

namespace Quindle::Common::UI {

// A bar on a background, with a label if its template has one.
class ProgressView final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(ProgressView, Halvora::Util::BehaviourBase)

public:
    // Without a bar these do nothing, and Bar is null.
    void SetProgress(float progress) {
        if (auto* bar = Linked(_progressBar, "_progressBar"))
            bar->SetProgress(progress);
    }
    void SetText(std::string_view text);
    void SetBGSprite(const Asset<Sprite>& sprite);
    void SetBarSprite(const Asset<Sprite>& sprite) {
        if (auto* bar = Linked(_progressBar, "_progressBar"))
            bar->SetSprite(sprite);
    }
    void SetBarColor(Color color) {
        if (auto* bar = Linked(_progressBar, "_progressBar"))
            bar->SetColor(color);
    }
    ProgressBarBase* Bar() const { return _progressBar; }
    RectTransform* rectTransform() const { return RTF_Self; }

    void Validate() const override;

private:
    Ref<RectTransform> RTF_Self;
    Ref<Image> IMG_Bg;
    Ref<Text> TMP_Text;
    Ref<ProgressBarBase> _progressBar;
};

} // namespace Quindle::Common::UI
