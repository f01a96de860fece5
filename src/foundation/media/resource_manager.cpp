#include "foundation/media/resource_manager.h"

#include <fmt/format.h>

#include <span>

#include "engine/assets/material.h"
#include "engine/audio/audio_source.h"
#include "engine/text/font.h"
#include "foundation/data/enemy_tags.h"
#include "foundation/data/globals.h"

namespace qv {
namespace {

const std::vector<Template>& Templates(std::vector<Template>& cache, std::string_view prefix,
                                       std::span<const std::string_view> names) {
    if (!cache.empty()) return cache;
    for (const std::string_view name : names) cache.push_back(LoadTemplate(fmt::format("{}{}", prefix, name)));
    return cache;
}

}  // namespace

void ResourceManager::OnCreate() {
    LoadSounds();
    LoadTemplates();
    LoadUserData();
    StoneBlock = LoadSprite("Sprites/Object/Block/stone_block");
    NormalBlock = LoadSprite("Sprites/Object/Block/block");
    UfoBlock = LoadSprite("Sprites/Object/Block/block_ufo");
    BuildSkillValues();
    WatchMoney();
}

void ResourceManager::LoadSounds() {
    constexpr auto kNames = TableOf<AudioType, std::string_view>({"snd_title",
                                                                  "snd_menu_select",
                                                                  "2",
                                                                  "4",
                                                                  "8",
                                                                  "16",
                                                                  "32",
                                                                  "64",
                                                                  "128",
                                                                  "256",
                                                                  "512",
                                                                  "1024",
                                                                  "2048",
                                                                  "snd_quarn_slide",
                                                                  "snd_bullet_fire",
                                                                  "snd_bullet_fire2",
                                                                  "snd_enemy_destroy",
                                                                  "snd_enemy_hit",
                                                                  "snd_skill_1",
                                                                  "snd_skill_2",
                                                                  "snd_skill_3",
                                                                  "snd_skill_4",
                                                                  "snd_skill_5",
                                                                  "snd_skill_6",
                                                                  "snd_skill_7",
                                                                  "snd_skill_8",
                                                                  "snd_skill_9",
                                                                  "snd_stage_change",
                                                                  "snd_ufo_move",
                                                                  "snd_slot_rotate",
                                                                  "snd_slot_select"});
    AudioSourcePrefab = LoadTemplate("Prefab/Object/AudioSource");
    for (std::size_t i = 0; i < kNames.size(); ++i)
        AudioClips[i] = LoadSound(fmt::format("Sound/Effect/{}", kNames[i]));
}

void ResourceManager::LoadTemplates() {
    BackgroundPrefab = LoadTemplate("Prefab/Object/Background");
    EffectTextPrefab = LoadTemplate("Prefab/Object/Effect/DefaultText");
    LightningPrefab = LoadTemplate("Prefab/Object/Effect/Lightning");
    SkillBtnPrefab = LoadTemplate("Prefab/Ui/Play/SkillBtn");
    RankingTextPrefab = LoadTemplate("Prefab/Ui/Text/RankingText");
    BlockPrefab = LoadTemplate("Prefab/Object/block");
    SpriteAnimationPrefab = LoadTemplate("Prefab/Object/Effect/SpriteAnimationEffect");
    SpriteEffectPrefab = LoadTemplate("Prefab/Object/Effect/SpriteEffect");
    BulletTextPrefab = LoadTemplate("Prefab/Object/BulletNumberText");
}

const std::array<FontPtr, kCountOf<FontTag>>& ResourceManager::LoadFont() {
    constexpr auto kNames =
        TableOf<FontTag, const char*>({"NanumGothicBold", "NanumGothic", "PressStart2PRegular2", "DungGeunMo"});
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (!_fontPrefabs[i]) _fontPrefabs[i] = qv::LoadFont(fmt::format("Fonts & Materials/{}", kNames[i]));
    }
    return _fontPrefabs;
}

