/*
 * Loads the asset on first use and keeps it. A failed load is tried, and logged, again on the next
 * call.
 */
#include "ui_kit/ui_generator_settings.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Halvora::UIv2 {

const UIGeneratorSettings* UIGeneratorSettings::Instance() {
    if (!_instance)
        _instance = Resources::TryLoad<UIGeneratorSettings>("UIv2/UIGeneratorSettings");
    if (!_instance)
        Log::Error("[SkinSettings] .");
    return _instance.get();
}

} // namespace Halvora::UIv2
