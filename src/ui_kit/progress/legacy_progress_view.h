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
    float Progress() const { return _progressBar->Percent(); }
    void SetProgress(float progress) { _progressBar->SetProgress(progress); }
    std::string GetText() const;
    void SetText(std::string_view text);
    void SetTextActive(bool isActive);
    Asset<Sprite> BG() const;
    void SetBG(const Asset<Sprite>& sprite);
    Asset<Sprite> Bar() const { return _progressBar->Bar(); }
    void SetBar(const Asset<Sprite>& sprite) { _progressBar->SetBar(sprite); }
    Color BarColor() const { return _progressBar->BarColor(); }
    void SetBarColor(Color color) { _progressBar->SetBarColor(color); }
    RectTransform* rectTransform() const { return _rtfSelf; }

    void Validate() const override;

private:
    Ref<RectTransform> _rtfSelf;
    Ref<Image> _imgBg;
    Ref<Text> _tmpText;
    Ref<ProgressBarBase> _progressBar;
};

} // namespace Quindle::Common::Legacy
