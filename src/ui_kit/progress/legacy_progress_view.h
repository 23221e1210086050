#pragma once

#include "ui_kit/progress/legacy_progress_bar.h"

namespace Engine {
class Text;
}

namespace Quindle::Common::Legacy {

// One of the older bars on a background, with a label if its template has one. In data: "LegacyProgressView".
class ProgressView final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(ProgressView, Halvora::Util::BehaviourBase)

public:
    // Without a bar these do nothing, and the getters answer zero.
    float Progress() const { return _progressBar ? _progressBar->Percent() : 0; }
    void SetProgress(float progress) {
        if (auto* bar = Linked(_progressBar, "_progressBar"))
            bar->SetProgress(progress);
    }
    std::string GetText() const;
    void SetText(std::string_view text);
    void SetTextActive(bool isActive);
    Asset<Sprite> BG() const;
    void SetBG(const Asset<Sprite>& sprite);
    Asset<Sprite> Bar() const { return _progressBar ? _progressBar->Bar() : nullptr; }
    void SetBar(const Asset<Sprite>& sprite) {
        if (auto* bar = Linked(_progressBar, "_progressBar"))
            bar->SetBar(sprite);
    }
    Color BarColor() const { return _progressBar ? _progressBar->BarColor() : Color{}; }
    void SetBarColor(Color color) {
        if (auto* bar = Linked(_progressBar, "_progressBar"))
            bar->SetBarColor(color);
    }
    RectTransform* rectTransform() const { return _rtfSelf; }

    void Validate() const override;

private:
    Ref<RectTransform> _rtfSelf;
    Ref<Image> _imgBg;
    Ref<Text> _tmpText;
    Ref<ProgressBarBase> _progressBar;
};

} // namespace Quindle::Common::Legacy
