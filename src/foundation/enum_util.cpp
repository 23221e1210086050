/*
 * Logs the enum's short type name outside the template, so enum_util.h needs no log header.
 */
#include "foundation/enum_util.h"

#include "engine/core/log.h"
#include "foundation/type_name.h"

namespace Halvora::Util {

void EnumUtil::ReportNoValue(const std::type_info& type) {
    Engine::Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: {}", ShortTypeName(type));
}

} // namespace Halvora::Util
