#include "engine/reactive/timers.h"
#include "foundation/core/custom_timer.h"
#include "foundation/core/object_pooling.h"
#include "foundation/data/text_manager.h"
#include "foundation/media/audio_manager.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace qv {
namespace {

using Foundation = GameTest;

TEST_F(Foundation, StoredValuesOutOfRangeAreBroughtIntoRange) {
    Game();
    TextManager::GetInstance();
    const std::pair<const char*, int> stored[] = {{"player_type", -1},   {"money", -5},       {"player_level_1", 99},
                                                  {"skill_level_3", 0},  {"clear_stage0", 0}, {"clear_stage1", 201},
                                                  {"clear_stage2", 200}, {"language", 7}};
    for (const auto& [key, value] : stored) Device().preferences.SetInt(key, value);
    Restart();
    EXPECT_EQ(UserData.PlayerType, PlayerType::Player1);
    EXPECT_EQ(Device().preferences.GetInt("player_type", -9), 0);
    EXPECT_EQ(UserData.Money, 0);
    EXPECT_EQ(UserData.PlayerLevel[1], 9);
    EXPECT_EQ(UserData.SkillLevel[3], 1);
    EXPECT_THAT(UserData.ClearStage, testing::ElementsAre(1, 201, 101));
    EXPECT_EQ(TextManager::GetInstance().SystemLanguage, LanguageTag::English);
}

TEST_F(Foundation, TheDetectedLanguageAndTheWalletSurviveAnEarlyExit) {
    options.settings.device.language = "zh_TW";
    Game();
    TextManager::GetInstance();
    UserData.AddMoney(42);
    Game().Frame();
    options.settings.device.language = "fr";
    Restart();
    EXPECT_EQ(TextManager::GetInstance().SystemLanguage, LanguageTag::China_bun);
    EXPECT_EQ(UserData.Money, 42);
}

TEST_F(Foundation, WholeCoinsMoveToTheWalletUpToItsCap) {
    struct Case {
        PlayerType fighter;
        float runCoins;
        int wallet;
        float runCoinsAfter;
        int walletAfter;
    };
    Game();
    Globals.GameQuarnType = Game_QuarnTypeTag::Game_6x6;
    using enum PlayerType;
    for (const Case& c :
         {Case{Player2, 0.99f, 0, 0.99f, 0}, Case{Player2, 10.5f, 0, 0.5f, 30}, Case{Player1, 10.5f, 0, 1.5f, 30},
          Case{Player2, 3, kMaxMoney - 9, 3, kMaxMoney}, Case{Player2, 1e20f, 5, 1e20f, kMaxMoney}}) {
        UserData.PlayerType = c.fighter;
        UserData.Money = c.wallet;
        Globals.NowMoney = c.runCoins;
        Globals.MoveNowMoneyOfUserMoney();
        EXPECT_FLOAT_EQ(Globals.NowMoney, c.runCoinsAfter);
        EXPECT_EQ(UserData.Money, c.walletAfter);
    }
    Globals.Score = INT_MAX - 1;
    Globals.AddScore(100);
    EXPECT_EQ(Globals.Score, INT_MAX);
}

TEST_F(Foundation, ALongerPeriodLastsOnceAndOvershootIsDropped) {
    Game();
    CustomTimer timer;
    int completions = 0;
    timer.TimerUpdate(GlobalFrames(), [&] { ++completions; });
    timer.Duration = 0.5f;
    timer.DefaultDuration = 0.02f;
    timer.IsLoop = timer.IsUpdate = true;
    Game().Wait(1);
    EXPECT_EQ(completions, 1 + 15);
}

TEST_F(Foundation, APooledCopyComesBackCleanAndOnlyOnce) {
    Game();
    ObjectPooling<Component> pool(Object::Create("pool"), {"copy", {}});
    Component& first = pool.Rent();
    first.Self().SetLocalScale(5);
    After(first.Use(), 0.1f, [] { FAIL() << "a timer outlived its use"; });
    const Rented<Component> firstUse(first);
    pool.Return(first);
    pool.Return(first);
    EXPECT_FALSE(firstUse);
    EXPECT_EQ(&pool.Rent(), &first);
    EXPECT_TRUE(Rented<Component>(first));
    EXPECT_FALSE(firstUse) << "a handle on one use stays false when the copy is rented again";
    EXPECT_NE(&pool.Rent(), &first);
    EXPECT_EQ(first.Self().LocalScale(), Vec3(1));
    Game().Wait(0.2f);
}

TEST_F(Foundation, UnPauseResumesOnlyWhatWasPlaying) {
    using enum AudioSourceType;
    Game();
    AudioManager& audio = AudioManager::GetInstance();
    audio.Play(AUDIOSRC_LOW_VOLUMN, AudioType::AUDIO_UFO_MOVE, true);
    audio.Pause();
    audio.Pause();
    EXPECT_FALSE(audio.IsPlaying(AUDIOSRC_LOW_VOLUMN));
    audio.UnPause();
    EXPECT_TRUE(audio.IsPlaying(AUDIOSRC_LOW_VOLUMN));
    EXPECT_FALSE(audio.IsPlaying(AUDIOSRC_EFFECT1));
}

}  // namespace
}  // namespace qv
