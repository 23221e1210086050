/*
 * Copies an effect row field by field and converts its anchor column. Fields left out of the copy
 * list take their header defaults, so ScaleMult is 0.
 */
#include "statics/records/effect_data.h"

#include "statics/enum_column.h"

namespace Halvora::Statics {

EffectData::EffectData(const EffectData& other)
    : Data(other),
      AnchorPoint(other.AnchorPoint),
      IsAttach(other.IsAttach),
      IsInheriRotation(other.IsInheriRotation),
      IsInheriScale(other.IsInheriScale),
      LifeTime(other.LifeTime),
      PoolCapacity(other.PoolCapacity) {}

void EffectData::ParseJson() {
    ParseEnumColumn(*this, "AnchorPoint", AnchorPoint, AnchorPoint_Enum);
}

} // namespace Halvora::Statics