const std::vector<MaterialPtr>& ResourceManager::LoadLaserMaterial() {
    if (_laserMaterial.empty()) _laserMaterial = LoadMaterials("Material/Laser");
    return _laserMaterial;
}

const std::vector<MaterialPtr>& ResourceManager::LoadSpriteMaterial() {
    if (_spriteMaterial.empty())
        _spriteMaterial = {LoadMaterial("Material/GrayScale"), LoadMaterial("Material/ColorTintMaterial")};
    return _spriteMaterial;
}

const MaterialPtr& ResourceManager::LoadDefaultSpriteMaterial() {
    if (!_defaultSpriteMaterial) _defaultSpriteMaterial = MakeMaterial();
    return _defaultSpriteMaterial;
}

const std::vector<ClipPtr>& ResourceManager::LoadEnemyAnimation() {
    if (!_enemyAnimationClip.empty()) return _enemyAnimationClip;
    for (int group = 1; group <= Globals.EnemyTypeNum; ++group) {
        for (const char* color :
             TableOf<EnemyColor, const char*>({"blue", "green", "orange", "purple", "red", "white"})) {
            _enemyAnimationClip.push_back(LoadClip(fmt::format("Animation/Enemy/enemy_{}_{}", group, color)));
        }
    }
    return _enemyAnimationClip;
}

const std::vector<ClipPtr>& ResourceManager::LoadEffectAnimation() {
    if (_effectAnimationClip.empty()) _effectAnimationClip = LoadClips("Animation/Effect");
    return _effectAnimationClip;
}

const std::map<EffectType, SpritePtr>& ResourceManager::LoadEffect() {
    if (!EffectSprite.empty()) return EffectSprite;
    for (int type = Index(EffectType::Effect_Combo1); type <= Index(EffectType::Effect_Combo10); ++type) {
        const int step = type - Index(EffectType::Effect_SpriteAnimationEnd);
        EffectSprite[static_cast<EffectType>(type)] =
            LoadSprite(fmt::format("Sprites/Effect/ETC/Combo/combo_{}", step));
    }
    EffectSprite[EffectType::Effect_CircleBoom] = LoadSprite("Sprites/Effect/Skill/GuidMissile/effect_circle");
    LightningImage = LoadTemplate("Prefab/Ui/Play/Lightning");
    return EffectSprite;
}

const std::vector<Template>& ResourceManager::LoadParticleImpackEffect() {
    return Templates(_particleImpactPrefab, "Prefab/Object/Effect/Impack/",
                     TableOf<ParticleImpactType, std::string_view>(
                         {"EnemyDieParticle", "LightningBlue", "DeadthWhite", "HealGreen", "BulletDust",
                          "SparkleYellow", "ConfettiExplosion", "BlueFatLaserStart", "RedFatLaserStart",
                          "PurpleFatLaserStart", "NukeExplosionBlue", "NukeExplosionGreen", "NukeExplosionYellow",
                          "NukeExplosionPurple", "NukeExplosionRed", "NukeExplosionModular"}));
}

const std::vector<Template>& ResourceManager::LoadProjectileEffect() {
    return Templates(_projectileEffectPrefab, "Prefab/Object/Effect/Projectile/",
                     TableOf<ParticleProjectileType, std::string_view>(
                         {"SparkleBlue", "ShadowMissile", "FrostMissile", "BigFireballPurple"}));
}

const Template& ResourceManager::LoadCanvas() {
    if (!_canvasPrefab) _canvasPrefab = LoadTemplate("Prefab/Ui/Canvas/Canvas");
    return _canvasPrefab;
}

const std::vector<Template>& ResourceManager::LoadTutorialPanel() {
    constexpr std::string_view kPanels[] = {"Tutorial1Panel"};
    return Templates(_tutorialPanelPrefab, "Prefab/Ui/Tutorial/", kPanels);
}

void ResourceManager::UnloadAsset() {
    _sprite = {};
    _enemyAnimationClip.clear();
    _laserMaterial.clear();
    UnloadUnusedAssets();
}

}  // namespace qv
