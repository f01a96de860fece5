#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <span>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "foundation/core/singleton_base.h"
#include "foundation/media/audio_tags.h"
#include "foundation/media/effect_tags.h"
#include "platform/sound_output.h"

namespace qv {

class Font;

enum class SpriteTag {
    Ui_IntroStory,
    Ui_Tutorial_Main,
    Ui_Tutorial_Sub,
    Ui_Skill,
    Ui_Shop_Skill,
    Ui_Bullet,
    Ui_Shop,
    Ui_TrashCan,
    Ui_OnOff,
    Ui_ClearOutline,
    Game_Fighter,
    Game_FighterFire,
    Game_Bullet,
    Game_Item,
    Game_Tutorial,
    End
};

// The small pictures of the how-to-play pages.
enum class TutorialTag { Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Page, NowPage, End };

// What the two numbers mean belongs to each skill.
struct SkillPair {
    int key = 0;
    int value = 0;
};

using SpriteList = std::vector<SpritePtr>;

// Turns resource paths into assets, and carries the player's data to and from the preference store.
// A loader returns its cache, which a scene change may empty: keep a copy, not the reference.
class ResourceManager : public SingletonBase<ResourceManager> {
public:
    SpritePtr StoneBlock;
    SpritePtr NormalBlock;
    SpritePtr UfoBlock;
    std::map<EffectType, SpritePtr> EffectSprite;
    Template LightningImage;
    Template LightningPrefab;
    Template BackgroundPrefab;
    Template SkillBtnPrefab;
    Template RankingTextPrefab;
    Template BlockPrefab;
    Template SpriteEffectPrefab;
    Template SpriteAnimationPrefab;
    Template BulletTextPrefab;
    Template EffectTextPrefab;
    Template AudioSourcePrefab;
    std::array<SoundId, kCountOf<AudioType>> AudioClips{};
    // By skill, then by level.
    std::array<std::vector<SkillPair>, kCountOf<SkillType>> SkillValue;

    void LoadUserData();
    void SaveUserData() const;
    SkillPair GetSkillValue(SkillType skill) const;

    const SpriteList& LoadIntroStory();
    const SpriteList& LoadTutorialMainImg();
    const SpriteList& LoadTutorialSubImg();
    const SpriteList& LoadSkillSprite();
    const SpriteList& LoadSkillShopSprite();
    const SpriteList& LoadUiBullet();
    const SpriteList& LoadShopSprite();
    const SpriteList& LoadTrashCan();
    const SpriteList& LoadOnOff();
    const SpriteList& LoadClearOutLine();
    const SpriteList& LoadFighter();
    const SpriteList& LoadFighterFire();
    const SpriteList& LoadBullet();
    const SpriteList& LoadItem();
    const SpriteList& LoadHand();

    const std::array<std::shared_ptr<const Font>, kCountOf<FontTag>>& LoadFont();
    const std::vector<MaterialPtr>& LoadLaserMaterial();
    const std::vector<MaterialPtr>& LoadSpriteMaterial();
    const MaterialPtr& LoadDefaultSpriteMaterial();
    const std::vector<ClipPtr>& LoadEnemyAnimation();
    const std::vector<ClipPtr>& LoadEffectAnimation();
    const std::map<EffectType, SpritePtr>& LoadEffect();
    const std::vector<Template>& LoadParticleImpackEffect();
    const std::vector<Template>& LoadProjectileEffect();
    const Template& LoadCanvas();
    const std::vector<Template>& LoadTutorialPanel();

    // Drops the sprite groups, the enemy clips and the laser materials.
    void UnloadAsset();

private:
    void OnCreate() override;
    void LoadSounds();
    void LoadTemplates();
    void BuildSkillValues();
    void WatchMoney() const;
    const SpriteList& Group(SpriteTag tag, std::string_view prefix, std::span<const std::string_view> names);
    const SpriteList& Group(SpriteTag tag, std::string_view prefix, std::initializer_list<std::string_view> names) {
        return Group(tag, prefix, std::span(names.begin(), names.size()));
    }
    const SpriteList& Folder(SpriteTag tag, std::string_view folder);

    std::array<SpriteList, kCountOf<SpriteTag>> _sprite;
    std::vector<ClipPtr> _effectAnimationClip;
    std::vector<ClipPtr> _enemyAnimationClip;
    std::vector<MaterialPtr> _laserMaterial;
    std::vector<MaterialPtr> _spriteMaterial;
    MaterialPtr _defaultSpriteMaterial;
    std::vector<Template> _projectileEffectPrefab;
    std::vector<Template> _particleImpactPrefab;
    std::vector<Template> _tutorialPanelPrefab;
    std::array<std::shared_ptr<const Font>, kCountOf<FontTag>> _fontPrefabs;
    Template _canvasPrefab;
};

}  // namespace qv
