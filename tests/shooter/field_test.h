/*
 * Starts the game with a chosen fighter and level, clears the formation and lets a test fill it
 * cell by cell. StartEmptyField() comes first, as the other helpers reach into the running field.
 * ClearField() can be used again between cases and also starts the numbering of enemies afresh.
 */
#pragma once

#include "engine/text/text.h"
#include "game/run_test.h"
#include "shooter/bullets/bullet_manager.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/skills/skill_manager.h"

namespace qv {

// A running field whose enemies the test places itself. The fighter has no ammunition until it is given some.
class FieldTest : public RunTest {
protected:
    // Hit points enough to survive the shots of a test, and a damage that kills such an enemy in
    // one blow.
    static constexpr float kTough = 1000;

    static Game_SkarnManager& Field() { return *CurrentField(); }
    static EffectManager& Effects() { return EffectManager::GetInstance(); }

    void StartEmptyField(PlayerType fighter = PlayerType::Player1, int level = 1) {
        // The order matters: the game has to run before its user data is written, and the fighter
        // and level must be set before the stage begins with them.
        Game();
        UserData.PlayerType = fighter;
        UserData.PlayerLevel[Index(fighter)] = level;
        Do("play 4x4 1");
        Fighter().MoveNum = 0;
        ClearField();
    }

    static void ClearField() {
        Formation().ClearEnemy();
        // The next enemy placed gets number 1 again.
        Formation().EnemyCreateIdx = 0;
        Field().IsStart.Force(true);
    }

    // x and y name the lowest column and row of the enemy: size 2 at (2, 1) covers columns 2 to 3
    // and rows 1 to 2. The cells should be empty.
    static Enemy& Place(int x, int y, float hp, int size = 1, EnemyAbility ability = EnemyAbility::None) {
        EnemyData data;
        // Type and level both follow from the size, so size 3 gives the value 2 for each.
        data.Type = static_cast<EnemyType>(size - 1);
        data.Level = static_cast<EnemyLevel>(size - 1);
        data.Ability = size > 1 ? ability | EnemyAbility::Big : ability;
        data.Color = EnemyManager::EnemyAbilityToColor(ability);
        data.EnemyX = x;
        data.EnemyY = y;
        data.Size = size;
        data.Hp = hp;
        // No flight into place, so the enemy can be measured or hit straight away.
        constexpr auto kAtOnce = EnemyMoveMent::EnemyNonMovement;
        return size == 1 ? Formation().CreateEnemy(size - 1, kAtOnce, x, y, data)
                         : Formation().CreateBigEnemy(size - 1, kAtOnce, x, y, data, size, size);
    }

    static void FillEmptyCells(float hp = kTough) {
        for (int y = 0; y < Globals.EnemyY; ++y) {
            for (int x = 0; x < Globals.EnemyX; ++x) {
                if (!Formation().IsExist(x, y)) Place(x, y, hp);
            }
        }
    }

    // Raises the event directly, with no button tapped.
    static void Use(SkillType skill) { Field().SkillMgr->OnUsedSkill.Invoke(skill); }

    // By name, without the note that a fighter with no ammunition keeps showing.
    static std::vector<std::string> RunningEffects() {
        std::vector<std::string> names;
        for (const auto& effect : Effects().Self().FindAllInChildren<EffectBase>()) {
            const Text* text = effect->Self().Get<Text>();
            // Effects without a text are always listed.
            if (!text || text->GetText().find("EMPTY") == std::string::npos) names.push_back(effect->Self().Name);
        }
        return names;
    }
};

}  // namespace qv
