#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace qv {

// A tag's number, for indexing the tables that it orders.
template <class Tag>
requires std::is_enum_v<Tag>
constexpr int Index(Tag tag) {
    return static_cast<int>(tag);
}

template <class Tag>
constexpr int kCountOf = Index(Tag::End);

// A table with one entry for each of `Count` things. Its length is that of the entries, so that a missing or a spare
// one does not compile, where a short initialiser of a std::array would be filled up with empty entries unseen.
template <std::size_t Count, class T, std::size_t N>
constexpr std::array<T, N> TableOf(const T (&entries)[N]) {
    static_assert(N == Count, "the table needs one entry for each");
    return std::to_array(entries);
}

// The same, with one entry for each tag, in the tag's order.
template <class Tag, class T, std::size_t N>
requires std::is_enum_v<Tag>
constexpr std::array<T, N> TableOf(const T (&entries)[N]) {
    return TableOf<kCountOf<Tag>, T>(entries);
}

// The value is the scene's build index.
enum class GameSceneTag {
    Splash,
    Agree,
    Gdpr,
    MoreGame,
    Intro,
    Main,
    Fighter,
    Skill,
    Shop,
    Tutorial,
    Play,
    LeaderBoard,
    Debug,
    SkillTest
};

// A board has the value plus four rows and columns.
enum class Game_QuarnTypeTag { Game_4x4, Game_5x5, Game_6x6, End };

// Only the first three can be flown; saved data has room for nine.
enum class PlayerType { Player1, Player2, Player3, Player4, Player5, Player6, Player7, Player8, Player9, End };

constexpr int kPlayableFighters = 3;

enum class SkillType {
    HorizontalLaser,
    VerticalLaser,
    GuidMissile,
    Frozen,
    EMP,
    Nuclear,
    Timer,
    Lightning,
    BlockDestroy,
    End
};

enum class BulletType {
    BULLET_PLAYER1,
    BULLET_PLAYER2,
    BULLET_PLAYER3,
    BULLET_PLAYER4,
    BULLET_PLAYER5,
    BULLET_PLAYER6,
    BULLET_PLAYER7,
    BULLET_PLAYER8,
    BULLET_PLAYER9,
    BULLET_BOOM_GUIDED,
    BULLET_NUCLEAR,
    BULLET_LASER1,
    BULLET_LASER2,
    BULLET_LASER3,
    BULLET_LASER_END
};

enum class LanguageTag { Korean, English, Japen, China_gan, China_bun, Non };

enum class FontTag { NanumGothicsBold, NanumGothics, PressStart, DungGeunMo, End };

}  // namespace qv
