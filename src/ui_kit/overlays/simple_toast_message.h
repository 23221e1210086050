#pragma once

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "foundation/namespaces.h"

#include <functional>
#include <string_view>

namespace Engine {
class Font;
struct TextMaterial;
} // namespace Engine

namespace Halvora::Util::STM {

class SimpleToastMessageSettings;
class SimpleToastMessageView;

// A short text that rises into view, stays for two seconds and fades away. There is one at a time, on a view that the
// first use creates and that survives scene loads.
class SimpleToastMessage {
public:
    // The callback comes when the toast has faded, and never for one that is empty, replaced or cannot be shown.
    static void Show(std::string_view message, std::function<void()> doneCallback = {});
    static void SetFont(const Asset<Font>& fontAsset, const Asset<TextMaterial>& fontMaterial);

private:
    static void Init();

    static inline Asset<SimpleToastMessageSettings> _settings;
    static inline Ref<SimpleToastMessageView> _view;
};

} // namespace Halvora::Util::STM
