/*
 * Answers what a card's next level needs and whether enough copies are held, and loads card
 * pictures.
 */
#include "progression/cards/card.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"

namespace Tavrel::Cards {

const UpgradeData* Card::NextUpgrade() const {
    return status ? UpgradeData::Get(upgradeGroup, status->Level) : nullptr;
}

bool Card::HasCardsForUpgrade() const {
    const UpgradeData* upgrade = NextUpgrade();
    // NextUpgrade gives null for a null status, so testing the row first also guards the status
    // read here.
    return upgrade && status->Count >= upgrade->Exp;
}

Asset<Sprite> LoadCardIcon(std::string_view path) {
    Asset<Sprite> icon = Resources::TryLoad<Sprite>(path);
    if (!icon)
        Log::Error("이미지가 없습니다!! : {0}", path);
    return icon;
}

} // namespace Tavrel::Cards
