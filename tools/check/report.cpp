/*
 * Turns failed demands into error lines. The methods that need a lookup make it first and pass the
 * outcome to Require, which formats and logs only on failure, so a failed demand does not stop the
 * caller.
 */
#include "check/report.h"

#include "check/inspection.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "statics/enums/stackable_item_type.h"

namespace Check {

void Report::Fail(std::string_view problem) const {
    Log::Error("[Check] {}: {}", _subject, problem);
}

Component* Report::RequireTemplate(const std::string& path, std::string_view componentType) const {
    const GameObject* root = Templates::TryLoad(path);
    if (!Require(root != nullptr, "there is no template \"{}\"", path))
        return nullptr;
    const std::vector<Component*> found = ComponentsIn(*root, componentType);
    // Only the first match is compared with the root. The test for an empty list comes first
    // because front() on an empty vector is undefined.
    const bool isOnRoot = !found.empty() && &found.front()->GetGameObject() == root;
    return Require(isOnRoot, "the template \"{}\" is no {}", path, componentType) ? found.front() : nullptr;
}

void Report::RequireSprite(const std::string& path) const {
    Require(Resources::Exists<Sprite>(path), "there is no picture \"{}\"", path);
}

void Report::RequireSound(const std::string& path) const {
    Require(Resources::Exists<AudioClip>(path), "there is no sound \"{}\"", path);
}

void Report::RequireResource(int kind) const {
    using enum Tavrel::E_StackableItemType;
    const auto type = static_cast<Tavrel::E_StackableItemType>(kind);
    // The cast accepts any int, so numbers outside the enum are turned away along with the three
    // named members.
    Require(IsEnumMember(type) && type != Unknown && type != Stackable_Gold && type != Stackable_Exp,
            "{} is no resource that the account keeps", EnumName(type));
}

} // namespace Check
