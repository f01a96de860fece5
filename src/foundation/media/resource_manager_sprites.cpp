#include "foundation/media/resource_manager.h"

#include <fmt/format.h>

namespace qv {

const SpriteList& ResourceManager::Group(SpriteTag tag, std::string_view prefix,
                                         std::span<const std::string_view> names) {
    SpriteList& group = _sprite[Index(tag)];
    if (!group.empty()) return group;
    for (const std::string_view name : names) group.push_back(LoadSprite(fmt::format("{}{}", prefix, name)));
    return group;
}

const SpriteList& ResourceManager::Folder(SpriteTag tag, std::string_view folder) {
    SpriteList& group = _sprite[Index(tag)];
    if (group.empty()) group = LoadSprites(folder);
    return group;
}

const SpriteList& ResourceManager::LoadIntroStory() {
    return Group(SpriteTag::Ui_IntroStory, "Sprites/Ui/Intro/op_", {"01", "02_01", "02_02", "03"});
}

const SpriteList& ResourceManager::LoadTutorialMainImg() {
    return Group(SpriteTag::Ui_Tutorial_Main, "Sprites/Ui/Main/help_",
                 {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14"});
}

const SpriteList& ResourceManager::LoadTutorialSubImg() {
    return Group(SpriteTag::Ui_Tutorial_Sub, "Sprites/Ui/Main/",
                 TableOf<TutorialTag, std::string_view>({"help_enemy_01", "help_enemy_02", "help_enemy_03",
                                                         "help_enemy_04", "help_enemy_05", "page_01", "page_02"}));
}

const SpriteList& ResourceManager::LoadSkillSprite() {
    return Group(SpriteTag::Ui_Skill, "Sprites/Ui/Skill/icon_skill_",
                 TableOf<SkillType, std::string_view>({"01", "02", "03", "04", "05", "06", "07", "08", "09"}));
}

const SpriteList& ResourceManager::LoadSkillShopSprite() {
    return Group(SpriteTag::Ui_Shop_Skill, "Sprites/Ui/Shop/Skill/icon_skill_shop_",
                 TableOf<SkillType, std::string_view>({"01", "02", "07", "04", "05", "06", "03", "08", "09"}));
}

const SpriteList& ResourceManager::LoadUiBullet() {
    return Group(SpriteTag::Ui_Bullet, "Sprites/Ui/Play/",
                 {"ui_bullet", "ui_bulletx100", "ui_bulletx1000", "ui_bulletx10000"});
}

const SpriteList& ResourceManager::LoadShopSprite() {
    return Group(SpriteTag::Ui_Shop, "Sprites/Ui/Shop/", {"icon_skill_shop_non", "Fighter/icon_fighter_shop"});
}

const SpriteList& ResourceManager::LoadTrashCan() {
    return Group(SpriteTag::Ui_TrashCan, "Sprites/Ui/Play/trash_can_", {"01", "02"});
}

const SpriteList& ResourceManager::LoadOnOff() {
    return Group(SpriteTag::Ui_OnOff, "Sprites/Ui/Main/btn_slide_", {"on", "off"});
}

const SpriteList& ResourceManager::LoadClearOutLine() {
    return Group(SpriteTag::Ui_ClearOutline, "Sprites/Ui/Main/", {"stage_02", "stage_clear_01"});
}

const SpriteList& ResourceManager::LoadFighter() {
    return Group(SpriteTag::Game_Fighter, "Sprites/Object/Player/player_",
                 TableOf<kPlayableFighters, std::string_view>({"01", "02", "03"}));
}

const SpriteList& ResourceManager::LoadFighterFire() {
    return Group(SpriteTag::Game_FighterFire, "Sprites/Ui/Main/fire_", {"01", "02"});
}

const SpriteList& ResourceManager::LoadBullet() {
    return Folder(SpriteTag::Game_Bullet, "Sprites/Object/Bullet");
}

const SpriteList& ResourceManager::LoadItem() {
    return Folder(SpriteTag::Game_Item, "Sprites/Object/Item");
}

const SpriteList& ResourceManager::LoadHand() {
    return Group(SpriteTag::Game_Tutorial, "Sprites/Tutorial/hand_", {"put", "stand"});
}

}  // namespace qv
