#pragma once

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "foundation/namespaces.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace Halvora::Core {

class IUpdateNotifyPopupView;

// Tells the player that an update is available, and reports the answer. The first use creates the view, which survives
// scene loads.
class UpdateNotifyHelper {
public:
    enum class EResult { Update = 1, NotNow = 2 };
    using Callback = std::function<void(EResult)>;

    static bool IsVisiblePopup() { return _isVisiblePopup; }
    // Answers NotNow at once while the popup is showing already, or when there is no view.
    static void ShowPopup(Callback onHideCallback);
    // Without an answer.
    static void HidePopup();

private:
    static bool TryLoadView();

    static inline Ref<IUpdateNotifyPopupView> _view;
    static inline bool _isVisiblePopup = false;
};

// What the helper needs of a component on the root of the popup's template.
class IUpdateNotifyPopupView {
public:
    virtual void Show(UpdateNotifyHelper::Callback onCloseCallback) = 0;
    virtual void Hide() = 0;

protected:
    ~IUpdateNotifyPopupView() = default;
};

// Names the popup's template.
class UpdateNotifySettings {
public:
    static constexpr std::string_view SettingsPath = "Halvora/UpdateNotifySettings";

    // Null when the asset is missing.
    static Asset<UpdateNotifySettings> Load();
    const std::string& ViewPrefabPath() const { return _viewPrefabPath; }

private:
    std::string _viewPrefabPath;

    BOOST_DESCRIBE_CLASS(UpdateNotifySettings, (), (), (), (_viewPrefabPath))
};

} // namespace Halvora::Core
