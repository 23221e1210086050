/*
 * Looks up a tuning value by name and converts its text on each call. A result of 0 may be the
 * real value or the fallback; callers cannot tell.
 */
#include "statics/records/remote_config.h"

#include "foundation/collection_extensions.h"
#include "statics/data_base.h"

namespace Halvora::Statics {

float RemoteConfig::GetFloat(std::string_view name) {
    const auto* row = DataBase::Get<RemoteConfig>(name);
    return row ? Util::CollectionExtensions::FloatValue(row->value, 0) : 0;
}

int RemoteConfig::GetInt(std::string_view name) {
    const auto* row = DataBase::Get<RemoteConfig>(name);
    return row ? Util::CollectionExtensions::IntValue(row->value, 0) : 0;
}

} // namespace Halvora::Statics
