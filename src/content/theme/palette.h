/*
 * Defines the theme's colours from six-digit hex values. Being inline, each is a single object
 * shared by all the sources that include it.
 */
#pragma once

#include "engine/core/math.h"

namespace qv::theme {

inline const Color kInk = HexColor(0x07071a);
inline const Color kNight = HexColor(0x10123a);
inline const Color kSteel = HexColor(0x4a5ba8);
inline const Color kSilver = HexColor(0xa9b8e8);
inline const Color kSnow = HexColor(0xf4f6ff);
inline const Color kCyan = HexColor(0x6bf3ff);
inline const Color kGold = HexColor(0xffde00);
inline const Color kAmber = HexColor(0xf9941c);
inline const Color kRed = HexColor(0xe92838);
inline const Color kLime = HexColor(0x5df23b);
inline const Color kViolet = HexColor(0xb45cff);

}  // namespace qv::theme
