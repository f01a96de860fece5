/*
 * Holds the scene names and preference keys that the start-up code shares, and reads the game's
 * identity from the settings.
 */
#pragma once

#include "platform/device.h"

namespace qv::ConstantData {

inline constexpr std::string_view SCENE_AGREE = "AgreeScene";
inline constexpr std::string_view SCENE_GDPR = "GdprScene";
inline constexpr std::string_view SCENE_MORE = "MoreScene";
inline constexpr std::string_view SCENE_GAME = "GameScene";
// AgreeScene writes this key and the splash reads it; changing the text would make players who
// have agreed be asked again.
inline constexpr std::string_view KEY_AGREE = "KZP_AGREE_INFO";
inline constexpr std::string_view KEY_FIRST_OPEN = "KZP_FIRST_OPEN";
inline constexpr std::string_view KEY_UUID = "KZP_UUID";

inline const std::string& PACKAGE_NAME() {
    return Device().settings.identity.packageName;
}

inline const std::string& GAME_ID() {
    return Device().settings.identity.gameId;
}

}  // namespace qv::ConstantData
