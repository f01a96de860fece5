/*
 * Loads the game's assets through the resource manager, makes an instance of each template, and
 * tries the characters of the localization tables against the font. Much of it has no expectation
 * of its own and relies on the error log to fail the test. The tables are compared by reading the
 * others at the cells that the English one has.
 */
#include "content/theme/labels.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/data/csv_manager.h"
#include "foundation/media/resource_manager.h"
#include "support/game_test.h"

namespace qv {
namespace {

using Catalogue = GameTest;
using testing::SizeIs;

// Whatever is missing is logged as an error, which fails the test.
TEST_F(Catalogue, EveryPathHasItsAssetAndEveryTemplateCanBeMade) {
    Do("scene Main");
    ResourceManager& resources = ResourceManager::GetInstance();
    using R = ResourceManager;
    // These loaders share a signature, so pointers to members let one loop check that none of
    // their lists holds a null.
    for (const auto load : {&R::LoadIntroStory, &R::LoadTutorialMainImg, &R::LoadTutorialSubImg, &R::LoadSkillSprite,
                            &R::LoadSkillShopSprite, &R::LoadUiBullet, &R::LoadShopSprite, &R::LoadTrashCan,
                            &R::LoadOnOff, &R::LoadClearOutLine, &R::LoadFighter, &R::LoadFighterFire, &R::LoadHand}) {
        EXPECT_THAT((resources.*load)(), testing::Each(testing::NotNull()));
    }
    // The expected sizes come from the enumerators, so a type added ahead of the one named here
    // also asks for its asset.
    EXPECT_THAT(resources.LoadBullet(), SizeIs(Index(BulletType::BULLET_LASER1)));
    EXPECT_THAT(resources.LoadItem(), SizeIs(2));
    EXPECT_THAT(resources.LoadLaserMaterial(), SizeIs(3));
    EXPECT_THAT(resources.LoadEffectAnimation(), SizeIs(Index(EffectType::Effect_SpriteAnimationEnd)));
    EXPECT_THAT(resources.AudioClips, testing::Each(testing::Ne(SoundId::None)));
    // The results of these calls are not looked at; they are made for the errors they may log.
    resources.LoadFont();
    resources.LoadSpriteMaterial();
    resources.LoadEnemyAnimation();
    resources.LoadEffect();
    resources.LoadParticleImpackEffect();
    resources.LoadProjectileEffect();
    resources.LoadCanvas();
    resources.LoadTutorialPanel();
    // Each instance is destroyed before the next template is loaded, so the templates do not pile
    // up in the scene.
    for (const std::string& path : TemplatePaths()) LoadTemplate(path).Instantiate().Destroy();
}

TEST_F(Catalogue, EveryLanguageHasTheSameCellsInCharactersThatCanBeDrawn) {
    Game();
    // One Text in the pixel font serves for the whole test: each cell is set on it and it names
    // the characters it cannot draw.
    auto& probe = Object::Create("Probe").Add<Text>("", theme::PixelFont());
    const Table english = CsvManager::Read("Text/Localization_eng");
    for (const std::string suffix : {"", "_eng", "_jp", "_china_gan", "_china_bun"}) {
        const Table table = CsvManager::Read("Text/Localization" + suffix);
        for (int row = 0; row < english.RowCount(); ++row) {
            for (const auto& [column, cell] : english.rows[row]) {
                probe.SetText(table.Text(row, column));
                EXPECT_EQ(probe.MissingCharacters(), "") << table.path << " " << row << " " << column;
            }
        }
    }
}

}  // namespace

}  // namespace qv
