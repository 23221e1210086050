/*
 * Copies the 3D settings onto a source, and compares or hashes them; the two kinds of equality
 * differ in how strictly they treat the position.
 */
#include "app/audio/play_option_3d.h"

#include "engine/audio/audio_source.h"

#include <boost/container_hash/hash.hpp>

#include <tuple>

namespace Halvora::Core::Audio {
namespace {

// Compared with a squared length, so it stands for a distance of about 0.00001.
constexpr float SAME_POSITION_SQR_DISTANCE = 9.99999944e-11F;
constexpr float MAX_DOPPLER_LEVEL = 5;
constexpr int MAX_SPREAD = 360;

// Both equalities and the hash go through this list, so a new field must be added here to count in
// them.
auto AllButPosition(const PlayOption3D& option) {
    return std::tuple(option.SpatialBlend, option.DopplerLevel, option.Spread, option.RolloffMode, option.MinDistance,
                      option.MaxDistance);
}

} // namespace

const PlayOption3D PlayOption3D::Empty;

PlayOption3D PlayOption3D::GenerateDefaultOption() {
    return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500};
}

bool PlayOption3D::ApplyOption(AudioSource* source) const {
    if (!source)
        return false;
    source->GetTransform().SetPosition(WorldPosition);
    source->spatialBlend = SpatialBlend;
    // Limits the source's value and not the option's: 7 arrives as 5.
    source->dopplerLevel = std::clamp(DopplerLevel, 0.0F, MAX_DOPPLER_LEVEL);
    source->spread = static_cast<float>(std::clamp(Spread, 0, MAX_SPREAD));
    source->rolloffMode = RolloffMode;
    source->minDistance = MinDistance;
    source->maxDistance = MaxDistance;
    return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const {
    return SqrLength(WorldPosition - other.WorldPosition) < SAME_POSITION_SQR_DISTANCE &&
           AllButPosition(*this) == AllButPosition(other);
}

bool PlayOption3D::Equals(const PlayOption3D& other) const {
    return WorldPosition == other.WorldPosition && AllButPosition(*this) == AllButPosition(other);
}

// Matches Equals and not operator==, under which nearly equal positions may hash apart; a hashed
// container must compare with Equals.
std::size_t PlayOption3D::GetHashCode() const {
    return boost::hash_value(std::tuple(WorldPosition.x, WorldPosition.y, WorldPosition.z, AllButPosition(*this)));
}

} // namespace Halvora::Core::Audio
