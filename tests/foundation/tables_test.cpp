/*
 * Checks the CSV reader against its own regular expressions, then the typed cells it makes, and
 * last the game's tables through TextManager. The Csv tests work without a game; those of the
 * Tables fixture start one.
 */
#include <regex>

#include "engine/core/random.h"
#include "foundation/data/csv_manager.h"
#include "foundation/data/text_manager.h"
#include "support/game_test.h"

namespace qv {
namespace {

// Returns the pieces between matches, empty ones included, and the tail after the last match; text
// without a match comes back whole as one piece.
std::vector<std::string> SplitByExpression(const std::string& text, const std::regex& expression) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
        parts.push_back(text.substr(start, match->position() - start));
        start = match->position() + match->length();
    }
    parts.push_back(text.substr(start));
    return parts;
}

TEST(Csv, SplitsExactlyAsItsExpressionsDo) {
    const std::regex lines{std::string(CsvManager::LINE_SPLIT_RE)};
    const std::regex fields{std::string(CsvManager::SPLIT_RE)};
    Rng rng(1);
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        // Draws from a letter, a comma, a quote and the two line-end characters, so separators
        // meet in odd orders; the fixed seed repeats the same texts in every run.
        for (int length = rng.Int(0, 14); length > 0; --length) text += "a,\"\r\n"[rng.Index(5)];
        ASSERT_THAT(CsvManager::SplitLines(text), testing::ElementsAreArray(SplitByExpression(text, lines)));
        ASSERT_THAT(CsvManager::SplitFields(text), testing::ElementsAreArray(SplitByExpression(text, fields)));
    }
}

TEST(Csv, TypesItsCellsAndKeepsBlankLines) {
    const std::vector<Row> expected{
        {{"x", 7}, {"y", "b,c"}, {"z", 1.5f}}, {}, {{"y", "12a"}}, {{"x", "nan"}, {"y", ""}, {"z", "q"}}, {}};
    // An empty cell adds no entry, while a quoted empty one adds an empty string. 007 turns into
    // the number 7, nan stays text, a backslash vanishes and a cell beyond the header is dropped.
    // The final line break gives a last empty row.
    EXPECT_EQ(CsvManager::Parse("x,y,z\n007,\"b,c\",1.50\n\n,1\\2a\nnan,\"\",q,extra\n"), expected);
    EXPECT_TRUE(CsvManager::Parse("x,y,z").empty());
}

using Tables = GameTest;

TEST_F(Tables, AMissingCellIsReportedByPathRowAndColumn) {
    Game();
    // Level 77 is row 76, as levels count from 1 and rows from 0.
    EXPECT_EQ(TextManager::GetInstance().GetPlayerDamage(0, 77), 0);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Text/FighterData, row 76, column \"fighter1_damage\"")));
}

TEST_F(Tables, DerivedTextsTakeTheirNumbersAndGlyphs) {
    Game();
    const TextManager& texts = TextManager::GetInstance();
    EXPECT_THAT(texts.GetSkillInfoText(Index(SkillType::Nuclear), 3), testing::HasSubstr("300"));
    EXPECT_EQ(texts.GetSkillInfoText(0, 11), Localized(3, "skill_detail"));
    const auto bigOfThirdGroup = static_cast<EnemyType>(10);
    EXPECT_EQ(texts.GetEnemySkillText(EnemyColor::Purple, bigOfThirdGroup, EnemyAbility::IronBlock),
              "<sprite=11> IRON ATTACK!!");
}

TEST_F(Tables, EveryFighterLevelFitsItsBarsAndIsAStepUp) {
    Game();
    const TextManager& texts = TextManager::GetInstance();
    constexpr int kMostMissiles[] = {3, 5, 1};
    constexpr float kLongestDamageBar[] = {16, 13, 9};
    for (int fighter = 0; fighter < kPlayableFighters; ++fighter) {
        // Starts at 2 because each level is compared with the one below. The limits above are
        // indexed by fighter, so another playable fighter needs an entry in both.
        for (int level = 2; level <= Globals.MaxFighterLevel; ++level) {
            SCOPED_TRACE(fmt::format("fighter {} level {}", fighter, level));
            EXPECT_GT(texts.GetPlayerDamage(fighter, level), texts.GetPlayerDamage(fighter, level - 1));
            EXPECT_GT(texts.GetPlayerLevelupCost(fighter, level - 1), 0);
            EXPECT_LE(texts.GetPlayerStatusDamage(fighter, level), kLongestDamageBar[fighter]);
            EXPECT_LE(texts.GetPlayerBulletFireNum(fighter, level), kMostMissiles[fighter]);
            EXPECT_LE(texts.GetPlayerSkillSlotNum(fighter, level), Globals.MaxSkillSlot);
            EXPECT_GE(texts.GetPlayerSkillSlotNum(fighter, level),
                      std::max(1, texts.GetPlayerSkillSlotNum(fighter, level - 1)));
        }
    }
}

}  // namespace
}  // namespace qv
